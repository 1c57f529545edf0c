/*
 * Shows the current case's answer, at once if the tips record is set and otherwise after a
 * rewarded video. Both ways end in ShowResult, which turns the offer into a plain answer with a
 * single button. The record belongs to the save object, so a later opening of this view can skip
 * the video.
 */
#include "game/ui/levels/UILevelTips.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/LabelTranslate.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevelTips)

namespace {
// Text id of the close button's caption once the answer is shown.
constexpr int kGotItText = 127;
}

const eng::FieldTable* UILevelTips::fields() const {
    static const eng::Fields<UILevelTips> table{
        {"btnAd", &UILevelTips::btnAd},
        {"btnClose", &UILevelTips::btnClose},
        {"tipsGb", &UILevelTips::tipsGb},
        {"titleGb", &UILevelTips::titleGb},
        {"resultLbl", &UILevelTips::resultLbl},
    };
    return &table;
}

void UILevelTips::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(btnAd.get(), fw::Listener::bind(this, &UILevelTips::OnClickAd));
    auto* save = UserSaveUtil::Instance();
    if (save && save->GetTipsRecord()) ShowResult();
}

void UILevelTips::OnClickAd(eng::Node*) {
    // The video may end after this view has closed; then neither the answer nor the record is
    // touched.
    eng::Weak<UILevelTips> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        UILevelTips* v = self.get();
        if (!v || v->isClose) return;
        fw::FBUtils::LotEvent("ad_levelTips", false);
        v->ShowResult();
        if (auto* save = UserSaveUtil::Instance()) save->SetTipsRecord();
    });
}

void UILevelTips::ShowResult() {
    if (eng::Node* ad = btnAd.get()) ad->setActive(false);
    if (eng::Node* close = btnClose.get()) {
        // With the advert button hidden, the remaining button moves to the middle.
        close->anchoredPosition.x = 0;
        // The caption's translator keeps the new text too, so a language change shows it again.
        if (auto* translate = close->getComponentInChildren<LabelTranslate>(true)) translate->stringID = kGotItText;
        if (auto* label = close->getComponentInChildren<eng::Text>(true)) label->text = TextStrUtils::GetString(kGotItText);
    }
    if (eng::Node* n = tipsGb.get()) n->setActive(false);
    if (eng::Node* n = titleGb.get()) n->setActive(false);
    if (eng::Text* label = resultLbl.get()) {
        const int caseLv = UserSaveUtil::Instance() ? UserSaveUtil::Instance()->caseLv : 0;
        // An id of 0 means the case has no answer text: the label keeps what it had but is still
        // shown. Without save data the lookup uses case 0.
        if (const int id = cases::tipsAnswerText(caseLv)) label->text = TextStrUtils::GetString(id);
        if (label->node()) label->node()->setActive(true);
    }
}
