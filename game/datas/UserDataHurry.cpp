// The hurry button on the player record: the player pays what the button showed and the role's
// next line comes now, in one operation with one save.
#include "framework/time/TimeUtils.h"
#include "game/datas/ChatRules.h"
#include "game/datas/UserData.h"

bool UserData::HurryChat(int role_id, int talk_id, int shownPrice) {
    return operation([&] {
        RoleData* role = GetCharaById(role_id);
        if (!role) return false;
        // The price only falls as the wait runs down, so a price the button showed a moment ago
        // is never below the rule's; a lower one is stale or made up and buys nothing.
        const std::int64_t left = role->NextTime - fw::TimeUtils::GetTimeBySecond();
        if (shownPrice < chat::hurryPrice(left)) return false;
        if (!ConsumeGold(shownPrice)) return false;
        role->NextTime = 0;
        if (_openChat.roleId == role_id && _openChat.talkId == talk_id) _openChat.hurried = true;
        SaveData();
        return true;
    });
}
