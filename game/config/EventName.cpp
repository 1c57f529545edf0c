/*
 * Exposes a hand-kept array of event names as a pointer plus a count, with no terminating null, so
 * callers must stop at the count.
 */
#include "game/config/EventName.h"

const char* const* EventName::all(int& count) {
    // Static storage keeps the returned pointer valid after the call.
    static const char* const names[] = {
        CLOSEUI, OPENUI, RectangleContains, User_OnChangeUserGold, User_OnUserGoldShortage, RefreshBackGround,
        ADD_ROLE, blocktouch, ROLE_UPLEVELTIPS, ROLE_UPLEVEL, ROLE_SKULL, OnUpdateChatProgress, PLAYER_TALK_REPLY,
        UPDATE_RESTITEM, ROLE_TALK_REPLY, UPDATE_DIAMOND, UPDATE_FRIEND_TALK_NUM, GONGYOUQUANRED, UPDATE_FRIEND_TALK,
        DisplayObject, clickGuide, BIGMAPRURUSHTASK, GETDIAOXIANGWUJIAN, PLAYERGOLDANI, RefreshHome, RefreshLanguage,
        RefreshCaseSelect, RefreshAnimals, StoryBegunAgain,
    };
    count = static_cast<int>(sizeof(names) / sizeof(names[0]));
    return names;
}
