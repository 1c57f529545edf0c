#pragma once
// A level's answer, revealed after a rewarded video and then shown at once for the rest of
// the run of the game.
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class UILevelTips : public fw::IView {
public:
    eng::Weak<eng::Node> btnAd, btnClose, tipsGb, titleGb;
    eng::Weak<eng::Text> resultLbl;

    void OnClickAd(eng::Node*);
    void ShowResult();

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;
};
