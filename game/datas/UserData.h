#pragma once
// The player record (key "UserData"): currencies, rank, roles and chats, maps, sign-in and
// flags. Every operation that changes it saves the whole record and announces the change.
#include <string>
#include <vector>

#include "framework/base/ILocalData.h"
#include "game/datas/UserRunData.h"

class UserData : public fw::ILocalData<UserRunData> {
public:
    std::string saveKey() const override { return "UserData"; }
    UserRunData CreateData() override;
    void InitData(bool isNew) override;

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
    bool SetVideoRewardMap(int index);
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
    std::vector<int>& GetFriendRole(int sex = 0) { return GetData().FriendArray; }

    // ---- chat operations (the reply rules; defined in game/datas/UserDataChat.cpp) ----
    void SetTalkNextTime(int role_id, std::int64_t second);
    // Records reply `choose` to line `index`; a stale or unknown reply costs and changes nothing.
    void ChatReplyRecord(int role_id, int talk_id, int index, int choose);
    // Delivers every role line that has come due; the main tick calls it once a second.
    void updateTalkRecord();
    void ResetTalkRecord(int role_id, int talk_id);
    void SetTalkRecordHelp(int role_id, int talk_id, int is_help);
    // Circle posts, as far as a won talk publishes them.
    void AddFriendTalk(int RoleId, int talk_id);
    bool GetTrendsCircle() { return GetData().TrendsCircle; }
    bool SetTrendsCircle(bool val);
    // ---- end of chat operations ----
};
