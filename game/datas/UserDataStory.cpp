// The story's routes on the player record: beginning again after an ending, and the talks a
// character's card can open again.
#include "game/config/Config.h"
#include "game/config/Events.h"
#include "game/datas/StoryRules.h"
#include "game/datas/UserData.h"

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
