// The palace's paid actions as record operations: each pays and records in one save, announces
// after it, and changes nothing when it cannot be paid.
#include <gtest/gtest.h>

#include <functional>

#include "framework/events/Listener.h"
#include "framework/events/ObserverMgr.h"
#include "framework/records/ILocalData.h"
#include "game/config/Events.h"
#include "game/datas/PalaceRules.h"
#include "game/datas/UserData.h"
#include "tests/game/data/DataFixture.h"

namespace {

// Builds a table row whose one picture is named after its id, so entry 4 carries "p4". Rank and
// position keep their defaults; a test that depends on either sets it on the returned row.
MapTaskData entry(int id, int kind, int amount) {
    MapTaskData t;
    t.id = id;
    t.kind = kind;
    t.AMOUNT = amount;
    t.imgName = {"p" + std::to_string(id)};
    return t;
}

// The order inside rewardnum is coins, then gold: {1000, 50} takes a player with 100 coins and no
// gold to 1100 coins and 50 gold.
MapTaskData rewardStep(int id, int coins, int gold) {
    MapTaskData t = entry(id, palace::kStoryStep, 0);
    t.isreward = true;
    t.rewardnum = {coins, gold};
    return t;
}

class PalaceActions : public DataFixture {
protected:
    // Loads the record through a second UserData, so a check sees what was saved and not what the
    // acting object holds in memory. The return by value gives the caller a copy that outlives the
    // local object.
    static UserRunData stored() {
        UserData fresh;
        return fresh.GetData();
    }
};

TEST_F(PalaceActions, EachPaidActionStoresItsPaymentAndItsResultInOneSave) {
    struct Case {
        const char* what;
        int coinsBefore;
        int coinsAfter, goldAfter;
        std::function<bool(UserData&)> act;
        int recordId;
    };
    // Each row gives the balance before, the balance after and the id whose record must be
    // finished. The last row goes from 400 coins to 100, so it relies on kStyleForCoins costing
    // 300 coins; a change of that price changes this row.
    const Case cases[] = {
        {"a heap swept", 100, 60, 0, [](UserData& u) { return u.BuyPalaceTask(entry(2, palace::Clean, 40)) == UserData::PalaceBuy::Bought; }, 2},
        {"a vase placed", 100, 40, 0, [](UserData& u) { return u.BuyPalaceTask(entry(4, palace::Place, 60)) == UserData::PalaceBuy::Bought; }, 4},
        {"a story reward", 100, 1100, 50, [](UserData& u) { return u.RunPalaceStoryStep(rewardStep(120, 1000, 50)); }, 120},
        {"a style bought", 100, 20, 0, [](UserData& u) { return u.BuyTaskStyle(8, 2, "pingA3", 80); }, 8},
        {"a locked style bought for coins", 400, 100, 0, [](UserData& u) { return u.BuyLockedStyle(8, 1, "pingA2", palace::kStyleForCoins); }, 8},
    };
    for (const Case& c : cases) {
        // The last two rows both work on task 8. Without this removal the record left by the first
        // of them would satisfy the isDone checks of the second.
        fw::LocalDataStore::remove("UserData");
        UserData u;
        u.GetData().coinNum = c.coinsBefore;
        u.GetData().gold = 0;
        // The starting balance is saved before the listener is added and the writes are counted,
        // so this write is not taken for the action's own.
        u.SaveData();
        // A listener sees the stored record, never a half-changed one.
        bool seenStored = false;
        // Reading through stored() at the moment of the event tells the order of save and
        // announcement. If the event never comes, seenStored stays false and the check below fails
        // as well.
        auto check = [&] { seenStored = palace::isDone(stored().finishTaskList, c.recordId); };
        const auto listener = fw::Listener::fromLambda(this, [&](const events::UserGoldChanged&) { check(); });
        fw::ObserverMgr::Instance()->AddEventListener(listener);
        // The counter runs on across cases, so only the difference around the action counts.
        const long before = fw::LocalDataStore::recordWrites();
        ASSERT_TRUE(c.act(u)) << c.what;
        EXPECT_EQ(fw::LocalDataStore::recordWrites() - before, 1) << c.what;
        const UserRunData s = stored();
        EXPECT_EQ(s.coinNum, c.coinsAfter) << c.what;
        EXPECT_EQ(s.gold, c.goldAfter) << c.what;
        EXPECT_TRUE(palace::isDone(s.finishTaskList, c.recordId)) << c.what;
        EXPECT_TRUE(seenStored) << c.what << ": the coin event went out before the save";
        // The listener holds references to locals of this pass, so it has to go before the next
        // pass begins.
        fw::ObserverMgr::Instance()->RemoveEventListener(listener);
    }
}

// One balance runs through the whole test: 50 - 40 = 10 for the heap, + 300 = 310 for the story
// step, - 60 = 250 and - 60 = 190 for two styles. Changing one amount shifts every later
// expectation.
TEST_F(PalaceActions, NothingIsPaidTwiceOrWithoutTheCoins) {
    UserData u;
    u.GetData().coinNum = 50;
    const MapTaskData heap = entry(3, palace::Clean, 40);
    EXPECT_EQ(u.BuyPalaceTask(heap), UserData::PalaceBuy::Bought);
    EXPECT_EQ(u.BuyPalaceTask(heap), UserData::PalaceBuy::AlreadyDone);
    EXPECT_EQ(stored().coinNum, 10) << "a second tap on a bought task pays nothing";

    const long before = fw::LocalDataStore::recordWrites();
    EXPECT_EQ(u.BuyPalaceTask(entry(5, palace::Place, 60)), UserData::PalaceBuy::NoCoins);
    EXPECT_FALSE(u.BuyTaskStyle(8, 1, "s1", 60));
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), before) << "a purchase short of coins writes nothing";
    // A refused purchase leaves no record in memory either, so a later save cannot bring a
    // half-made one to the store.
    EXPECT_EQ(u.GetTaskDataFormList(5), nullptr);
    EXPECT_EQ(u.GetTaskDataFormList(8), nullptr);
    // The 10 coins left would cover this price, so the refusal comes from the kind of the task and
    // not from the balance.
    EXPECT_EQ(u.BuyPalaceTask(entry(6, palace::Color, 10)), UserData::PalaceBuy::NotForSale) << "a colour task is paid in its panel";

    EXPECT_TRUE(u.RunPalaceStoryStep(rewardStep(103, 300, 0)));
    EXPECT_FALSE(u.RunPalaceStoryStep(rewardStep(103, 300, 0)));
    EXPECT_EQ(stored().coinNum, 310) << "a story reward is paid once";

    EXPECT_TRUE(u.BuyTaskStyle(8, 2, "pingA3", 60));
    EXPECT_EQ(stored().coinNum, 250);
    // The answer is true although no coins move: a caller can't read it as proof of a payment.
    EXPECT_TRUE(u.BuyTaskStyle(8, 2, "pingA3", 60));
    EXPECT_EQ(stored().coinNum, 250) << "confirming the style the piece wears already buys nothing";
    EXPECT_TRUE(u.BuyTaskStyle(8, 1, "pingA2", 60));
    EXPECT_EQ(stored().coinNum, 190) << "another style is paid";
}

