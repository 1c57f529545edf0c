#pragma once
// The remove-ads offer of the home page: its offer button shows the pack's contents and the
// offer stays open below.
#include "game/ui/Iaps/OfferPopup.h"

class RemoveAdsView : public OfferPopup {
public:
protected:
    void OnClickGet(eng::Node*) override;
};
