#pragma once
// The payload of every event of the event table (EventName), one struct per event, declared
// once. The sender builds the struct and the bus hands it to handlers written for it:
//
//     bus->DispatchEvent(events::RoleSkull{roleId, talkId});
//     RegisterObserver(fw::Listener::bind(this, &HomePage::RefreshHeadIcon));  // (const events::RoleUplevel&)
//
// Payloads carry the facts a receiver needs already worked out (the reply's text, final or not,
// won or lost), so that no screen works an outcome out again.
#include <string>
#include <string_view>
#include <tuple>

#include "framework/events/Args.h"
#include "framework/views/ViewEvents.h"
#include "game/config/EventName.h"

namespace events {

// CLOSEUI and OPENUI come from the view manager, blocktouch from the advertisements.
using ViewClosed = fw::ViewClosed;
using ViewOpened = fw::ViewOpened;
using BlockTouch = fw::BlockTouch;
// The view manager's own answer to an open that failed; not an event of the table.
using ViewOpenFailed = fw::ViewOpenFailed;

// A dragged item was released on a node of a level.
struct RectangleContains {
    static constexpr const char* eventName = EventName::RectangleContains;
    std::string nodeName;
};

// Gold or coins changed. The coin events are the gold events (one name), so `coin` tells them
// apart for those who care.
struct UserGoldChanged {
    static constexpr const char* eventName = EventName::User_OnChangeUserGold;
    bool added = false;  // a gain (else a payment)
    int amount = 0;
    bool coin = false;
};

// A payment was refused: the balance is short.
struct UserGoldShortage {
    static constexpr const char* eventName = EventName::User_OnUserGoldShortage;
    int amount = 0;  // what was asked
    bool coin = false;
};

// The home background changed; `done` (may be empty) runs once it is shown.
struct RefreshBackGround {
    static constexpr const char* eventName = EventName::RefreshBackGround;
    fw::Callback done;
};

// A role was met.
struct AddRole {
    static constexpr const char* eventName = EventName::ADD_ROLE;
    int roleId = 0;
};

// A talk was won.
struct RoleUplevelTips {
    static constexpr const char* eventName = EventName::ROLE_UPLEVELTIPS;
};

// A won talk raised the player's rank.
struct RoleUplevel {
    static constexpr const char* eventName = EventName::ROLE_UPLEVEL;
    int level = 0;
    std::string uplevelTips;  // the level-up text
};

// A talk was lost, or restarted for another try.
struct RoleSkull {
    static constexpr const char* eventName = EventName::ROLE_SKULL;
    int roleId = 0;
    int talkId = 0;
};

// The score of the talk in progress changed.
struct ChatProgress {
    static constexpr const char* eventName = EventName::OnUpdateChatProgress;
    int roleId = 0;
    int talkId = 0;
    int lover = 0;     // the talk's score now
    int allScore = 0;  // the score the bar is measured against
};

// The player's reply was recorded (gold paid, record saved). Everything a screen shows of it
// is here: the reply's words, and whether it ended the talk and how.
struct PlayerTalkReply {
    static constexpr const char* eventName = EventName::PLAYER_TALK_REPLY;
    int roleId = 0;
    int talkId = 0;
    int index = 0;       // the line answered
    int choose = 0;      // the reply picked, from 0
    std::string text;    // the reply's words
    std::string time;    // "HH:mm" of the reply
    bool isFinal = false;     // the line was the talk's final question
    bool won = false;         // final only: the talk is won (else lost)
    bool rankGained = false;  // final and won: the player rose a rank
    bool offersRewards = false;  // the talk has reached the length at which the reward offer opens
    int favour = 0;   // the character's favour after the reply
    int ending = 0;   // final and won: the ending this win reached (0: none)
};

// Never sent.
struct UpdateRestItem {
    static constexpr const char* eventName = EventName::UPDATE_RESTITEM;
};

// A role's line arrived (record saved).
struct RoleTalkReply {
    static constexpr const char* eventName = EventName::ROLE_TALK_REPLY;
    int roleId = 0;
    int talkId = 0;
    int index = 0;     // the line delivered
    std::string time;  // "HH:mm" of its arrival
};

// The gold balance after a spend.
struct UpdateDiamond {
    static constexpr const char* eventName = EventName::UPDATE_DIAMOND;
    int gold = 0;
};

// The number of unread circle posts changed.
struct UpdateFriendTalkNum {
    static constexpr const char* eventName = EventName::UPDATE_FRIEND_TALK_NUM;
};

// The circle closed: its red dots may change.
struct GongYouQuanRed {
    static constexpr const char* eventName = EventName::GONGYOUQUANRED;
};

// A circle post was liked or answered, its gold paid and both stored: the post as it now is.
struct UpdateFriendTalk {
    static constexpr const char* eventName = EventName::UPDATE_FRIEND_TALK;
    int index = 0;  // in the stored list (GetFriendTalkByIndex)
    bool liked = false;
    int choose = 0;  // the answer, or chat::kPostNotAnswered
    bool answeredNow = false;  // this change is the answer (else the like)
};

// Show or hide the top bar's side buttons.
struct DisplayObject {
    static constexpr const char* eventName = EventName::DisplayObject;
    bool show = false;
};

// Never sent.
struct ClickGuide {
    static constexpr const char* eventName = EventName::clickGuide;
};

// The palace's task list should be rebuilt.
struct BigMapRushTask {
    static constexpr const char* eventName = EventName::BIGMAPRURUSHTASK;
    bool fromGuideReward = false;  // sent by the story-step reward (else by the loading curtain)
};

// A palace task was bought: its coins are taken and the task is stored done. The scene plays
// the sweep or the placing over what is already stored.
struct PalaceTaskDone {
    static constexpr const char* eventName = EventName::PalaceTaskDone;
    int taskId = 0;
    int kind = 0;  // palace::Clean or palace::Place
};

// A palace story step is stored done with its reward already paid (shown by UIGuideReward).
struct PalaceStepDone {
    static constexpr const char* eventName = EventName::PalaceStepDone;
    int stepId = 0;
    int coins = 0;
    int gold = 0;
};

// A locked style of a palace piece was bought with coins or gold: the price is taken and the
// style is stored unlocked and chosen. The colour panel closes over what is stored.
struct PalaceStyleBought {
    static constexpr const char* eventName = EventName::PalaceStyleBought;
    int taskId = 0;
    int styleId = 0;
};

// A piece of furniture was gained (never sent yet).
struct GetDiaoXiangWuJian {
    static constexpr const char* eventName = EventName::GETDIAOXIANGWUJIAN;
};

// The palace's coin counter should play its gain.
struct PlayerGoldAni {
    static constexpr const char* eventName = EventName::PLAYERGOLDANI;
};

struct RefreshHome {
    static constexpr const char* eventName = EventName::RefreshHome;
};

// The language changed: every text on screen is read again.
struct RefreshLanguage {
    static constexpr const char* eventName = EventName::RefreshLanguage;
};

struct RefreshCaseSelect {
    static constexpr const char* eventName = EventName::RefreshCaseSelect;
};

// The palace's animals changed.
struct RefreshAnimals {
    static constexpr const char* eventName = EventName::RefreshAnimals;
};

// The story began again from its first talk (record saved); the endings reached are kept.
struct StoryBegunAgain {
    static constexpr const char* eventName = EventName::StoryBegunAgain;
    int endingsReached = 0;
};

// Every payload of the table, once each (the table test checks it against EventName::all).
using All = std::tuple<ViewClosed, ViewOpened, RectangleContains, UserGoldChanged, UserGoldShortage, RefreshBackGround,
                       AddRole, BlockTouch, RoleUplevelTips, RoleUplevel, RoleSkull, ChatProgress, PlayerTalkReply,
                       UpdateRestItem, RoleTalkReply, UpdateDiamond, UpdateFriendTalkNum, GongYouQuanRed,
                       UpdateFriendTalk, DisplayObject, ClickGuide, BigMapRushTask, GetDiaoXiangWuJian, PlayerGoldAni,
                       RefreshHome, RefreshLanguage, RefreshCaseSelect, RefreshAnimals, StoryBegunAgain>;

}  // namespace events

// The framework's events keep the names of the table.
static_assert(std::string_view(EventName::CLOSEUI) == events::ViewClosed::eventName);
static_assert(std::string_view(EventName::OPENUI) == events::ViewOpened::eventName);
static_assert(std::string_view(EventName::blocktouch) == events::BlockTouch::eventName);
