// The story's routes on the player record: beginning again after an ending, and the talks a
// character's card can open again.
#include "game/config/Config.h"
#include "game/config/Events.h"
#include "game/datas/StoryRules.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"

bool UserData::BeginStoryAgain() {
    if (GetData().endings.empty()) return false;
    return operation([&] {
        UserRunData& d = GetData();
        // The background in use stays in use: the first role's creation equips the first one.
        const std::string inUse = GetUsingMapData();
        d.RoleList.clear();
        d.FriendArray.clear();
        d.friendData = FriendData{};
        d.TrendsCircle = false;
        d.choices.clear();
        d.playerLevel = 1;
        CreateRoleById(Config::FirstRole[0], 1);
        for (auto& [key, map] : d.mapData) map.isEquip = map.isGet && key == inUse;
        SaveData();
        send(events::StoryBegunAgain{static_cast<int>(d.endings.size())});
        return true;
    });
}

std::vector<int> UserData::FinishedTalks(int role_id) {
    std::vector<int> done;
    RoleData* role = GetCharaById(role_id);
    if (!role) return done;
    // A won talk keeps its best score: it is over, whatever the role says next.
    for (const TalkListData& t : role->TalkList)
        if (t.MaxLover > 0 && !t.TalkRecord.empty()) done.push_back(t.TalkId);
    return done;
}

const std::string& UserData::LineText(const TalkList& line) { return story::lineText(line, GetData()); }

void UserData::CatchUpStory() {
    DataMgr* cfg = DataMgr::Instance();
    if (!cfg || !cfg->isLoaded()) return;
    operation([&] {
        bool started = false;
        // Only a role whose current talk is won moves on: a talk in progress is left alone.
        for (std::size_t i = 0; i < GetData().RoleList.size(); ++i) {
            const RoleData& role = GetData().RoleList[i];
            const TalkListData* current = GetTalkById(role.RoleId, role.CurTalkId);
            const TalkContent* won = cfg->getRoleTalkById(role.RoleId, role.CurTalkId);
            if (!current || !won || current->MaxLover <= 0) continue;
            const TalkBranch next = story::nextTalk(*won, GetData());
            if (next.goto_role < 1 || next.goto_talkid < 1 || GetTalkById(next.goto_role, next.goto_talkid)) continue;
            const RoleData* target = GetCharaById(next.goto_role);
            const TalkListData* targetTalk = target ? GetTalkById(target->RoleId, target->CurTalkId) : nullptr;
            // The next talk's role must be free: nothing in progress (its current talk won, or none).
            if (!target || !cfg->getRoleTalkById(next.goto_role, next.goto_talkid) ||
                (target->RoleId != role.RoleId && targetTalk && targetTalk->MaxLover <= 0))
                continue;
            CreateTalkById(next.goto_role, next.goto_talkid);
            started = true;
        }
        if (started) SaveData();
    });
}
