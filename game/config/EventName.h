#pragma once
// Every event name of the bus. Each value is its own name, except the two coin events, which
// are the gold events: whoever follows gold changes also sees coin changes, and the reverse.
struct EventName {
    static constexpr const char* CLOSEUI = "CLOSEUI";
    static constexpr const char* OPENUI = "OPENUI";
    static constexpr const char* RectangleContains = "RectangleContains";
    static constexpr const char* User_OnChangeUserGold = "User_OnChangeUserGold";
    static constexpr const char* User_OnChangeUserCoin = "User_OnChangeUserGold";
    static constexpr const char* User_OnUserGoldShortage = "User_OnUserGoldShortage";
    static constexpr const char* User_OnUserCoinShortage = "User_OnUserGoldShortage";
    static constexpr const char* RefreshBackGround = "RefreshBackGround";
    static constexpr const char* ADD_ROLE = "ADD_ROLE";
    static constexpr const char* blocktouch = "blocktouch";
    static constexpr const char* ROLE_UPLEVELTIPS = "ROLE_UPLEVELTIPS";
    static constexpr const char* ROLE_UPLEVEL = "ROLE_UPLEVEL";
    static constexpr const char* ROLE_SKULL = "ROLE_SKULL";
    static constexpr const char* OnUpdateChatProgress = "OnUpdateChatProgress";
    static constexpr const char* PLAYER_TALK_REPLY = "PLAYER_TALK_REPLY";
    static constexpr const char* UPDATE_RESTITEM = "UPDATE_RESTITEM";
    static constexpr const char* ROLE_TALK_REPLY = "ROLE_TALK_REPLY";
    static constexpr const char* UPDATE_DIAMOND = "UPDATE_DIAMOND";
    static constexpr const char* UPDATE_FRIEND_TALK_NUM = "UPDATE_FRIEND_TALK_NUM";
    static constexpr const char* GONGYOUQUANRED = "GONGYOUQUANRED";
    static constexpr const char* UPDATE_FRIEND_TALK = "UPDATE_FRIEND_TALK";
    static constexpr const char* DisplayObject = "DisplayObject";
    static constexpr const char* clickGuide = "clickGuide";
    static constexpr const char* BIGMAPRURUSHTASK = "BIGMAPRURUSHTASK";
    static constexpr const char* PalaceTaskDone = "PalaceTaskDone";
    static constexpr const char* PalaceStepDone = "PalaceStepDone";
    static constexpr const char* PalaceStyleBought = "PalaceStyleBought";
    static constexpr const char* GETDIAOXIANGWUJIAN = "GETDIAOXIANGWUJIAN";
    static constexpr const char* PLAYERGOLDANI = "PLAYERGOLDANI";
    static constexpr const char* RefreshHome = "RefreshHome";
    static constexpr const char* RefreshLanguage = "RefreshLanguage";
    static constexpr const char* RefreshCaseSelect = "RefreshCaseSelect";
    static constexpr const char* RefreshAnimals = "RefreshAnimals";
    static constexpr const char* StoryBegunAgain = "StoryBegunAgain";

    // Every distinct name, in table order (the coin names are the gold names, so they are not
    // listed twice); the scenario runner and the lint use it to check names they are given.
    static const char* const* all(int& count);
};
