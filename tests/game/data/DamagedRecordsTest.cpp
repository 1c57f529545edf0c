// Damaged or hostile stored records: what is kept aside, what is repaired, what is logged.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/core/Log.h"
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
