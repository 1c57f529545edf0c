/*
 * Runs the card of a rank in one of two modes fixed by Init: display only, or a tapping game that
 * ends in a gold claim. In the game taps lower _progress while the scheduled Refill raises it
 * again; when it reaches zero the card is won, the refill stops and the claim buttons appear. The
 * close button, the plain claim and the rewarded video meet in claim, which pays once. Init has to
 * run before onFirstShown, which uses the rank, title and mode it sets.
 */
#include "game/ui/levelup/PromotionCard.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/audio/SFXMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(PromotionCard)

const eng::FieldTable* PromotionCard::fields() const {
    static const eng::Fields<PromotionCard> table{
        {"title", &PromotionCard::title},
        {"btnClose", &PromotionCard::btnClose},
        {"role", &PromotionCard::role},
        {"doublelinqubtn", &PromotionCard::doublelinqubtn},
        {"simplegetbtn", &PromotionCard::simplegetbtn},
        {"clickShow", &PromotionCard::clickShow},
        {"oleProgress", &PromotionCard::oleProgress},
    };
    return &table;
}

// An int as first argument is a rank to display; anything else means the user's present rank with
// the game switched on.
void PromotionCard::Init(const fw::Args& list) {
    if (list.typeAt(0) == fw::ArgValue::Type::Int) {
        _level = list.getInt(0);
        _hasButton = false;
    } else {
        UserData* u = msgui::user();
        _level = u ? u->GetRoleLevel() : 1;
        _hasButton = true;
    }
    DataMgr* data = msgui::data();
    _roleTitle = data ? data->GetCharacterTitle(_level) : "";
}

void PromotionCard::onFirstShown() {
    msgui::setText(title.get(), _roleTitle);
    msgui::setActive(role, false);
    msgui::setActive(oleProgress, false);
    eng::Weak<PromotionCard> self(this);
    // The refill starts with the arrival of the picture, not with the opening of the view. The
    // callback holds the card weakly because the card may be closed by then.
    LoadImage(fw::CustomBundle::Images, "/Role/" + std::to_string(_level) + ".png", [self](const eng::SpritePtr& sprite) {
        PromotionCard* v = self.get();
        if (!v || !sprite) return;
        if (eng::Image* img = msgui::image(v->role.get())) img->sprite = sprite;
        msgui::setActive(v->role, true);
        // The tap area is active before the picture arrives, so the card may already be won here;
        // veil and refill must not start again after that.
        if (!v->_hasButton || v->_won) return;
        // The veil uses the figure's own sprite, so its fill covers exactly the figure's outline.
        if (eng::Image* veil = msgui::image(v->oleProgress.get())) veil->sprite = sprite;
        v->setFill(1);
        msgui::setActive(v->oleProgress, true);
        v->Schedule(fw::Listener::bind(v, &PromotionCard::Refill), kRefillInterval, -1);
    });
    msgui::setActive(doublelinqubtn, false);
    msgui::setActive(simplegetbtn, false);
    msgui::onClick(btnClose.get(), fw::Listener::bind(this, &PromotionCard::OnClickClose));
    msgui::onClick(simplegetbtn.get(), fw::Listener::bind(this, &PromotionCard::OnClickGet));
    msgui::onClick(doublelinqubtn.get(), fw::Listener::bind(this, &PromotionCard::OnClickDouble));
    msgui::onClick(clickShow.get(), fw::Listener::bind(this, &PromotionCard::OnClickShow));
    eng::Node* tap = clickShow.get();
    msgui::setActive(tap, _hasButton);
    // An active node under an inactive parent stays hidden, so the parent is switched on as well.
    if (tap && tap->parent() && _hasButton) msgui::setActive(tap->parent(), true);
}

void PromotionCard::setFill(float amount) {
    if (eng::Image* veil = msgui::image(oleProgress.get())) veil->fillAmount = amount;
}

// Adds 0.02 each 0.2 s, which is 0.1 a second, capped at 1. Two taps a second (2 x 0.05) merely
// hold the veil; the player has to tap faster to win.
void PromotionCard::Refill() {
    if (_progress < 1) _progress += kRefill;
    if (_progress > 1) _progress = 1;
    setFill(_progress);
}

// Also runs when nothing is scheduled: in display mode, or at closing after a win has already
// stopped the refill.
void PromotionCard::stopRefill() {
    if (auto* js = fw::JobScheduler::Instance()) js->unSchedule(fw::Listener::bind(this, &PromotionCard::Refill));
}

// A full veil takes about twenty taps, plus those the refill eats up. _progress may drop below
// zero, so the fill shown is clamped. Once _won is set further taps are ignored, also during the
// 0.2 s before RevealButtons hides the tap area.
void PromotionCard::OnClickShow(eng::Node*) {
    if (!_hasButton || _won) return;
    _progress -= kTap;
    setFill(_progress < 0 ? 0 : _progress);
    if (_progress > 0) return;
    _won = true;
    stopRefill();
    ScheduleOnce(fw::Listener::bind(this, &PromotionCard::RevealButtons), kRevealDelay);
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::susscess);
}

void PromotionCard::RevealButtons() {
    msgui::setActive(doublelinqubtn, true);
    msgui::setActive(simplegetbtn, true);
    msgui::setActive(clickShow, false);
}

// One claim per card: the close button, the claim button and the video all end the card.
void PromotionCard::claim(int gold) {
    if (_claimed || isClose) return;
    // Set before the gold is paid and observers are told, so a call coming back from one of them
    // cannot pay twice. The gold is added before RefreshHome so that listeners read the new sum.
    _claimed = true;
    msgui::addGold(gold);
    NotifyObserver(events::RefreshHome{});
    CloseView();
}

// In game mode closing pays the plain 10 gold, whether or not the veil was tapped away.
void PromotionCard::OnClickClose(eng::Node*) {
    if (isClose) return;
    if (_hasButton) claim(kGold);
    else CloseView();
}

void PromotionCard::OnClickGet(eng::Node*) { claim(kGold); }

// Checked at the press and again after the video, since the card may be claimed or closed while
// the video plays.
void PromotionCard::OnClickDouble(eng::Node*) {
    if (isClose || _claimed) return;
    eng::Weak<PromotionCard> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        PromotionCard* v = self.get();
        if (!v || v->_claimed || v->isClose) return;
        fw::FBUtils::LotEvent("ad_promotionCard", false);
        v->claim(kDoubleGold);
    });
}

// Closing before the win would otherwise leave the repeating refill on the schedule.
void PromotionCard::BeforeClose() { stopRefill(); }
