#pragma once
// The player record (key "UserData"): currencies, rank, roles and chats, maps, sign-in and
// flags. Every operation that changes it saves the whole record once and then announces the
// change (game/config/Events.h); screens change it only through these operations.
#include <string>
#include <vector>

#include "framework/records/ILocalData.h"
#include "framework/events/ObserverMgr.h"
#include "game/datas/LotteryDataRunData.h"
#include "game/datas/PalaceRules.h"
#include "game/datas/UserRunData.h"
#include "game/excel/MapTaskData.h"

struct TalkContent;
struct TalkList;

class UserData : public fw::ILocalData<UserRunData> {
public:
    std::string saveKey() const override { return "UserData"; }
    UserRunData CreateData() override;
    void InitData(bool isNew) override;
    // Keeps the record's invariants on load (game/datas/UserDataRepair.cpp).
    void Repair(UserRunData& d, std::vector<std::string>& fixes) override;
    // Sane sizes a stored record is held to (far above what play reaches): the highest rank
    // without a title table, the styles of one palace task, the circle posts kept, and the
    // length of a style's name.
    static constexpr int kMaxRank = 1000, kMaxStyles = 64;
    static constexpr std::size_t kMaxPosts = 2000, kMaxNameBytes = 256, kMaxChoices = 1000;

    // Economy.
    int GetGold() { return GetData().gold; }
    int GetCoin() { return GetData().coinNum; }
    void AddGold(int totalAwardNum);
    bool SubGold(int subGold);
    bool ConsumeGold(int num);
    void AddCoin(int totalAwardNum);
    bool SubCoin(int subGold);

    // Rank.
    void SetLevel(int level);
    int GetRoleLevel() { return GetData().playerLevel; }
    void AddToRememberData(int level);
    std::vector<RecollList>& GetPlayRecollectionData() { return GetData().recollList; }

    // Day count from the first launch (1 on that day). A device date before it counts as day 1.
    int CalculateLoginDays();

    // Sign-in, advertisement maps and flags.
    bool GetSignData(int key);
    void SetSignData(int key);
    bool GetVideoRewardMap(int index);
    bool SetVideoRewardMap(int index);  // does not save: ClaimVideoRewardMap does
    // The advertisement background `index` was claimed: marked, owned and equipped, one save.
    void ClaimVideoRewardMap(int index, int map);
    bool GetIsPlayStory() { return GetData().isPlayStory; }
    bool SetIsPlayStory(bool val);
    int GetShangciAward() { return GetData().ShangciAward; }
    int SetShangciAward(int value);
    bool GetRewardDuck() { return GetData().rewardDuck; }
    bool SetRewardDuck(bool val);
    bool GetRewardLion() { return GetData().rewardLion; }
    bool SetRewardLion(bool val);
    bool GetIsFollowDouyin() { return GetData().IsFollowDouyin; }
    void SetIsFollowDouyin(bool IsFollow);
    bool GetIsGetSideBoard() { return GetData().isGetSideBoard; }
    void SetIsGetSideBoard(bool val);

    // Maps.
    MapData GetMapData(int id);
    void SetMapData(int id, bool isGet, bool isEqup);
    std::string GetUsingMapData();

    // Roles and talks (the creation rules; the reply rules build on these).
    RoleData* CreateRoleById(int role_id, int talk_id);
    TalkListData* CreateTalkById(int role_id, int talk_id);
    RoleData* GetCharaById(int role_id);
    std::vector<RoleData>& GetRoleList() { return GetData().RoleList; }
    TalkListData* GetTalkById(int role_id, int talk_id);
    TalkRecordData* GetRoleLastTalk(int role_id, int talk_id);
    void SetRoleState(int role_id, int state);
    int GetRoleStateNum(int state, int sex = 0);
    void AddFriendRole(int role_id);
    // The profile card's flags. A like pays `gold` once: false (nothing changed) when the role
    // is unknown or already liked.
    bool LikeRole(int role_id, int gold);
    void ShowRoleInfo(int role_id);
    void UnlockRoleSound(int role_id);
    std::vector<int>& GetFriendRole(int sex = 0) { return GetData().FriendArray; }

    // ---- chat operations (the reply rules; defined in game/datas/UserDataChat.cpp) ----
    void SetTalkNextTime(int role_id, std::int64_t second);
    // Records reply `choose` to line `index`; a stale or unknown reply costs and changes nothing.
    // Announces the reply with its outcome (events::PlayerTalkReply) after the one save.
    void ChatReplyRecord(int role_id, int talk_id, int index, int choose);
    // Delivers every role line that has come due; the main tick calls it once a second. A line
    // that arrives in the open chat counts as shown there (see OpenChat).
    void updateTalkRecord();
    // The chat screen of a role's talk opened, or closed. Lines that need no reply move on only
    // while their chat is open: opening shows the talk's newest line, and each line that arrives
    // while it is open is shown at once (the role waits for the player, or types on).
    void OpenChat(int role_id, int talk_id);
    void CloseChat(int role_id, int talk_id);
    // The hurry button tapped while it showed `shownPrice` (chat::hurryPrice of the wait then
    // left; defined in game/datas/UserDataHurry.cpp): pays that price and the role's next line
    // comes now. False, and nothing changed, when the gold is short or the price is below what
    // the wait still asks.
    bool HurryChat(int role_id, int talk_id, int shownPrice);
    // The second-chance advertisement was watched: the role's next line comes now.
    void UseSecondChance(int role_id, int talk_id);
    void ResetTalkRecord(int role_id, int talk_id);
    void SetTalkRecordHelp(int role_id, int talk_id, int is_help);
    // ---- end of chat operations ----

