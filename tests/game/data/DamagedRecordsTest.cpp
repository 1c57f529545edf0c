// Damaged or hostile stored records: what is kept aside, what is repaired, what is logged.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "game/datas/LotteryData.h"
#include "game/mgr/UserSaveUtil.h"
#include "tests/game/data/DataFixture.h"

namespace {

class DamagedRecords : public DataFixture {
protected:
    std::string backupKey() const { return "UserData.damaged." + std::to_string(kStartMs / 1000); }
};

}  // namespace

// A number where the record's text belongs is damage, not a first launch: the value is kept
// aside as it was, the log names the copy, and only then does a new record start.
TEST_F(DamagedRecords, ValueThatIsNotTextIsKeptAsideNotOverwritten) {
    ASSERT_TRUE(_store->setInt("UserData", 123456));
    eng::Log::clear();
    UserData u;
    EXPECT_EQ(u.GetData().gold, 40);
    EXPECT_EQ(_store->findInt(backupKey()), 123456);
    EXPECT_TRUE(eng::Log::contains("Save record UserData is damaged (the stored value is not text); kept it as " + backupKey()));
    // The new record takes the key at once: a second start finds no damage and makes no copy.
    EXPECT_TRUE(_store->findString("UserData"));
    eng::Log::clear();
    UserData again;
    EXPECT_EQ(again.GetData().gold, 40);
    EXPECT_FALSE(eng::Log::contains("is damaged"));
}

// Bytes (a BLOB) under a record key, written by another program on the same file.
TEST_F(DamagedRecords, BytesWhereTheTextBelongsAreKeptAsTheyWere) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_store->filePath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings(key, value) VALUES('LotteryData', x'7b00ff')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    const std::string backup = "LotteryData.damaged." + std::to_string(kStartMs / 1000);
    EXPECT_TRUE(_store->hasKey(backup));
    EXPECT_FALSE(_store->findString(backup)) << "kept as bytes, as it was";
}

// A hand-edited record breaking every invariant at once: each is mended, the valid chat lines
// stay, the original is kept aside and one line says what was changed.
TEST_F(DamagedRecords, HostileRecordIsRepairedAndItsOriginalKept) {
    const std::string hostile = R"({"gold":-5,"coinNum":-3,"playerLevel":2,
        "RoleList":[
          {"RoleId":1,"CurTalkId":2,"State":-3,"TalkList":[
             {"TalkId":1,"TalkRecord":[{"Index":0,"Choose":1},{"Index":1,"Choose":0}]},
             {"TalkId":2,"TalkRecord":[]}]},
          {"RoleId":-4,"CurTalkId":1,"TalkList":[]},
          {"RoleId":3,"CurTalkId":9,"TalkList":[{"TalkId":-1,"TalkRecord":[{"Index":0}]}]}],
        "FriendArray":[1,-4],
        "mapData":{"1":{"isEquip":true,"isGet":true},"2":{"isEquip":true,"isGet":true}}})";
    ASSERT_TRUE(_store->setString("UserData", hostile));
    eng::Log::clear();
    UserData u;
    const UserRunData& d = u.GetData();
    EXPECT_EQ(d.gold, 0);
    EXPECT_EQ(d.coinNum, 0);
    EXPECT_EQ(d.playerLevel, 2);
    EXPECT_EQ(u.GetUsingMapData(), "1");
    EXPECT_FALSE(d.mapData.at("2").isEquip);
    EXPECT_TRUE(d.mapData.at("2").isGet) << "an owned map stays owned";
    ASSERT_EQ(d.RoleList.size(), 2u);
    const RoleData& first = d.RoleList[0];
    ASSERT_EQ(first.TalkList.size(), 2u);
    EXPECT_EQ(first.TalkList[0].TalkRecord.size(), 2u) << "valid lines are kept";
    EXPECT_EQ(first.TalkList[1].TalkRecord.size(), 1u);
    const RoleData& third = d.RoleList[1];
    ASSERT_EQ(third.TalkList.size(), 1u);
    EXPECT_EQ(third.CurTalkId, third.TalkList[0].TalkId);
    EXPECT_GT(third.CurTalkId, 0);
    EXPECT_EQ(third.TalkList[0].TalkRecord.size(), 1u);
    EXPECT_EQ(d.FriendArray, std::vector<int>{1});

    EXPECT_EQ(_store->findString(backupKey()), hostile);
    int lines = 0;
    for (const auto& l : eng::Log::lines()) lines += l.find("Save record UserData repaired") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(eng::Log::contains("kept the original as " + backupKey()));
    // Stored repaired: the next start loads it as it is, with no second copy.
    eng::Log::clear();
    UserData again;
    EXPECT_EQ(again.GetData().gold, 0);
    EXPECT_FALSE(eng::Log::contains("repaired"));
}

