/*
 * Lets the player leave a lost talk as it is or start it over. The close button shuts the chat
 * together with the dialog; the video and gold buttons both end in Retry, which resets the talk's
 * record, closes both views and opens the main menu.
 */
#include "game/ui/dialogs/ChatFail.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/VID.h"
#include "game/datas/UserData.h"
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(ChatFail)

const eng::FieldTable* ChatFail::fields() const {
    static const eng::Fields<ChatFail> table{
        {"buttonClose", &ChatFail::buttonClose},
        {"buttonVideo", &ChatFail::buttonVideo},
        {"buttonGold", &ChatFail::buttonGold},
    };
    return &table;
}

void ChatFail::Init(const fw::Args& list) {
    role_id = list.getInt(0);
    talk_id = list.getInt(1);
}

void ChatFail::onFirstShown() {
    msgui::onClick(buttonClose.get(), fw::Listener::bind(this, &ChatFail::OnClickClose));
    msgui::onClick(buttonVideo.get(), fw::Listener::bind(this, &ChatFail::OnClickVideo));
    msgui::onClick(buttonGold.get(), fw::Listener::bind(this, &ChatFail::OnClickGold));
}

void ChatFail::OnClickClose(eng::Node*) {
    if (isClose) return;
    msgui::closeView(static_cast<int>(VID::ChatView));
    CloseView();
}

void ChatFail::OnClickVideo(eng::Node*) {
    if (isClose) return;
    eng::Weak<ChatFail> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        // The event is logged even when the dialog has gone; the retry needs it alive, since the
        // role and talk ids are its members.
        fw::FBUtils::LotEvent("ad_chatFail", false);
        if (ChatFail* v = self.get()) v->Retry();
    });
}

void ChatFail::OnClickGold(eng::Node*) {
    if (isClose) return;
    UserData* u = msgui::user();
    // ConsumeGold both pays and decides: Retry runs only when it returns true. A missing user ends
    // in the same no-gold toast.
    if (u && u->ConsumeGold(kRetryCost)) Retry();
    else msgui::toast(kNoGoldText);
}

void ChatFail::Retry() {
    // A dialog already on its way out retries nothing more.
    if (isClose) return;
    if (UserData* u = msgui::user()) u->ResetTalkRecord(role_id, talk_id);
    msgui::closeView(static_cast<int>(VID::ChatView));
    CloseView();
    msgui::openView(static_cast<int>(VID::MainMenu), static_cast<int>(VID::UINone));
}
