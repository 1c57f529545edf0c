/*
 * Holds the callback handed over at opening until a rewarded video reports back, then runs it and
 * closes the view. Closing with the other button leaves the callback unrun.
 */
#include "game/ui/quiz/UITest1Alert.h"

#include "engine/core/Fields.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UITest1Alert)

const eng::FieldTable* UITest1Alert::fields() const {
    static const eng::Fields<UITest1Alert> table{
        {"btnClose", &UITest1Alert::btnClose},
        {"btnGet", &UITest1Alert::btnGet},
    };
    return &table;
}

void UITest1Alert::Init(const fw::Args& list) {
    // A first argument of another type gives an empty callback, which OnClickGet skips before
    // closing as usual.
    action = list.typeAt(0) == fw::ArgValue::Type::Callback ? list.getCallback(0) : fw::Callback();
}

void UITest1Alert::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(btnGet.get(), fw::Listener::bind(this, &UITest1Alert::OnClickGet));
}

void UITest1Alert::OnClickGet(eng::Node*) {
    eng::Weak<UITest1Alert> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        UITest1Alert* v = self.get();
        if (!v || v->isClose) return;
        fw::FBUtils::LotEvent("ad_test1", false);
        // Moved out and cleared before the call, so a second report from a video cannot run it
        // again.
        fw::Callback run = std::move(v->action);
        v->action = nullptr;
        if (run) run();
        v->CloseView();
    });
}
