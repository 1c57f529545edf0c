/*
 * Fills a character's profile card and handles its buttons. Init stores the role id; onFirstShown
 * reads the role's saved state and its configuration, fills labels, portraits and button states,
 * then loads the template from which a button for each finished talk is made. The description and
 * the voice greeting are unlocked through UserData after a rewarded video, and opening a chat
 * closes the card. The flag _isPlaySound links OnClickSound, PlaySound and OnSoundEnd, so that
 * taps during a greeting are ignored.
 */
#include "game/ui/dialogs/UIRoleInfo.h"

#include <map>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/VID.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "framework/widgets/BaseButton.h"
#include <any>
#include "game/ui/messenger/MessengerUi.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UIRoleInfo)

int UIRoleInfo::voiceSeconds(int roleId) {
    // Role 3 gives 6; a role missing from the table, such as 2, gives 10. The same number labels
    // the voice button and sets how long it stays blocked after a tap.
    static const std::map<int, int> seconds = {{1, 9}, {3, 6}, {4, 12}, {6, 5}, {7, 5},
                                               {8, 7}, {9, 8}, {10, 5}, {11, 8}, {14, 5}};
    auto it = seconds.find(roleId);
    return it == seconds.end() ? 10 : it->second;
}

const eng::FieldTable* UIRoleInfo::fields() const {
    static const eng::Fields<UIRoleInfo> table{
        {"showinfoBtn", &UIRoleInfo::showinfoBtn},
        {"sendBtn", &UIRoleInfo::sendBtn},
        {"dianzanBtn", &UIRoleInfo::dianzanBtn},
        {"soundtalkbtn", &UIRoleInfo::soundtalkbtn},
        {"btn_break", &UIRoleInfo::btn_break},
        {"name_label", &UIRoleInfo::name_label},
        {"qinggonghao", &UIRoleInfo::qinggonghao},
        {"detailContent", &UIRoleInfo::detailContent},
        {"headicon", &UIRoleInfo::headicon},
        {"headicon2", &UIRoleInfo::headicon2},
        {"favour", &UIRoleInfo::favour},
        {"talksAgain", &UIRoleInfo::talksAgain},
        {"talksAgainBox", &UIRoleInfo::talksAgainBox},
    };
    return &table;
}

void UIRoleInfo::Init(const fw::Args& list) { role_id = list.getInt(0); }

void UIRoleInfo::onFirstShown() {
    // Either may be null, and each is handled apart: without saved state the favour reads 0 and
    // the description stays hidden; without configuration the name, texts and portraits are left
    // untouched.
    RoleData* r = msgui::role(role_id);
    const RoleCfgData* c = msgui::roleConfig(role_id);
    if (eng::Node* b = soundtalkbtn.get())
        if (eng::Text* t = b->getComponentInChildren<eng::Text>()) t->text = std::to_string(voiceSeconds(role_id));
    if (c) {
        msgui::setText(name_label.get(), c->name);
        if (!c->qinggonghao.empty()) msgui::setText(qinggonghao.get(), c->qinggonghao);
        if (!c->about_1.empty()) msgui::setText(detailContent.get(), c->about_1);
        // The unlock button goes once the description is unlocked: it would cover the text.
        msgui::setActive(showinfoBtn, !c->about_1.empty() && !(r && r->IsShowInfo));
        DataMgr* data = msgui::data();
        // When there is no DataMgr the path is put together from res_id alone: "7" would give
        // "/Profile/r/7.png". Both portraits use the same picture.
        const std::string path = "/" + (data ? data->getResourcePath(c->res_id, "New_icon") : "Profile/r/" + c->res_id) + ".png";
        msgui::loadInto(headicon.get(), fw::CustomBundle::ProfilePicture, path);
        msgui::loadInto(headicon2.get(), fw::CustomBundle::ProfilePicture, path);
    } else {
        msgui::setActive(showinfoBtn, false);
    }
    msgui::setActive(detailContent, r && r->IsShowInfo);
    msgui::setText(favour.get(), TextStrUtils::Format(TextStrUtils::GetString(TextIds::favourLabel), {std::to_string(r ? r->Favour : 0)}));
    eng::Weak<UIRoleInfo> self(this);
    // The talk buttons wait for their template, which may arrive after the card is gone; hence the
    // weak reference.
    TemplateRows::load("messenger/TalkAgainButton", [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        UIRoleInfo* v = self.get();
        if (!v || !t) return;
        v->_talkButtons.set(t);
        v->buildTalksAgain();
    });
    msgui::onClick(btn_break.get(), fw::Listener::bind(this, &UIRoleInfo::OnClickBreak));
    msgui::onClick(sendBtn.get(), fw::Listener::bind(this, &UIRoleInfo::OnClickSend));
    msgui::onClick(dianzanBtn.get(), fw::Listener::bind(this, &UIRoleInfo::OnClickLike));
    msgui::onClick(showinfoBtn.get(), fw::Listener::bind(this, &UIRoleInfo::OnClickShowInfo));
    msgui::onClick(soundtalkbtn.get(), fw::Listener::bind(this, &UIRoleInfo::OnClickSound));
}