// A full disk while playing: each failed write is logged, the player is told once, play goes on
// in memory, and the first write that succeeds afterwards stores every record that was left.
TEST_F(DamagedRecords, FullDiskKeepsPlayInMemoryAndTheNextWriteStoresIt) {
    int notices = 0;
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    fw::LocalDataStore::setWriteFailureNotice([&] { ++notices; });
    UserData& u = *save->GetUserData();
    ASSERT_TRUE(_store->capPagesForTest(_store->pageCount()));
    eng::Log::clear();
    // Enough progress that the record no longer fits in the pages the file has.
    for (int i = 0; i < 40000; ++i) u.GetData().FriendArray.push_back(1);
    u.AddGold(7);
    u.AddCoin(2);
    EXPECT_EQ(u.GetGold(), 47) << "play goes on in memory";
    EXPECT_EQ(notices, 1);
    int failed = 0;
    for (const auto& l : eng::Log::lines()) failed += l.find("Save record UserData was not stored") != std::string::npos;
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(fw::LocalDataStore::hasUnsaved());

    ASSERT_TRUE(_store->capPagesForTest(1 << 30));
    save->GetCaseData()->SaveData();  // any record's write that succeeds
    EXPECT_FALSE(fw::LocalDataStore::hasUnsaved());
    UserData stored;
    EXPECT_EQ(stored.GetData().gold, 47);
    EXPECT_EQ(stored.GetData().coinNum, 2);
    EXPECT_EQ(notices, 1);
    fw::LocalDataStore::setWriteFailureNotice(nullptr);
}

// The player hears of a full disk once per failure streak, hears when saving works again, and
// hears of the next streak anew; each change in between tries again.
TEST_F(DamagedRecords, EachFailureStreakIsToldOnceAndItsEndToo) {
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    std::vector<std::string> told;
    fw::LocalDataStore::setWriteFailureNotice([&] { told.push_back("failed"); }, [&] { told.push_back("saved"); });
    UserData& u = *save->GetUserData();
    for (int streak = 0; streak < 2; ++streak) {
        // Progress grows past the pages the file may take.
        for (int i = 0; i < 40000; ++i) u.GetData().RoleList.push_back(RoleData{});
        ASSERT_TRUE(_store->capPagesForTest(_store->pageCount()));
        u.AddGold(1);
        u.AddGold(1);
        save->GetCaseData()->SetIsUnlock(2);  // another record fails in the same streak
        EXPECT_TRUE(fw::LocalDataStore::hasUnsaved());
        ASSERT_TRUE(_store->capPagesForTest(1 << 30));
        u.AddCoin(1);  // the next change stores every record that waited
        EXPECT_FALSE(fw::LocalDataStore::hasUnsaved());
    }
    EXPECT_EQ(told, (std::vector<std::string>{"failed", "saved", "failed", "saved"}));
    UserData stored;
    EXPECT_EQ(stored.GetData().gold, 44);
    EXPECT_EQ(stored.GetData().coinNum, 2);
    fw::LocalDataStore::setWriteFailureNotice(nullptr);
}

// A member of the wrong type or out of its range loads with the default, and a member the record
// does not know is dropped, only once the original is kept byte for byte; the player is told once however many records were changed, and the
// record stored in its place loads the next time as it is.
TEST_F(DamagedRecords, MembersOfTheWrongTypeOrRangeOrUnknownKeepTheOriginalAndAreToldOnce) {
    struct Case {
        const char* what;
        std::string text;
        int gold;  // as loaded
    };
    const Case cases[] = {
        {"gold as a text", R"({"gold":"120","coinNum":5})", 40},
        {"gold 1e300", R"({"gold":1e300,"coinNum":5})", 40},
        {"gold past int", R"({"gold":2147483648,"coinNum":5})", 40},
        {"gold a fraction", R"({"gold":12.5,"coinNum":5})", 40},
        {"gold a 20 MB text", "{\"gold\":\"" + std::string(20u << 20, '9') + "\",\"coinNum\":5}", 40},
        {"a role list that is an object", R"({"gold":7,"coinNum":5,"RoleList":{"RoleId":1}})", 7},
        {"a post's answer as a text", R"({"gold":7,"coinNum":5,"friendData":{"FriendList":[{"RoleId":1,"Talk_id":1,"TalkRecord":{"Choose":"a"}}]}})", 7},
        {"the circle's time as a list", R"({"gold":7,"coinNum":5,"friendData":{"NextTime":[1]}})", 7},
        // Members the record does not know are dropped by the next save: the original goes first.
        {"an unknown member", R"({"gold":7,"coinNum":5,"gems":900})", 7},
        {"an unknown member of a palace entry", R"({"gold":7,"coinNum":5,"finishTaskList":[{"id":1,"isFinish":true,"paid":40}]})", 7},
        {"an unknown member of a post", R"({"gold":7,"coinNum":5,"friendData":{"FriendList":[{"RoleId":1,"Talk_id":1,"TalkRecord":{"Choose":100,"likes":3}}]}})", 7},
        {"an unknown member of a background", R"({"gold":7,"coinNum":5,"mapData":{"15":{"isGet":true,"rent":2}}})", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& k : _store->keys())
            if (k.rfind("UserData", 0) == 0) _store->deleteKey(k);
        ASSERT_TRUE(_store->setString("UserData", c.text));
        int told = 0;
        fw::LocalDataStore::setRepairNotice([&] { ++told; });
        eng::Log::clear();
        {
            UserData u;
            EXPECT_EQ(u.GetData().gold, c.gold);
            EXPECT_EQ(u.GetData().coinNum, 5) << "the members that were sound are kept";
            LotteryData side;  // a second damaged record in the same run
            ASSERT_TRUE(_store->setString("LotteryData", R"({"count":"x"})"));
            side.GetData();
        }
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(_store->findString(backupKey()) == c.text) << "the original was not kept byte for byte";
        EXPECT_TRUE(eng::Log::contains("Save record UserData repaired ("));
        EXPECT_TRUE(eng::Log::contains("kept the original as " + backupKey()));
        for (const auto& l : eng::Log::lines()) EXPECT_LT(l.size(), 4000u) << "a log line carries the damaged value";
        eng::Log::clear();
        UserData again;
        EXPECT_EQ(again.GetData().gold, c.gold);
        EXPECT_FALSE(eng::Log::contains("repaired"));
    }
    fw::LocalDataStore::setRepairNotice(nullptr);
}

