/*
 * Checks what the saved player records hold at each stage of their life: first launch, reload,
 * damaged or older text, day changes and grouped changes. Most tests change a record object, then
 * build a second one or read the store directly, so that a value which never left memory cannot
 * pass. Times come from a fixed clock, which a test moves before it builds the next object to
 * stand for a later start. Sent events are gathered as text in the fixture's shared list, which is
 * cleared between steps so that each comparison sees one step's events in order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/events/Listener.h"
#include "game/config/Events.h"
#include "game/config/RoleState.h"
#include "game/mgr/UserSaveUtil.h"
#include "tests/game/data/DataFixture.h"

namespace {

class SaveRecords : public DataFixture {};

}  // namespace

TEST_F(SaveRecords, FirstLaunchCreatesTheStartingRecord) {
    // The watch has to be in place before InitSaveLocalData, because the first role is announced
    // while the record is being created.
    watch<events::AddRole>([](const auto& e) { return std::to_string(e.roleId); });
    UserSaveUtil* save = UserSaveUtil::Create();
    ASSERT_TRUE(save->InitSaveLocalData());
    UserData& u = *save->GetUserData();
    const UserRunData& d = u.GetData();
    EXPECT_EQ(d.gold, 40);
    EXPECT_EQ(d.coinNum, 0);
    EXPECT_EQ(d.playerLevel, 1);
    ASSERT_EQ(d.RoleList.size(), 1u);
    const RoleData& r = d.RoleList[0];
    EXPECT_EQ(r.RoleId, 1);
    EXPECT_EQ(r.State, RoleState::Wait_to_replay);
    EXPECT_EQ(r.CurTalkId, 1);
    ASSERT_EQ(r.TalkList.size(), 1u);
    ASSERT_EQ(r.TalkList[0].TalkRecord.size(), 1u);
    EXPECT_EQ(r.TalkList[0].TalkRecord[0].Index, 0);
    EXPECT_EQ(r.TalkList[0].TalkRecord[0].Choose, -1);
    EXPECT_EQ(r.TalkList[0].TalkRecord[0].RoleTime, "18:00");  // local UTC+8
    EXPECT_EQ(r.TalkList[0].TalkRecord[0].PlayerTime, "0");
    EXPECT_EQ(r.UpdateTime, kStartMs / 1000);
    ASSERT_EQ(d.recollList.size(), 1u);
    EXPECT_EQ(d.recollList[0].Level, 1);
    // The trailing space is part of the stored text. The wheel's date further down has none, so
    // the two formats are not interchangeable.
    EXPECT_EQ(d.recollList[0].UpdateTime, "2024-03-07 ");
    EXPECT_EQ(u.GetUsingMapData(), "1");
    EXPECT_TRUE(u.GetMapData(1).isGet);
    EXPECT_EQ(d.loginDate, (rec::RecordDateTime{2024, 3, 7, 18, 0, 0}));
    EXPECT_EQ(events, std::vector<std::string>{"ADD_ROLE:1"});

    // Stored at once, and a second launch reads it back instead of creating anew.
    ASSERT_TRUE(fw::CacheUtils::getData("UserData").has_value());
    // A separate object has nothing in memory and must load from the store. Comparing the written
    // text of both records covers every field that is written, without naming each one.
    UserData again;
    EXPECT_EQ(again.GetData().RoleList.size(), 1u);
    EXPECT_EQ(rec::writeText(again.GetData()), rec::writeText(d));

    EXPECT_TRUE(save->GetCaseData()->GetIsUnlock(1));
    EXPECT_FALSE(save->GetCaseData()->GetIsUnlock(2));
    EXPECT_EQ(save->GetOnlineData()->GetOnlineLevel(), 1);
    EXPECT_EQ(save->GetLotteryData()->GetData().lastSpinDateString, "2024-03-07");
}

TEST_F(SaveRecords, DamagedStoredRecordIsKeptUnderABackupKey) {
    const std::string damaged = "{\"gold\": 999, \"RoleList\": [";  // cut off mid-write
    ASSERT_TRUE(fw::CacheUtils::saveData("UserData", damaged));
    // Emptying the log first ties the later check for the backup key to this load alone.
    eng::Log::clear();
    UserData u;
    EXPECT_EQ(u.GetData().gold, 40) << "a new record starts";
    EXPECT_EQ(u.GetData().RoleList.size(), 1u);
    // The key ends in the clock's whole seconds. The clock stands still here, so the second
    // damaged text below wants the same key and has to take the suffix ".2"; without it the first
    // backup would be overwritten.
    const std::string backupKey = "UserData.damaged." + std::to_string(kStartMs / 1000);
    ASSERT_EQ(fw::CacheUtils::getData(backupKey).value_or(""), damaged);
    EXPECT_TRUE(eng::Log::contains(backupKey));
    // The new record replaced the damaged one under the main key.
    UserData again;
    EXPECT_EQ(again.GetData().gold, 40);

    // A second damaged text in the same second gets its own backup key.
    ASSERT_TRUE(fw::CacheUtils::saveData("UserData", "not json"));
    UserData third;
    // Called only so that the record is loaded, and the damaged text set aside, before the keys
    // are checked.
    third.GetData();
    EXPECT_EQ(fw::CacheUtils::getData(backupKey + ".2").value_or(""), "not json");
    EXPECT_EQ(fw::CacheUtils::getData(backupKey).value_or(""), damaged);
}

TEST_F(SaveRecords, OlderStoredRecordLoadsAndIsNotNew) {
    // This text has a field the record does not know ("legacy") and lacks others such as
    // rewardLion. Neither counts as damage: the unknown one is passed over and the absent one
    // reads as false.
    ASSERT_TRUE(fw::CacheUtils::saveData("UserData", R"({"gold":3,"playerLevel":4,"legacy":true,"RoleList":[{"RoleId":2}]})"));
    UserData u;
    EXPECT_EQ(u.GetData().gold, 3);
    EXPECT_EQ(u.GetData().playerLevel, 4);
    EXPECT_FALSE(u.GetData().rewardLion);
    ASSERT_EQ(u.GetData().RoleList.size(), 1u) << "InitData(false) creates no first role";
    EXPECT_EQ(u.GetData().RoleList[0].RoleId, 2);
}

TEST_F(SaveRecords, GoldAndCoinOperations) {
    UserData u;
    u.GetData();
    watchEconomy();

    // Setting the field directly sends no event, so the expected list holds only what SubGold
    // sends. A cost equal to the balance is accepted (10 - 10 = 0). With 9 in hand the cost of 10
    // is refused, the balance stays, and the shortage event carries the full cost of 10, not the
    // missing 1.
    u.GetData().gold = 10;
    EXPECT_TRUE(u.SubGold(10));
    EXPECT_EQ(u.GetGold(), 0);
    u.GetData().gold = 9;
    EXPECT_FALSE(u.SubGold(10));
    EXPECT_EQ(u.GetGold(), 9);
    EXPECT_EQ(events, (std::vector<std::string>{"User_OnChangeUserGold:false,10", "User_OnUserGoldShortage:10"}));

    events.clear();
    u.GetData().gold = 0;
    // Unlike SubGold, a refused ConsumeGold is silent. When it succeeds it sends the new balance
    // first (5 - 2 = 3) and then the amount spent.
    EXPECT_FALSE(u.ConsumeGold(1));
    EXPECT_TRUE(events.empty());
    u.GetData().gold = 5;
    EXPECT_TRUE(u.ConsumeGold(2));
    EXPECT_EQ(events, (std::vector<std::string>{"UPDATE_DIAMOND:3", "User_OnChangeUserGold:false,2"}));

    events.clear();
    u.AddCoin(50);
    EXPECT_FALSE(u.SubCoin(60));
    EXPECT_TRUE(u.SubCoin(50));
    // The coin events carry the gold events' names.
    EXPECT_EQ(events, (std::vector<std::string>{"User_OnChangeUserGold:true,50", "User_OnUserGoldShortage:60",
                                                "User_OnChangeUserGold:false,50"}));
    UserData stored;
    EXPECT_EQ(stored.GetData().gold, 3);
    EXPECT_EQ(stored.GetData().coinNum, 0);
}

TEST_F(SaveRecords, FlagsSignInAndMaps) {
    UserData u;
    // Signing the same day twice must leave one entry, so the call can be repeated without harm.
    u.SetSignData(3);
    u.SetSignData(3);
    EXPECT_EQ(u.GetData().signData.size(), 1u);
    EXPECT_TRUE(u.GetSignData(3));
    EXPECT_FALSE(u.GetSignData(4));
    EXPECT_FALSE(u.SetVideoRewardMap(2));
    EXPECT_TRUE(u.SetVideoRewardMap(1));
    EXPECT_TRUE(u.GetVideoRewardMap(1));
    EXPECT_FALSE(u.GetVideoRewardMap(0));

    // The second argument is ownership and the third is use. At most one map is in use, so
    // equipping 12 has to take the mark off map 1, and the rank change below takes it off 12 in
    // turn.
    u.SetMapData(12, true, false);  // bought, not equipped
    EXPECT_EQ(u.GetUsingMapData(), "1");
    u.SetMapData(12, true, true);
    EXPECT_EQ(u.GetUsingMapData(), "12");
    EXPECT_FALSE(u.GetMapData(1).isEquip);
    u.SetLevel(5);  // a new rank equips its own map
    EXPECT_EQ(u.GetUsingMapData(), "5");
    EXPECT_FALSE(u.GetMapData(12).isEquip);
    EXPECT_FALSE(u.GetMapData(7).isGet) << "an unknown map reads as not owned";
}

TEST_F(SaveRecords, LoginDaysCountCalendarDaysAndClockSetBackIsDayOne) {
    UserData u;
    u.GetData();
    // The login day itself counts as day one, so the result is the difference in dates plus one.
    EXPECT_EQ(u.CalculateLoginDays(), 1);
    // 00:01 local on the next day (UTC+8).
    _clock->set(kStartMs + (6 * 3600 + 60) * 1000LL);
    EXPECT_EQ(u.CalculateLoginDays(), 2);
    // Three days before the login date would give -3 + 1 = -2; the count is held at 1.
    _clock->set(kStartMs - 3 * 86400 * 1000LL);
    EXPECT_EQ(u.CalculateLoginDays(), 1);
}

TEST_F(SaveRecords, SideRecordStartUpRules) {
    {
        // Each block's objects end with it, so the next block's objects must take their state from
        // the store, as a new start would.
        LotteryData l;
        l.AddCount();
        l.AddCount();
        l.AddCount2();
        l.SetLotteryReward(1, true);
        OnlineData o;
        o.SetOnlineLevel(4);
        o.SetOnlineTimeScend(30);
        CaseData c;
        c.SetIsUnlock(3);
        c.SetIsUnlock(3);
        // Two entries are case 1, open from the start, and case 3, which is added once although it
        // was unlocked twice.
        EXPECT_EQ(c.GetData().lvRecord.size(), 2u);
    }
    {  // same day: nothing resets
        LotteryData l;
        EXPECT_EQ(l.GetCount(), 2);
        OnlineData o;
        EXPECT_EQ(o.GetOnlineLevel(), 4);
    }
    _clock->set(kStartMs + 86400 * 1000LL);
    {  // next day: the first wheel's count and the online steps start again
        // The reset is selective: the first wheel's count goes from 2 to 0, while the second
        // wheel's count, the claimed reward and the online seconds carry over.
        LotteryData l;
        EXPECT_EQ(l.GetCount(), 0);
        EXPECT_EQ(l.GetCount2(), 1);
        EXPECT_TRUE(l.GetLotteryReward(1));
        OnlineData o;
        EXPECT_EQ(o.GetOnlineLevel(), 1);
        EXPECT_EQ(o.GetOnlineTimeScend(), 30);
        EXPECT_EQ(o.GetData().loginDate, "2024-03-08 ");
    }
    // With a date that cannot be read, no change of day can be established, so the count of 5 must
    // not be cleared.
    ASSERT_TRUE(fw::CacheUtils::saveData("LotteryData", R"({"count":5,"lastSpinDateString":"someday"})"));
    LotteryData bad;
    EXPECT_EQ(bad.GetCount(), 5) << "an unreadable date leaves the count";
}

TEST_F(SaveRecords, TipsRecordOnlyForLevelsOneToFive) {
    UserSaveUtil* save = UserSaveUtil::Create();
    // SetTipsRecord and GetTipsRecord take no level; both work on caseLv, so it must be set before
    // either call. At 6 the set has no effect, and the mark made for level 3 does not show
    // through.
    save->caseLv = 3;
    EXPECT_FALSE(save->GetTipsRecord());
    save->SetTipsRecord();
    EXPECT_TRUE(save->GetTipsRecord());
    save->caseLv = 6;
    save->SetTipsRecord();
    EXPECT_FALSE(save->GetTipsRecord());
}

// Several changes inside one operation reach the store once, when it ends, and in their final
// state; nested operations save at the outermost end; announcements go out after that save.
// A body that throws still stores what it changed, and an announcement that throws passes out
// of the operation as from a direct send (no destructor runs it).
TEST_F(SaveRecords, ChangesInAnOperationAreStoredOnceAtItsEnd) {
    UserData u;
    u.GetData().gold = 10;
    ASSERT_TRUE(u.SaveData());
    // Reads the store itself, since asking u would show the changed value before it is saved. A
    // missing record gives -1, which no balance here equals.
    auto storedGold = [&] {
        auto text = _store->findString("UserData");
        return text ? nlohmann::json::parse(*text).at("gold").get<int>() : -1;
    };
    // Starts at a value the store never holds here, so an announcement that was never run is
    // noticed.
    int goldSeenByAnnouncement = -1;
    const bool paid = u.operation([&] {
        EXPECT_TRUE(u.ConsumeGold(1));
        // The inner operation's end must not save. Both spends reach the store together when the
        // outer one ends: 10 - 1 - 1 = 8.
        u.operation([&] { EXPECT_TRUE(u.ConsumeGold(1)); });
        u.announce([&] { goldSeenByAnnouncement = storedGold(); });
        EXPECT_EQ(storedGold(), 10) << "nothing is written before the outermost operation ends";
        EXPECT_TRUE(u.savePending());
        return true;
    });
    EXPECT_TRUE(paid);
    EXPECT_EQ(storedGold(), 8);
    EXPECT_EQ(goldSeenByAnnouncement, 8) << "an announcement sees the stored record";
    EXPECT_FALSE(u.savePending());
    // An operation with no change writes nothing.
    _store->setString("UserData", "{\"gold\": 3}");
    u.operation([] {});
    EXPECT_EQ(storedGold(), 3);

    EXPECT_THROW(u.operation([&] {
        u.GetData().gold = 20;
        // Inside an operation SaveData only marks the record as changed. The write happens while
        // the exception is on its way out, and the caller still receives the exception.
        u.SaveData();
        throw std::runtime_error("body fails");
    }), std::runtime_error);
    EXPECT_EQ(storedGold(), 20);
    EXPECT_FALSE(u.savePending());
    EXPECT_THROW(u.operation([&] {
        u.GetData().gold = 21;
        u.SaveData();
        // Announcements run after the save, so 21 is stored although this one throws.
        u.announce([] { throw std::runtime_error("listener fails"); });
    }), std::runtime_error);
    EXPECT_EQ(storedGold(), 21);
    // If the failed announcement had left an operation open, this one would count as nested and
    // the store would stay at 21.
    u.operation([&] { EXPECT_TRUE(u.ConsumeGold(1)); });
    EXPECT_EQ(storedGold(), 20) << "a failed announcement leaves no operation open";
}
