#include "game/ui/lottery/Lottery.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/LotteryRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/home/widgets/ButtonRotate.h"
#include "game/ui/lottery/WheelTurn.h"

PALACE_VIEW_CLASS(Lottery)

namespace {

void openGoldTips(int gold) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::GoldTips, -1, fw::Args{gold});
}

}  // namespace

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
    if (eng::Node* ad = adIcon.get()) ad->setActive(count > 0);
}

eng::Node* Lottery::milestoneItem(int index) const {
    eng::Node* layout = rewardLayout.get();
    if (!layout || index < 0 || index >= layout->childCount()) return nullptr;
    return layout->child(index);
}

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
                if (auto* img = chest->getComponent<eng::Image>()) img->color = {1, 1, 1, 1};
                if (auto* wiggle = item->getComponent<ButtonRotate>()) wiggle->PlayAnimation();
                bindPopupButton(item, fw::Listener::bind(this, &Lottery::OnClickReward));
                break;
        }
    }
}

void Lottery::OnClickReward(eng::Node* item) {
    LotteryData* d = UserSaveUtil::lottery();
    UserData* u = UserSaveUtil::user();
    eng::Node* layout = rewardLayout.get();
    if (!d || !u || !layout || !item) return;
    int index = -1;
    for (int i = 0; i < lottery::kMilestones; ++i)
        if (milestoneItem(i) == item) index = i;
    if (lottery::milestoneState(index, d->GetCount(), d->GetLotteryReward(index)) != lottery::Milestone::Claimable) return;
    const int gold = lottery::kMilestoneGold[static_cast<std::size_t>(index)];
    d->SetLotteryReward(index, true);
    u->AddGold(gold);
    openGoldTips(gold);
    RefreshRewards();
}

void Lottery::OnClickStart(eng::Node*) {
    if (_state == LotteryState::Running) return;
    LotteryData* d = UserSaveUtil::lottery();
    if (!d) return;
    if (d->GetCount() <= 0) {
        const int count = d->AddCount();
        fw::FBUtils::LotEvent("Lottery1_" + std::to_string(count), false);
        SpinWheel();
    } else {
        eng::Weak<Lottery> self(this);
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
            Lottery* v = self.get();
            LotteryData* data = UserSaveUtil::lottery();
            if (!v || !data || v->_state == LotteryState::Running) return;
            fw::FBUtils::LotEvent("ad_lottery1", false);
            const int count = data->AddCount();
            fw::FBUtils::LotEvent("Lottery1_" + std::to_string(count), false);
            v->SpinWheel();
            v->InitViews();
            v->RefreshRewards();
        });
    }
    InitViews();
    RefreshRewards();
}

void Lottery::SpinWheel() {
    LotteryData* d = UserSaveUtil::lottery();
    const int count = d ? d->GetCount() : 0;
    // The fixed third spin needs no roll; every other spin rolls once.
    const float r = lottery::goldSpinIsFixed(count) ? 0.0f : eng::Random::value();
    _segment = lottery::selectGoldSegment(count, r);
    _state = LotteryState::Running;
    eng::Log::info("Lottery: segment " + std::to_string(_segment));
    eng::Weak<Lottery> self(this);
    const float angle = lottery::kGoldSegments[static_cast<std::size_t>(_segment)].angle;
    tweener = lottery::turnWheel(wheelTransform.get(), angle, [self] {
        Lottery* v = self.get();
        if (!v) return;
        v->_state = LotteryState::Stop;
        v->tweener.reset();
        v->PayPrize(v->_segment);
    });
}

void Lottery::PayPrize(int segment) {
    UserData* u = UserSaveUtil::user();
    auto* vm = fw::ViewMgr::Instance();
    if (!u || !vm || segment < 0 || segment >= lottery::kSegments) return;
    const auto k = static_cast<std::size_t>(segment);
    if (const int gold = lottery::kGoldPrize[k]; gold > 0) {
        u->AddGold(gold);
        openGoldTips(gold);
        return;
    }
    const int item = lottery::kGoldItem[k];
    const int map = item == 5 ? 15 : 16;
    fw::ArgsCallback onItem = [map](const fw::Args& result) {
        UserData* player = UserSaveUtil::user();
        if (!player) return;
        if (result.getBool(0)) {
            player->SetMapData(map, true, true);
            if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::RefreshBackGround{});
        } else {
            player->AddGold(2);
            openGoldTips(2);
        }
    };
    vm->OpenView(VID::GetItem, VID::Lottery, fw::Args{item, onItem});
}

void Lottery::OnClickClose(eng::Node*) {
    // A spin stopped here pays nothing; it was counted when it started.
    if (tweener) {
        tweener->setOnComplete(nullptr);
        tweener->kill();
        tweener.reset();
    }
    _state = LotteryState::Stop;
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopEffect(SFXID::zhuanpan);
    NotifyObserver(events::DisplayObject{canShow});
    CloseView();
}
