/*
 * Drives the coin wheel: a spin draws and stores its prize at once, the wheel turns to it, and
 * AtRest then shows it. The view itself keeps two values: times, the multiplier handed to the next
 * draw, and coinsShort, the missing sum shown until the first spin. Both are updated as the turn
 * begins, but the multiplier line is redrawn at rest, so it does not give the result away early.
 */
#include "game/ui/lottery/Lottery2.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "framework/audio/SFXMgr.h"
#include "framework/events/Listener.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/LotteryPrizes.h"
#include "game/mgr/TextStrUtils.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(Lottery2)

const eng::FieldTable* Lottery2::fields() const {
    static const eng::Fields<Lottery2> table{
        {"closeBtn", &Lottery2::closeBtn},
        {"btnStart", &Lottery2::btnStart},
        {"wheelTransform", &Lottery2::wheelTransform},
        {"adIcon", &Lottery2::adIcon},
        {"timesNode", &Lottery2::timesNode},
        {"timesLbl", &Lottery2::timesLbl},
        {"shortNode", &Lottery2::shortNode},
        {"shortLbl", &Lottery2::shortLbl},
    };
    return &table;
}

void Lottery2::Init(const fw::Args& list) {
    canShow = list.getBool(0);
    // A second argument that is not an int counts as 0, which hides the shortage line.
    coinsShort = list.typeAt(1) == fw::ArgValue::Type::Int ? list.getInt(1) : 0;
}

void Lottery2::onFirstShown() {
    bindPopupButton(closeBtn.get(), fw::Listener::bind(this, &Lottery2::OnClickClose));
    bindPopupButton(btnStart.get(), fw::Listener::bind(this, &Lottery2::OnClickStart));
    if (eng::Text* t = shortLbl.get()) t->text = TextStrUtils::Format(TextStrUtils::GetString(kShortText), {std::to_string(coinsShort)});
    Refresh();
}

// The video mark on the knob for a paid spin, the waiting multiplier, and the shortage line
// until the first spin.
void Lottery2::Refresh() {
    LotteryData* d = UserSaveUtil::lottery();
    if (eng::Node* ad = adIcon.get()) ad->setActive(d && d->GetCount2() > 0);
    // A multiplier of 1 changes nothing, so the line shows from 2 upwards.
    if (eng::Node* n = timesNode.get()) n->setActive(times > 1);
    if (eng::Text* t = timesLbl.get()) t->text = TextStrUtils::Format(TextStrUtils::GetString(kTimesText), {std::to_string(times)});
    if (eng::Node* n = shortNode.get()) n->setActive(coinsShort > 0);
}

// Same course as in Lottery, but with a count of its own, GetCount2, so free spins on one wheel do
// not depend on the other.
void Lottery2::OnClickStart(eng::Node*) {
    LotteryData* d = UserSaveUtil::lottery();
    if (_turn.running() || !d) return;
    eng::Weak<Lottery2> self(this);
    lottery::startSpin(d->GetCount2() > 0, "ad_lottery2", [self] {
        if (Lottery2* v = self.get(); v && !v->_turn.running()) v->Spin();
    });
}

void Lottery2::Spin() {
    LotteryData* d = UserSaveUtil::lottery();
    UserData* u = UserSaveUtil::user();
    if (!d || !u) return;
    // The draw gets the old multiplier, so times may change only after this call. With 3 waiting,
    // a coin prize is drawn with 3 and times falls back to 1; drawing a multiplier of 2 instead
    // replaces the 3 and does not make 6; a prize with neither leaves the 3 waiting.
    const lottery::Prize p = lottery::spinCoinWheel(*d, *u, times, [] { return eng::Random::value(); });
    eng::Log::info("Lottery2: segment " + std::to_string(p.segment));
    // A coin prize uses the waiting multiplier up; a new multiplier waits for the next spin.
    if (p.coins > 0) times = 1;
    if (p.multiplier > 0) times = p.multiplier;
    coinsShort = 0;
    const float angle = lottery::kCoinSegments[static_cast<std::size_t>(p.segment)].angle;
    eng::Weak<Lottery2> self(this);
    _turn.start(wheelTransform.get(), angle, p, [self](const lottery::Prize& won) {
        if (Lottery2* v = self.get()) v->AtRest(won);
    });
    // Refresh is not called here because it would show a newly drawn multiplier while the wheel
    // still turns. These two marks reveal nothing: the next spin is a paid one, and the shortage
    // line is done with.
    if (eng::Node* ad = adIcon.get()) ad->setActive(true);
    if (eng::Node* n = shortNode.get()) n->setActive(false);
}

void Lottery2::AtRest(const lottery::Prize& p) {
    if (p.multiplier > 0) {
        // The multiplier pays nothing now: the line under the wheel and a chime say it waits.
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::yourReward);
        eng::Log::info("Lottery2: the next coin prize times " + std::to_string(p.multiplier));
    }
    // Redraws the multiplier line before the prize opens on top. showPrize has no branch for a
    // multiplier, so that line and the chime are its only signs.
    Refresh();
    lottery::showPrize(p, VID::Lottery2);
}

// Stopping drops the callback, so AtRest does not run and WheelTurn shows the prize itself. A
// waiting multiplier ends with the view.
void Lottery2::OnClickClose(eng::Node*) {
    _turn.stop();
    if (canShow) NotifyObserver(events::DisplayObject{true});
    CloseView();
}
