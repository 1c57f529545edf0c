#pragma once
// The messenger screen of one talk with one role: the title with the score bar, the column
// of bubbles, and the sliding reply panel (or the waiting panel while the role is typing).
// It changes the game only through the chat rules of the player record and follows their
// events to add bubbles as lines and replies arrive.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/views/IView.h"
#include "game/config/Events.h"
#include "game/ui/chat/ChatMessageList.h"
#include "game/ui/chat/LeftConfig.h"
#include "game/ui/chat/RightConfig.h"

namespace eng {
class Node;
class ScrollView;
struct TemplateAsset;
}  // namespace eng
struct RoleCfgData;
struct RoleData;
struct TalkContent;
struct TalkListData;
struct TalkRecordData;
struct TalkList;
class UserData;
class ChooseFrameHandler;

class ChatView : public fw::IView {
public:
    enum class ChooseFrameState { Show = 0, Hide = 1 };

    // Template references.
    eng::Weak<eng::Node> TalkFrame, btnClose, chooseFrame, choices, replayWaitNode, btnReplyNow, btnReply, btnCloseTalk,
        btn_second, replyNowTips, _progressLbl, _progressImg, role_name, typingLbl;
    // Bubble templates, by their name in the Templates group.
    std::string left_talk_template = "chat/RoleBubble";
    std::string right_talk_template = "chat/PlayerBubble";
    std::string system_talk_template = "chat/SystemBubble";
    eng::SpritePtr progressHighSprite, progressLowSprite;

    int role_id = 0;
    int talk_id = 0;
    std::vector<eng::Weak<eng::Node>> left_talk_sprite_list, right_talk_sprite_list;
    ChooseFrameState _chooseFrameState = ChooseFrameState::Hide;
    bool isFinishedTalking = false;
    bool isPlaySound = false;
    eng::Vec2 _size;
    eng::Vec2 _hideChooseFramPos{0, -250};

    void Init(const fw::Args& list) override;
    void BeforeClose() override;
    void onDestroyed() override;
    const eng::FieldTable* fields() const override;
    void readProps(const eng::Props& props) override;

    // The player's role and talk records, looked up afresh (the role list may grow and move).
    RoleData* roleData() const;
    TalkListData* talkData() const;
    // The role's and the talk's configuration, looked up at Init and again whenever the config
    // store has replaced its records since (a change of language does): null when missing.
    RoleCfgData* roleConfig() const;
    TalkContent* talkConfig() const;
    // True once the bubbles are built and the screen follows the events.
    bool isOpened() const { return _opened; }
    eng::Node* content() const;
    // The rows of the talk; only those near the visible part have bubbles under content().
    const ChatMessageList& messages() const { return _messages; }
    eng::Node* helpIcon() const;
    int extNum() const;

    void MoveChooseFrame(int n, bool canshow);
    void UpdateChooseFrame();
    void SetHelpIconVisible(bool canshow);
    void SetWaitNodeVisible();
    void SetSecondVisible();
    void RefreshWait();
    // The hurry button's price follows the wait as it runs down; a tap pays what it shows.
    void RefreshHurryPrice();
    int _shownHurryPrice = 0;
    // Seconds until the next line of a role away for a long wait; 0 when she is not away.
    std::int64_t awaySeconds() const;
    void ShowPanelIfAway();
    void ScrollToBottom(float duration);
    // A portrait of the ProfilePicture group for a bubble: at once when this chat has shown it
    // before (a bubble built again as it scrolls back into view), else when it has loaded.
    void LoadPortrait(const std::string& path, std::function<void(const eng::SpritePtr&)> handle);
    // Whether picking reply `i` now asks first whether to take it back.
    bool offersTakeBack(int i) const;

    // Buttons.
    void OnClickClose(eng::Node*);
    void OnClickReplyNow(eng::Node*);
    void OnClickReply(eng::Node*);
    void OnClickCloseTalk(eng::Node*);
    void OnClickSecond(eng::Node*);
    void OnChoose(int i);
    // What a watched advertisement grants (help on the line, or skipping the wait).
    void OnHelpGranted();
    void OnSecondGranted();

    // Events.
    void OnRoleReplyTalk(const events::RoleTalkReply& e);
    void OnPlayerReplyTalk(const events::PlayerTalkReply& e);
    void OnUpdateChatProgress(const events::ChatProgress& e);

private:
    void lookUpConfig() const;
    mutable RoleCfgData* _role_config = nullptr;
    mutable TalkContent* _talk_config = nullptr;
    mutable std::uint64_t _configGeneration = 0;
    void onTemplate(int which, const std::shared_ptr<eng::TemplateAsset>& t);
    void Open();
    void BuildBubbles();
    void SizeTalkFrame();
    void SetProgress(int lover, int allScore);
    LeftConfig leftConfigFor(const TalkList& line, const std::string& time) const;
    // The words the line says to this player (its variant for what the player said, or its own).
    std::string lineText(const TalkList& line) const;
    // Add a row to the message list; each returns the row's bubble when it is built at once.
    eng::Node* AddRoleBubble(const LeftConfig& cfg, bool buildNow = true);
    eng::Node* AddPlayerBubble(const RightConfig& cfg, bool buildNow = true);
    eng::Node* AddSystemNotice(const std::string& text, bool buildNow = true);
    eng::Node* addRow(ChatRow row, bool buildNow);
    void setupMessages();
    eng::Node* buildBubble(const ChatRow& row);
    eng::Node* buildRoleBubble(const LeftConfig& cfg);
    eng::Node* buildPlayerBubble(const RightConfig& cfg);
    eng::Node* buildSystemNotice(const std::string& text);
    float templateHeight(int which) const;
    eng::Node* instantiate(int which);
    const TalkRecordData* lastRecord() const;
    const TalkList* lastLine() const;
    bool roleWaitsForPlayer() const;
    bool showsCurrentTalk() const;
    void toastTalkOver();
    void wireButton(const eng::Weak<eng::Node>& n, void (ChatView::*method)(eng::Node*));
    ChooseFrameHandler* frameHandler() const;
    eng::ScrollView* scrollView() const;
    static UserData* user();

    std::shared_ptr<eng::TemplateAsset> _templates[3];
    int _templatesPending = 0;
    bool _opened = false;
    ChatMessageList _messages;
    std::map<std::string, eng::SpritePtr> _portraits;  // by path, once loaded
    int _messagesHook = 0;  // the frame hook that keeps the bubbles near the visible part
};
