/*
 * Fixes the JSON form in which records are stored and the rules for reading it back. Writing
 * follows the order of declaration. Reading is lenient inside a record: a missing member keeps its
 * default, an unknown one is skipped, and one of the wrong type keeps its default and adds a note.
 * It is strict about the whole: text that is not a valid JSON object is refused and the record
 * stays as it was.
 */
#include <gtest/gtest.h>

#include "framework/records/RecordFields.h"
#include "game/datas/UserRunData.h"
#include "game/excel/GameData.h"

TEST(RecordMapper, WritesMembersInDeclarationOrder) {
    UserRunData d;
    // "3" goes in before "1" so that the order of adding differs from the sorted order.
    d.mapData["3"] = MapData{true, 0, true};
    d.mapData["1"] = MapData{false, 0, true};
    rec::Json j = rec::toJson(d);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    // The whole list is compared, so adding, renaming or moving a member of UserRunData has to be
    // matched here.
    const std::vector<std::string> expected = {"gold", "coinNum", "playerLevel", "IsFollowDouyin", "isGetSideBoard",
                                               "finishTaskList", "RoleList", "FriendArray", "recollList", "loginDate",
                                               "mapData", "signData", "friendData", "TrendsCircle", "ShangciAward",
                                               "videoRewardMap", "isPlayStory", "rewardDuck", "rewardLion", "wheelPaid",
                                               "choices", "endings"};
    EXPECT_EQ(keys, expected);
    // Map keys keep the order they were added in, not sorted.
    EXPECT_EQ(j["mapData"].begin().key(), "3");
    EXPECT_EQ(j["loginDate"], "01/01/0001 00:00:00");
    EXPECT_TRUE(j["friendData"]["FriendList"].is_array());
}

TEST(RecordMapper, RoundTripKeepsEveryValue) {
    UserRunData d;
    d.gold = 7;
    d.loginDate = {2024, 3, 7, 18, 5, 9};
    RoleData r;
    r.RoleId = 2;
    // This value is far above 2147483647, so it comes back whole only if the member is held and
    // read in 64 bits.
    r.NextTime = 1700000000123LL;
    r.TalkList.push_back(TalkListData{});
    r.TalkList[0].TalkRecord.push_back(TalkRecordData{0, -1, "09:30", "0", 0, 0, false});
    d.RoleList.push_back(r);
    d.signData["2"] = true;
    FriendTalk ft;
    ft.RoleId = 1;
    ft.TalkRecord = TalkRecord{1, 2, 3, 4, true};
    // One post has a TalkRecord and the other has none: absence must survive the trip and not turn
    // into a record of default values.
    d.friendData.FriendList = {ft, FriendTalk{}};
    d.videoRewardMap = {true, false};

    std::string text = rec::writeText(d);
    // Dates are written month first and padded with zeros, so 7 March becomes 03/07.
    EXPECT_NE(text.find("\"loginDate\":\"03/07/2024 18:05:09\""), std::string::npos);
    UserRunData back;
    rec::Notes notes;
    ASSERT_TRUE(rec::readText(text, back, notes));
    EXPECT_TRUE(notes.empty());
    // Comparing the texts covers all members at once, but a member dropped in reading shows only
    // if it was given a value other than its default above.
    EXPECT_EQ(rec::writeText(back), text);
    EXPECT_EQ(back.RoleList.at(0).NextTime, 1700000000123LL);
    ASSERT_TRUE(back.friendData.FriendList.at(0).TalkRecord.has_value());
    EXPECT_TRUE(back.friendData.FriendList[0].TalkRecord->give_me);
    EXPECT_FALSE(back.friendData.FriendList.at(1).TalkRecord.has_value());
}