void UIRoleInfo::buildTalksAgain() {
    UserData* u = msgui::user();
    eng::Node* parent = talksAgain.get();
    if (!u || !parent) return;
    const std::vector<int> done = u->FinishedTalks(role_id);
    // With no finished talk the whole box is hidden and the loop below makes nothing.
    msgui::setActive(talksAgainBox, !done.empty());
    for (int talk : done) {
        eng::Node* b = _talkButtons.make(parent);
        if (!b) return;
        msgui::setText(b->findChild("label"), TextStrUtils::Format(TextStrUtils::GetString(TextIds::talkNumber), {std::to_string(talk)}));
        if (fw::BaseButton* button = msgui::button(b)) {
            // The talk number travels in the button and OnClickTalkAgain reads it back as an int.
            // Stored as another type, it would not be found and the tap would do nothing.
            button->customData = talk;
            button->AddEvent(fw::Listener::bind(this, &UIRoleInfo::OnClickTalkAgain));
        }
    }
}

void UIRoleInfo::OnClickTalkAgain(eng::Node* n) {
    if (isClose) return;
    auto* b = n ? n->getComponent<fw::BaseButton>() : nullptr;
    // The pointer form of any_cast gives null instead of throwing when the button holds no int.
    const int* talk = b ? std::any_cast<int>(&b->customData) : nullptr;
    if (!talk) return;
    // An older talk opens only to be read: the chat moves nothing in it (UserData::OpenChat).
    msgui::openView(static_cast<int>(VID::ChatView), static_cast<int>(VID::MainMenu), fw::Args{role_id, *talk});
    CloseView();
}

void UIRoleInfo::OnClickBreak(eng::Node*) {
    if (isClose) return;
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopAllEffect();
    CloseView();
}

void UIRoleInfo::OnClickSend(eng::Node*) {
    if (isClose) return;
    RoleData* r = msgui::role(role_id);
    // A role without saved state opens the chat with talk id 0.
    msgui::openView(static_cast<int>(VID::ChatView), static_cast<int>(VID::MainMenu), fw::Args{role_id, r ? r->CurTalkId : 0});
    CloseView();
}

void UIRoleInfo::OnClickLike(eng::Node*) {
    UserData* u = msgui::user();
    if (!u || !msgui::role(role_id)) return;
    // LikeRole's result picks the toast: true for a like that counted, false for one given before.
    // When the user or the role is missing, the return above leaves without a toast.
    msgui::toast(u->LikeRole(role_id, kLikeGold) ? kLikedText : kAlreadyLikedText);
}

void UIRoleInfo::OnClickShowInfo(eng::Node*) {
    eng::Weak<UIRoleInfo> self(this);
    // The id is copied because the unlock has to go through even if the card closes while the
    // video runs. Only the two node changes need the card itself.
    const int id = role_id;
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self, id] {
        fw::FBUtils::LotEvent("ad_roleInfo", false);
        if (UserData* u = msgui::user()) u->ShowRoleInfo(id);
        if (UIRoleInfo* v = self.get()) {
            msgui::setActive(v->detailContent, true);
            msgui::setActive(v->showinfoBtn, false);
        }
    });
}

void UIRoleInfo::OnClickSound(eng::Node*) {
    if (_isPlaySound) return;
    RoleData* r = msgui::role(role_id);
    // A greeting unlocked earlier plays at once; otherwise a video comes first.
    if (r && r->IsPlaySound) {
        PlaySound();
        return;
    }
    eng::Weak<UIRoleInfo> self(this);
    const int id = role_id;
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self, id] {
        fw::FBUtils::LotEvent("ad_roldInfoSound", false);
        // Saved at once: a greeting paid for with a video stays unlocked.
        if (UserData* u = msgui::user()) u->UnlockRoleSound(id);
        if (UIRoleInfo* v = self.get()) v->PlaySound();
    });
}

// The timer clears the flag, not the end of the audio, so the button comes back even when there is
// no sound manager. For role 4 that takes 12 seconds.
void UIRoleInfo::PlaySound() {
    _isPlaySound = true;
    if (auto* sfx = fw::SFXMgr::Instance())
        sfx->playAudio(fw::CustomBundle::SFX, "/rolesound/" + std::to_string(role_id) + ".mp3", false, 1);
    ScheduleOnce(fw::Listener::bind(this, &UIRoleInfo::OnSoundEnd), static_cast<float>(voiceSeconds(role_id)));
}

void UIRoleInfo::OnSoundEnd() { _isPlaySound = false; }
