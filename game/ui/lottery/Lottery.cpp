/*
 * Drives the gold wheel. A press on start goes through lottery::startSpin to Spin, which first
 * draws and stores the prize and then turns the wheel to the drawn segment. The stored spin count
 * feeds the caption, the advertisement mark and the state of the chests, so these are redrawn
 * after a spin. While _turn is running no other spin begins, and closing ends the turn and shows
 * its prize.
 */
#include "game/ui/lottery/Lottery.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/analytics/FBUtils.h"
#include "framework/events/Listener.h"
#include "framework/widgets/BaseButton.h"
#include "game/config/Events.h"
#include "game/config/VID.h"
#include "game/datas/LotteryPrizes.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/home/widgets/ButtonRotate.h"

PALACE_VIEW_CLASS(Lottery)

const eng::FieldTable* Lottery::fields() const {
    static const eng::Fields<Lottery> table{
        {"btnClose", &Lottery::btnClose},
        {"btnStart", &Lottery::btnStart},
        {"timesLbl", &Lottery::timesLbl},
        {"adIcon", &Lottery::adIcon},
        {"wheelTransform", &Lottery::wheelTransform},
        {"rewardLayout", &Lottery::rewardLayout},
    };
    return &table;
}

// Kept unchanged until OnClickClose, which sends it on in DisplayObject.
void Lottery::Init(const fw::Args& list) { canShow = list.getBool(0); }

void Lottery::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::bind(this, &Lottery::OnClickClose));
    bindPopupButton(btnStart.get(), fw::Listener::bind(this, &Lottery::OnClickStart));
    InitViews();
    RefreshRewards();
}

void Lottery::InitViews() {
    LotteryData* d = UserSaveUtil::lottery();
    const int count = d ? d->GetCount() : 0;
    if (eng::Text* t = timesLbl.get()) t->text = TextStrUtils::Format(TextStrUtils::GetString(kCountText), {std::to_string(count)});
    // The mark uses the same test as OnClickStart: count 0 is a free spin, a higher count costs a
    // video.
    if (eng::Node* ad = adIcon.get()) ad->setActive(count > 0);
}

// Null for an index outside the row, so a layout with fewer chests than kMilestones is simply
// filled as far as it goes.
eng::Node* Lottery::milestoneItem(int index) const {
    eng::Node* layout = rewardLayout.get();
    if (!layout || index < 0 || index >= layout->childCount()) return nullptr;
    return layout->child(index);
}

// Brings each chest in line with the stored count and claims. With a count of 8 and nothing
// claimed, the chests for 4 and 7 can be claimed while those for 10 and 13 stay locked. Child 0 of
// an item is the chest, child 1 the claimed mark; items with fewer children are skipped.
void Lottery::RefreshRewards() {
    LotteryData* d = UserSaveUtil::lottery();
    if (!d) return;
    for (int i = 0; i < lottery::kMilestones; ++i) {
        eng::Node* item = milestoneItem(i);
        if (!item || item->childCount() < 2) continue;
        eng::Node* chest = item->child(0);
        eng::Node* claimedMark = item->child(1);
        auto* button = item->getComponent<fw::BaseButton>();
        switch (lottery::milestoneState(i, d->GetCount(), d->GetLotteryReward(i))) {
            case lottery::Milestone::Locked:
                break;  // the template's grey chest
            case lottery::Milestone::Claimed:
                chest->setActive(false);
                claimedMark->setActive(true);
                if (button) button->setEnabled(false);
                if (auto* wiggle = item->getComponent<ButtonRotate>()) wiggle->PauseAnimation();
                item->rotationZ = 0;  // a claim can stop the wiggle mid-swing
                break;
            case lottery::Milestone::Claimable:
                // White leaves the picture untinted, in place of the template's grey.
                if (auto* img = chest->getComponent<eng::Image>()) img->color = {1, 1, 1, 1};
                if (auto* wiggle = item->getComponent<ButtonRotate>()) wiggle->PlayAnimation();
                bindPopupButton(item, fw::Listener::bind(this, &Lottery::OnClickReward));
                break;
        }
    }
}

// One handler serves the whole row and receives just the pressed node, so the index is found by
// comparing nodes. The claim is stored by claimChest before anything is shown; RefreshRewards then
// reads it back and turns the chest to its claimed look.
void Lottery::OnClickReward(eng::Node* item) {
    LotteryData* d = UserSaveUtil::lottery();
    UserData* u = UserSaveUtil::user();
    if (!d || !u || !item) return;
    int index = -1;
    for (int i = 0; i < lottery::kMilestones; ++i)
        if (milestoneItem(i) == item) index = i;
    const lottery::Prize p = lottery::claimChest(*d, *u, index);
    if (p.seq == 0) return;  // not claimable (a second press in the same frame)
    lottery::showPrize(p, VID::Lottery);
    RefreshRewards();
}

// Whether the spin is paid is decided by the count at the press. The running check is repeated in
// the callback because a video may lie between: the view can be gone by then, or another turn
// under way.
void Lottery::OnClickStart(eng::Node*) {
    LotteryData* d = UserSaveUtil::lottery();
    if (_turn.running() || !d) return;
    eng::Weak<Lottery> self(this);
    lottery::startSpin(d->GetCount() > 0, "ad_lottery1", [self] {
        if (Lottery* v = self.get(); v && !v->_turn.running()) v->Spin();
    });
}

// The draw is stored before the wheel moves, so the turn is only a show of a result that already
// stands, and closing halfway loses nothing.
void Lottery::Spin() {
    LotteryData* d = UserSaveUtil::lottery();
    UserData* u = UserSaveUtil::user();
    if (!d || !u) return;
    const lottery::Prize p = lottery::spinGoldWheel(*d, *u, [] { return eng::Random::value(); });
    fw::FBUtils::LotEvent("Lottery1_" + std::to_string(d->GetCount()), false);
    eng::Log::info("Lottery: segment " + std::to_string(p.segment));
    const float angle = lottery::kGoldSegments[static_cast<std::size_t>(p.segment)].angle;
    // The callback captures nothing of the view, so it needs no weak reference.
    _turn.start(wheelTransform.get(), angle, p, [](const lottery::Prize& won) { lottery::showPrize(won, VID::Lottery); });
    // Caption and chests change at the start of the turn; just the prize waits for the wheel to
    // rest.
    InitViews();
    RefreshRewards();
}

void Lottery::OnClickClose(eng::Node*) {
    // A turn stopped here shows its prize at once: the spin and its prize were stored at the tap.
    _turn.stop();
    // Sent with either value of canShow, unlike Lottery2, which sends it only when true.
    NotifyObserver(events::DisplayObject{canShow});
    CloseView();
}