TEST(RecordMapper, OlderShapeLoadsWithDefaultsAndSkipsUnknownMembers) {
    // Written before rewardLion and rewardDuck existed, with a member this build does not know.
    const std::string stored = R"({"gold":12,"coinNum":3,"playerLevel":2,"oldCounter":99,
        "RoleList":[{"RoleId":1,"CurTalkId":1,"State":-2,"TalkList":[{"TalkId":1,"TalkRecord":[{"Index":0,"Choose":-1}]}],"Extra":{}}],
        "signData":{"1":true},"loginDate":"12/31/2023 23:59:58"})";
    UserRunData d;
    rec::Notes notes;
    ASSERT_TRUE(rec::readText(stored, d, notes));
    // Neither missing nor unknown members leave a note, so empty notes do not prove that the
    // stored text held nothing else.
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(d.gold, 12);
    EXPECT_EQ(d.playerLevel, 2);
    EXPECT_FALSE(d.rewardLion);
    EXPECT_FALSE(d.rewardDuck);
    EXPECT_EQ(d.videoRewardMap, (std::array<bool, 2>{false, false}));
    ASSERT_EQ(d.RoleList.size(), 1u);
    EXPECT_EQ(d.RoleList[0].TalkList.at(0).TalkRecord.at(0).Choose, -1);
    EXPECT_EQ(d.loginDate, (rec::RecordDateTime{2023, 12, 31, 23, 59, 58}));
    EXPECT_TRUE(d.signData.at("1"));
}

TEST(RecordMapper, MistypedMembersKeepDefaultsWithANote) {
    struct Case { const char* text; const char* member; };
    const Case cases[] = {
        {R"({"gold":"lots"})", "$.gold"},
        {R"({"gold":1.5})", "$.gold"},
        {R"({"gold":99999999999})", "$.gold"},
        {R"({"isPlayStory":1})", "$.isPlayStory"},
        {R"({"loginDate":"2024-03-07"})", "$.loginDate"},
        {R"({"RoleList":{}})", "$.RoleList"},
        {R"({"mapData":{"1":{"isGet":"yes"}}})", "$.mapData.1.isGet"},
    };
    // Each bad member must give exactly one note that begins with its path from the root $, where
    // a map key is a step like any other, as in $.mapData.1.isGet. Numbers are neither rounded nor
    // cut to fit: 1.5 and 99999999999 both leave gold at its default of 40.
    for (const auto& c : cases) {
        UserRunData d;
        rec::Notes notes;
        ASSERT_TRUE(rec::readText(c.text, d, notes)) << c.text;
        ASSERT_EQ(notes.size(), 1u) << c.text;
        EXPECT_EQ(notes[0].rfind(c.member, 0), 0u) << notes[0];
        EXPECT_EQ(d.gold, 40) << c.text;
        EXPECT_FALSE(d.isPlayStory);
    }
}

TEST(RecordMapper, TextThatIsNotARecordIsRefused) {
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", "{\"gold\":1,}"}) {
        UserRunData d;
        // 5 is not the default of 40, so a record that was reset on failure would be noticed as
        // well as one that was partly filled.
        d.gold = 5;
        rec::Notes notes;
        std::string err;
        EXPECT_FALSE(rec::readText(bad, d, notes, &err)) << bad;
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(d.gold, 5) << "the record is left alone";
    }
}

TEST(RecordMapper, ContentLineWithoutRepliesNeedsNone) {
    GameData g;
    rec::Notes notes;
    // The line has no choose_list member at all, and it loads with an empty list that callers can
    // loop over like any other.
    ASSERT_TRUE(rec::readText(R"({"RoleCfgData":[{"id":"3","role_talk_list":[{"talk_id":1,"talk_list":[{"talk":"表情"}]}]}]})", g, notes));
    ASSERT_EQ(g.RoleCfgData.size(), 1u);
    const auto& line = g.RoleCfgData[0].role_talk_list.at(0).talk_list.at(0);
    EXPECT_EQ(line.talk, "表情");
    EXPECT_TRUE(line.choose_list.empty());
}
