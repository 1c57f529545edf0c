/*
 * Offers a bundle of maps and gold for a rewarded video. The OK button starts the video; if the
 * dialog is still open when it completes, Grant hands the bundle out and the view closes. Close
 * and cancel share one handler that grants nothing.
 */
#include "game/ui/dialogs/Rewards.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/datas/UserData.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(Rewards)

const eng::FieldTable* Rewards::fields() const {
    static const eng::Fields<Rewards> table{
        {"btnClose", &Rewards::btnClose},
        {"btnOk", &Rewards::btnOk},
        {"btnCancel", &Rewards::btnCancel},
    };
    return &table;
}

void Rewards::onFirstShown() {
    msgui::onClick(btnClose.get(), fw::Listener::bind(this, &Rewards::OnClickClose));
    msgui::onClick(btnCancel.get(), fw::Listener::bind(this, &Rewards::OnClickClose));
    msgui::onClick(btnOk.get(), fw::Listener::bind(this, &Rewards::OnClickOk));
}

void Rewards::OnClickClose(eng::Node*) {
    if (!isClose) CloseView();
}

// Static, so it depends on no dialog state: it works on the current user, and without one it
// grants nothing.
void Rewards::Grant() {
    UserData* u = msgui::user();
    if (!u) return;
    // Maps already owned are skipped, which leaves their stored state alone; the award count and
    // the gold are added however many were owned.
    for (int id : kMaps)
        if (!u->GetMapData(id).isGet) u->SetMapData(id, true, false);
    u->SetShangciAward(u->GetShangciAward() + 1);
    u->AddGold(kGold);
}

void Rewards::OnClickOk(eng::Node*) {
    if (isClose) return;
    eng::Weak<Rewards> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        Rewards* v = self.get();
        // The reward is for this dialog's offer; one offer pays once.
        if (!v || v->isClose) return;
        fw::FBUtils::LotEvent("ad_empireRewards", false);
        Grant();
        v->CloseView();
    });
}
