/*
 * Asks whether a reply goes out or is taken back. Init stores the ids and an optional callback;
 * onFirstShown wires both buttons and starts the countdown on the label. Cancelling runs the
 * callback and closes the view, while recalling closes it after a rewarded video and leaves the
 * callback unrun.
 */
#include "game/ui/dialogs/ChatAgain.h"

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(ChatAgain)

void ChatAgain::readProps(const eng::Props& props) {
    IView::readProps(props);
    // The current value is the fallback, so props without "time" keep the default of 10.
    time = props.getInt("time", time);
}

const eng::FieldTable* ChatAgain::fields() const {
    static const eng::Fields<ChatAgain> table{
        {"btnRecall", &ChatAgain::btnRecall},
        {"btnText", &ChatAgain::btnText},
        {"btnCancle", &ChatAgain::btnCancle},
    };
    return &table;
}

void ChatAgain::Init(const fw::Args& list) {
    role_id = list.getInt(0);
    talk_id = list.getInt(1);
    if (list.typeAt(2) == fw::ArgValue::Type::Callback) _record = list.getCallback(2);
}

void ChatAgain::onFirstShown() {
    msgui::onClick(btnCancle.get(), fw::Listener::bind(this, &ChatAgain::OnClickCancle));
    msgui::onClick(btnRecall.get(), fw::Listener::bind(this, &ChatAgain::OnClickRecall));
    showTime();
    Schedule(fw::Listener::bind(this, &ChatAgain::CountDown), 1, 10);
}

void ChatAgain::showTime() {
    // Zero still reads as a countdown; the too-late text takes over from -1 on.
    msgui::setText(btnText.get(), time < 0 ? TextStrUtils::GetString(kTooLateText)
                                           : TextStrUtils::Format(TextStrUtils::GetString(kCountdownText), {std::to_string(time)}));
}

void ChatAgain::CountDown() {
    --time;
    showTime();
}

void ChatAgain::OnClickCancle(eng::Node*) {
    // Once only: a second tap during the close animation must not record the reply again.
    if (isClose) return;
    // With no callback from Init there is nothing to run and the dialog just closes.
    if (fw::Callback record = std::move(_record)) record();
    CloseView();
}

void ChatAgain::OnClickRecall(eng::Node*) {
    if (isClose) return;
    // The view may be gone when the video ends; the event is logged either way.
    eng::Weak<ChatAgain> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        fw::FBUtils::LotEvent("ad_chatAgain", false);
        if (ChatAgain* v = self.get()) v->CloseView();
    });
}
