/*
 * Carries a prize wheel from the press to the shown prize. startSpin runs the draw at once or
 * after a video, and the draw's stored prize is handed to WheelTurn::start. The turn then either
 * completes and passes the prize to atRest, or is ended by stop, which shows it directly. _prize
 * and _tween are set and cleared together, since running() reads both. Nothing here pays a prize;
 * showPrize opens views and sends events.
 */
#include "game/ui/lottery/WheelTurn.h"

#include "engine/core/Node.h"
#include "engine/tween/Easing.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/audio/SFXMgr.h"
#include "framework/events/ObserverMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"

namespace lottery {

// Call it only when running() is false: it overwrites the prize and callback of the turn before.
void WheelTurn::start(eng::Node* wheel, float angle, const Prize& prize, std::function<void(const Prize&)> atRest) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::zhuanpan);
    _prize = prize;
    _atRest = std::move(atRest);
    if (wheel) wheel->rotationZ = spinStartAngle(wheel->rotationZ);
    _tween = eng::Tweens::rotateTo(wheel, spinEndAngle(angle), kSpinSeconds);
    _tween->withEase(eng::Ease::OutCubic);
    // The callback uses this, so it first checks a weak pointer to _alive, which expires together
    // with the WheelTurn.
    std::weak_ptr<char> alive = _alive;
    _tween->setOnComplete([this, alive] {
        if (alive.expired()) return;
        // State is cleared before done runs, so running() is already false inside it and a new
        // turn could start there. Prize and callback are moved to locals first for that reason.
        _tween.reset();
        const Prize p = _prize;
        _prize = {};
        auto done = std::move(_atRest);
        _atRest = nullptr;
        if (done) done(p);
    });
}

bool WheelTurn::stop() {
    if (!_tween) return false;
    // The callback is removed before the kill, so the end of the tween cannot show the prize a
    // second time.
    _tween->setOnComplete(nullptr);
    _tween->kill();
    _tween.reset();
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopEffect(SFXID::zhuanpan);
    const Prize p = _prize;
    _prize = {};
    _atRest = nullptr;
    // No opener is named, because the wheel's view is about to close.
    if (p.seq > 0) showPrize(p, VID::UINone);
    return true;
}

void startSpin(bool paid, const char* adEvent, std::function<void()> spin) {
    if (!paid) {
        spin();
        return;
    }
    // Copied into a string, as the pointer need not stay valid until the video ends.
    std::string name = adEvent;
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [name, spin = std::move(spin)] {
        fw::FBUtils::LotEvent(name, false);
        spin();
    });
}

namespace {

void dispatch(const auto& payload) {
    if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(payload);
}

void showGold(int gold) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::GoldTips, -1, fw::Args{gold});
    dispatch(events::UserGoldChanged{true, gold, false});
}

}  // namespace

// A prize with seq 0 is the empty one and shows nothing. An item prize returns early: its gold, if
// that is what it paid, is shown after the popup is confirmed.
void showPrize(const Prize& prize, VID opener) {
    auto* vm = fw::ViewMgr::Instance();
    if (!vm || prize.seq <= 0) return;
    if (prize.item > 0) {
        // The popup says whether the prize was new; what it paid is already stored.
        const Prize p = prize;
        fw::ArgsCallback afterOk = [p](const fw::Args&) {
            if (p.map > 0) dispatch(events::RefreshBackGround{});
            else if (p.animal > 0) dispatch(events::RefreshAnimals{});
            else showGold(p.gold);
        };
        // The last argument is inverted: true means the player already had the item.
        vm->OpenView(VID::GetItem, opener == VID::UINone ? -1 : static_cast<int>(opener), fw::Args{prize.item, afterOk, !prize.itemNew});
        return;
    }
    if (prize.gold > 0) showGold(prize.gold);
    if (prize.coins > 0) {
        vm->OpenView(VID::CoinTips, -1, fw::Args{prize.coins});
        dispatch(events::UserGoldChanged{true, prize.coins, true});
        dispatch(events::PlayerGoldAni{});
    }
}

}  // namespace lottery