// A locked style bought for gold or coins: the price, the unlock, the choice and the
// announcement go together or not at all.
TEST_F(PalaceActions, ALockedStyleIsBoughtWholeOrNotAtAll) {
    UserData u;
    // The balances are set around the two prices: one coin too few, so the coin offer must fail,
    // and five gold too many, so the gold offer succeeds once and leaves 5.
    u.GetData().coinNum = palace::kStyleForCoins.coins - 1;
    u.GetData().gold = palace::kStyleForGold.gold + 5;
    u.SaveData();
    int announced = 0;
    const auto listener = fw::Listener::fromLambda(this, [&](const events::PalaceStyleBought& e) {
        // CheckHasAd answers false once a style is unlocked, so this requires the stored record to
        // exist and to hold the unlock by the time the event arrives.
        ++announced;
        const UserRunData s = stored();
        const TaskRunData* r = palace::findRecord(s.finishTaskList, e.taskId);
        EXPECT_TRUE(r && !palace::CheckHasAd(r, e.styleId)) << "announced before the save";
    });
    fw::ObserverMgr::Instance()->AddEventListener(listener);

    const long before = fw::LocalDataStore::recordWrites();
    EXPECT_FALSE(u.BuyLockedStyle(8, 1, "pingA2", palace::kStyleForCoins)) << "one coin short";
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), before);
    EXPECT_EQ(u.GetTaskDataFormList(8), nullptr);
    EXPECT_EQ(announced, 0);

    ASSERT_TRUE(u.BuyLockedStyle(8, 1, "pingA2", palace::kStyleForGold));
    EXPECT_EQ(fw::LocalDataStore::recordWrites() - before, 1);
    // findRecord returns a pointer into the list it is given. The copy is kept in a named variable
    // so that r stays valid for the checks below.
    UserRunData s = stored();
    EXPECT_EQ(s.gold, 5);
    EXPECT_EQ(s.coinNum, palace::kStyleForCoins.coins - 1);
    const TaskRunData* r = palace::findRecord(s.finishTaskList, 8);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(palace::chosenStyle(*r), "pingA2");
    EXPECT_EQ(announced, 1);

    EXPECT_FALSE(u.BuyLockedStyle(8, 1, "pingA2", palace::kStyleForGold)) << "an unlocked style is not sold again";
    EXPECT_FALSE(u.BuyLockedStyle(8, 2, "pingA3", palace::kStyleForGold)) << "5 gold is short";
    // Neither refusal took gold or announced anything: the 5 left over from the sale and the
    // single event both stand.
    EXPECT_EQ(stored().gold, 5);
    EXPECT_EQ(announced, 1);
    fw::ObserverMgr::Instance()->RemoveEventListener(listener);
}