// Values of the right type but outside what the game can reach are held to their ranges; the
// markers the game stores (the contact list's separator 100) are data, not damage.
TEST_F(DamagedRecords, ValuesOutOfTheGamesRangesAreRepairedAndItsMarkersKept) {
    std::string posts;
    for (int i = 0; i < 2500; ++i) posts += std::string(i ? "," : "") + R"({"RoleId":1,"Talk_id":)" + std::to_string(i + 1) + "}";
    std::string styles;
    for (int i = 0; i < 5000; ++i) styles += std::string(i ? "," : "") + std::to_string(i % 9);
    const std::string text = R"({"gold":3,"playerLevel":2147483647,
        "finishTaskList":[{"id":-5},{"id":4,"unlockStyle":[)" + styles + R"(]},{"id":4},{"id":6,"selectStyle":99999}],
        "RoleList":[{"RoleId":1,"CurTalkId":1,"TalkList":[{"TalkId":1,"TalkRecord":[{"Index":0,"Choose":-1},{"Index":-3,"Choose":-1}]}]},
                    {"RoleId":-2147483648,"CurTalkId":1}],
        "FriendArray":[1,100,1,-7],
        "recollList":[{"Level":1},{"Level":-1},{"Level":1}],
        "friendData":{"FriendList":[{"RoleId":999999999,"Talk_id":-1},)" + posts + R"(]}})";
    ASSERT_TRUE(_store->setString("UserData", text));
    UserData u;
    const UserRunData& d = u.GetData();
    EXPECT_EQ(d.playerLevel, UserData::kMaxRank);
    ASSERT_EQ(d.finishTaskList.size(), 2u);
    EXPECT_EQ(d.finishTaskList[0].id, 4);
    EXPECT_EQ(d.finishTaskList[0].unlockStyle, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(d.finishTaskList[1].selectStyle, 0);
    ASSERT_EQ(d.RoleList.size(), 1u);
    EXPECT_EQ(d.RoleList[0].TalkList[0].TalkRecord.size(), 1u) << "kept up to the line before the bad one";
    EXPECT_EQ(d.FriendArray, (std::vector<int>{1, 100}));
    ASSERT_EQ(d.recollList.size(), 1u);
    ASSERT_EQ(d.friendData.FriendList.size(), UserData::kMaxPosts);
    EXPECT_EQ(d.friendData.FriendList.back().Talk_id, 2500) << "the newest posts are kept";
    EXPECT_EQ(_store->findString(backupKey()), text);
}

// The side records: counts below 0 or near overflow, a day's online time past a day, case keys
// that name no case.
TEST_F(DamagedRecords, SideRecordsAreHeldToTheirRanges) {
    ASSERT_TRUE(_store->setString("LotteryData", R"({"count":-5,"count2":2147483647})"));
    ASSERT_TRUE(_store->setString("OnlineData", R"({"onlineLevel":-1,"onlineTimeScend":-9223372036854775808})"));
    ASSERT_TRUE(_store->setString("CaseData", R"({"lvRecord":{"1":true,"-1":true,"abc":true,"":true,"03":true,"2":true,"99":true}})"));
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    EXPECT_EQ(save->GetLotteryData()->GetCount(), 0);
    EXPECT_GE(save->GetLotteryData()->GetCount2(), 0);
    EXPECT_LT(save->GetLotteryData()->GetCount2(), 2147483647 - 1000);
    EXPECT_EQ(save->GetOnlineData()->GetData().onlineLevel, 1);
    EXPECT_EQ(save->GetOnlineData()->GetData().onlineTimeScend, 0);
    const auto& cases = save->GetCaseData()->GetData().lvRecord;
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_TRUE(save->GetCaseData()->GetIsUnlock(1));
    EXPECT_TRUE(save->GetCaseData()->GetIsUnlock(2));
    const std::string at = ".damaged." + std::to_string(kStartMs / 1000);
    EXPECT_EQ(_store->findString("LotteryData" + at), R"({"count":-5,"count2":2147483647})");
    EXPECT_TRUE(_store->findString("OnlineData" + at));
    EXPECT_TRUE(_store->findString("CaseData" + at));
}