    // ---- the story's routes (game/datas/UserDataStory.cpp) ----
    // The player began the story again after an ending: the characters, talks, circle posts,
    // answers and rank start over from the first talk; gold, coins, the palace, the backgrounds,
    // the rank dates and the endings reached stay. False (nothing changed) before any ending.
    // One save, then events::StoryBegunAgain.
    bool BeginStoryAgain();
    const std::vector<int>& GetEndingsReached() { return GetData().endings; }
    // A record from before the story's routes (or a won talk whose next talk was lost) starts the
    // talk its route leads to now: a story finished on the single line goes on to its ending.
    // One save when anything started; called on load.
    void CatchUpStory();
    // The words a line says to this player (story::lineText on this record).
    const std::string& LineText(const TalkList& line);
    // The role's finished talks, oldest first: the ones its card offers to read again.
    std::vector<int> FinishedTalks(int role_id);
    // ---- end of the story's routes ----

    // ---- circle posts (defined in game/datas/UserDataCircle.cpp) ----
    // Publishes the post of a won talk once: a second call for the same talk changes nothing.
    void AddFriendTalk(int RoleId, int talk_id);
    std::vector<FriendTalk>& GetFriendTalkList() { return GetData().friendData.FriendList; }
    // Null when index is not a post of the list.
    FriendTalk* GetFriendTalkByIndex(int index);
    // The player likes post `index`, paid rewards::kPostGold, at most once: false (nothing
    // changed) for a second like or no such post. One save, then events::UpdateFriendTalk.
    bool FriendLikeRecord(int index);
    // The player answers post `index` with answer `choose`, paid as a like, once; false (nothing
    // changed) for later answers, no such post or no such answer.
    bool FriendReplayRecord(int index, int choose);
    FriendData& GetFriendData() { return GetData().friendData; }
    int GetFriendTalkNum() { return GetData().friendData.TalkNum; }
    // Sets the unread-post counter; announces and saves only when it changes.
    void SetFriendTalkNum(int num);
    bool GetTrendsCircle() { return GetData().TrendsCircle; }
    bool SetTrendsCircle(bool val);
    // ---- end of circle posts ----

    // ---- prize wheels (defined in game/datas/UserDataWheels.cpp) ----
    // The number of the last wheel prize paid into this record (LotteryOwed::seq).
    int GetWheelPaid() { return GetData().wheelPaid; }
    // Pays the lottery record's owed prize once, in one save: its gold, coins, background
    // (owned and equipped) or animal. False, and nothing changed, when that prize (its number)
    // was the last one paid. Announces nothing: the wheel shows the prize when it comes to rest.
    bool PayWheelPrize(const LotteryOwed& owed);
    // ---- end of prize wheels ----

    // ---- palace task operations (defined in game/datas/UserDataTasks.cpp) ----
    // The first record of the task, or null.
    TaskRunData* GetTaskDataFormList(int taskID);
    std::vector<TaskRunData>& GetTaskCompletedList() { return GetData().finishTaskList; }
    // Records the task done (a new record) or its chosen style (an existing record, style
    // index above 0 only). Saves.
    void SetFinishTaskList(int taskID, int styleID, const std::string& styleName);
    // Unlocks a style of an existing record. Saves unless it was unlocked already.
    void SetFinishTaskLock(int taskID, int styleID);
    void SetFinishTaskState(int taskID);
    // Drops the task's records; does not save.
    void DeleteTaskDataFormList(int taskID);
    // A colour style was confirmed (paid by video): the task is done, the style is the chosen
    // one, whatever its index, and unlocked. One save.
    void ConfirmTaskStyle(int taskID, int styleID, const std::string& styleName);
    // ---- end of palace task operations ----

    // ---- palace player actions (game/datas/UserDataTasks.cpp) ----
    // Each pays and records in one operation (one save) and announces after it: the scene only
    // animates what is stored, so closing it or ending the game mid-animation loses nothing.
    enum class PalaceBuy { Bought, NoCoins, AlreadyDone, NotForSale, NotOpenYet };
    // A rubbish or furniture task bought from the list: its coins taken and the task recorded
    // done, then events::PalaceTaskDone. Short of coins (or done already) changes nothing.
    PalaceBuy BuyPalaceTask(const MapTaskData& task);
    // A style still locked, bought for `price` (palace::kStyleForCoins or kStyleForGold): the
    // price taken, the style unlocked and chosen, one save, then PalaceStyleBought. False, with
    // nothing changed, when the style is unlocked already or the price is not there.
    bool BuyLockedStyle(int taskID, int styleID, const std::string& styleName, palace::StylePrice price);
    // A story step runs: recorded done with its reward (coins and gold) paid, then
    // events::PalaceStepDone. A step already recorded changes and pays nothing (false).
    bool RunPalaceStoryStep(const MapTaskData& step);
    // A style already unlocked chosen again for `price` coins: paid, chosen and recorded done.
    // False (nothing changed) when short of coins. The style the piece wears already is free.
    bool BuyTaskStyle(int taskID, int styleID, const std::string& styleName, int price);
    // ---- end of palace player actions ----

private:
    // Sends the event once the operation's save is done (at once outside an operation).
    template <class P>
    void send(const P& payload) {
        announce([payload] {
            if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(payload);
        });
    }
    // The winning steps of a talk: the next talk or role, the circle post, the rank.
    void winTalk(int role_id, int talk_id, const TalkContent& won);
    // The open chat's newest line is shown: the role waits for the player, or types on.
    void showNewestLine(int role_id, bool arrived);

    // The chat screen now open, if any (not stored: a chat opens anew each run).
    struct OpenTalk {
        int roleId = 0;
        int talkId = 0;
        bool hurried = false;  // a wait was skipped in this screen: lines that need no reply come at once
    } _openChat;
};
