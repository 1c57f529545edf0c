#include "game/ui/lottery/Lottery2.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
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
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/lottery/WheelTurn.h"

PALACE_VIEW_CLASS(Lottery2)

const eng::FieldTable* Lottery2::fields() const {
    static const eng::Fields<Lottery2> table{
        {"closeBtn", &Lottery2::closeBtn},
        {"btnStart", &Lottery2::btnStart},
        {"wheelTransform", &Lottery2::wheelTransform},
    };
    return &table;
}

void Lottery2::Init(const fw::Args& list) { canShow = list.getBool(0); }

void Lottery2::onFirstShown() {
    bindPopupButton(closeBtn.get(), fw::Listener::bind(this, &Lottery2::OnClickClose));
    bindPopupButton(btnStart.get(), fw::Listener::bind(this, &Lottery2::OnClickStart));
}

void Lottery2::OnClickStart(eng::Node*) {
    if (_state == LotteryState::Running) return;
    LotteryData* d = UserSaveUtil::lottery();
    if (!d) return;
    if (d->GetCount2() > 0) {
        eng::Weak<Lottery2> self(this);
        fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
            Lottery2* v = self.get();
            LotteryData* data = UserSaveUtil::lottery();
            if (!v || !data || v->_state == LotteryState::Running) return;
            fw::FBUtils::LotEvent("ad_lottery2", false);
            v->SpinWheel();
            data->AddCount2();
        });
        return;
    }
    SpinWheel();
    d->AddCount2();
}

void Lottery2::SpinWheel() {
    LotteryData* d = UserSaveUtil::lottery();
    const int count2 = d ? d->GetCount2() : 0;
    const float r = lottery::coinSpinIsFixed(count2) ? 0.0f : eng::Random::value();
    _segment = lottery::selectCoinSegment(count2, times, r);
    _state = LotteryState::Running;
    eng::Log::info("Lottery2: segment " + std::to_string(_segment));
    eng::Weak<Lottery2> self(this);
    const float angle = lottery::kCoinSegments[static_cast<std::size_t>(_segment)].angle;
    tweener = lottery::turnWheel(wheelTransform.get(), angle, [self] {
        Lottery2* v = self.get();
        if (!v) return;
        v->_state = LotteryState::Stop;
        v->tweener.reset();
        v->PayPrize(v->_segment);
    });
}

void Lottery2::PayPrize(int segment) {
    UserData* u = UserSaveUtil::user();
    auto* vm = fw::ViewMgr::Instance();
    if (!u || !vm || segment < 0 || segment >= lottery::kSegments) return;
    const auto k = static_cast<std::size_t>(segment);
    if (const int coins = lottery::kCoinPrize[k] * times; coins > 0) {
        u->AddCoin(coins);
        vm->OpenView(VID::CoinTips, -1, fw::Args{coins});
        NotifyObserver(events::PlayerGoldAni{});
        times = 1;
        return;
    }
    if (const int multiplier = lottery::kCoinMultiplier[k]; multiplier > 0) {
        times = multiplier;
        return;
    }
    const int item = lottery::kCoinItem[k];
    fw::ArgsCallback onItem = [item](const fw::Args& result) {
        UserData* player = UserSaveUtil::user();
        if (!player) return;
        if (result.getBool(0)) {
            if (item == 2) player->SetRewardLion(true);
            else player->SetRewardDuck(true);
            if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::RefreshAnimals{});
        } else {
            player->AddGold(2);
            if (auto* views = fw::ViewMgr::Instance()) views->OpenView(VID::GoldTips, -1, fw::Args{2});
        }
    };
    vm->OpenView(VID::GetItem, VID::Lottery2, fw::Args{item, onItem});
}

void Lottery2::OnClickClose(eng::Node*) {
    if (tweener) {
        tweener->setOnComplete(nullptr);
        tweener->kill();
        tweener.reset();
    }
    _state = LotteryState::Stop;
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopEffect(SFXID::zhuanpan);
    if (canShow) NotifyObserver(events::DisplayObject{true});
    CloseView();
}
