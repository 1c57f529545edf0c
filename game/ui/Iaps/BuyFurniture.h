#pragma once
// The furniture offer of the palace shop; both buttons close it.
#include "game/ui/Iaps/OfferPopup.h"

class BuyFurniture : public OfferPopup {
public:
protected:
    void OnClickGet(eng::Node*) override { CloseView(); }
};