// The player can afford the heap, 40 of 100 coins, so only the rank can refuse it. At level 2 an
// entry of rank 3 is closed; at level 3 it opens, so an equal rank is enough. The balance then
// goes 100 - 40 + 300 = 360.
TEST_F(PalaceActions, AnEntryAboveThePlayersRankIsNeitherSoldNorRun) {
    UserData u;
    u.GetData().coinNum = 100;
    u.GetData().playerLevel = 2;
    MapTaskData heap = entry(3, palace::Clean, 40);
    heap.rank = 3;
    MapTaskData step = rewardStep(103, 300, 0);
    step.rank = 3;
    const long before = fw::LocalDataStore::recordWrites();
    EXPECT_EQ(u.BuyPalaceTask(heap), UserData::PalaceBuy::NotOpenYet);
    EXPECT_FALSE(u.RunPalaceStoryStep(step));
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), before);
    // The balance is read from memory here, because a refusal writes nothing that stored() could
    // show.
    EXPECT_EQ(u.GetCoin(), 100);
    EXPECT_EQ(u.GetTaskDataFormList(3), nullptr);

    u.GetData().playerLevel = 3;
    EXPECT_EQ(u.BuyPalaceTask(heap), UserData::PalaceBuy::Bought);
    EXPECT_TRUE(u.RunPalaceStoryStep(step));
    EXPECT_EQ(stored().coinNum, 360);
}

TEST_F(PalaceActions, NoChosenStyleIsStoredAsNullAndOlderEmptyNamesStillRead) {
    UserData u;
    u.BuyPalaceTask(entry(1, palace::Clean, 0));
    // The raw text is searched because the form in which a missing name is written can't be told
    // from a loaded record.
    const std::string text = fw::LocalDataStore::read("UserData").value_or("");
    EXPECT_NE(text.find("\"selectStyleName\":null"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"selectStyleName\":\"\""), std::string::npos) << text;

    // A record of an older run with "" shows the piece's first picture.
    MapTaskData vase = entry(4, palace::Place, 0);
    // The position is set here because entry() gives none, and openingPieces takes a piece's x and
    // y from itempos.
    vase.itempos = {0, 0};
    TaskRunData older;
    older.id = 4;
    older.isFinish = true;
    older.selectStyleName = std::string();
    const auto pieces = palace::openingPieces({vase}, {older});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].picture, "p4");
}

}  // namespace
