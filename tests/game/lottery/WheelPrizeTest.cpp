// A wheel prize and a chest span the lottery record and the player record. Whatever step the
// game ends at (a quit or a kill, then a start), the spin or the chest is either not there at
// all or all there, and nothing is paid twice. Sums stop at the top instead of wrapping round.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/datas/LotteryPrizes.h"
#include "game/mgr/UserSaveUtil.h"
#include "tests/game/data/DataFixture.h"

namespace {

class WheelPrize : public DataFixture {
public:
    void SetUp() override {
        DataFixture::SetUp();
        save = UserSaveUtil::Create();
        ASSERT_TRUE(save->InitSaveLocalData());
    }
    // A start of the game on the same store: the records are read again, and the start pays
    // what a previous run left owed.
    void restart() { ASSERT_TRUE(save->InitSaveLocalData()); }
    LotteryData& wheels() { return *save->GetLotteryData(); }
    UserData& user() { return *save->GetUserData(); }

    UserSaveUtil* save = nullptr;
};

// The steps of one paid action; the game ends after `stepsDone` of them.
struct Action {
    const char* name;
    std::function<void(WheelPrize&)> arrange;              // before the tap
    std::vector<std::function<void(WheelPrize&)>> steps;   // the tap's saves, in their order
    int count, count2, gold, coins;                        // what all of it adds
    bool chest0;
};

float roll45() { return 0.05f; }  // the gold wheel's 45, the coin wheel's 80

}  // namespace

TEST_F(WheelPrize, EndingAtAnyStepKeepsNoneOrAllOfTheAction) {
    const Action actions[] = {
        {"gold spin", [](WheelPrize&) {},
         {[](WheelPrize& t) { t.wheels().SpinGold(lottery::ownedBy(t.user()), roll45); },
          [](WheelPrize& t) { t.user().PayWheelPrize(t.wheels().GetOwed()); }},
         1, 0, 45, 0, false},
        {"coin spin", [](WheelPrize&) {},
         {[](WheelPrize& t) { t.wheels().SpinCoin(1, lottery::ownedBy(t.user()), roll45); },
          [](WheelPrize& t) { t.user().PayWheelPrize(t.wheels().GetOwed()); }},
         0, 1, 0, 80, false},
        {"chest",
         [](WheelPrize& t) {
             t.wheels().GetData().count = 4;
             t.wheels().SaveData();
         },
         {[](WheelPrize& t) { t.wheels().ClaimChest(0); },
          [](WheelPrize& t) { t.user().PayWheelPrize(t.wheels().GetOwed()); }},
         0, 0, 15, 0, true},
    };
    for (const Action& a : actions) {
        for (std::size_t done = 0; done <= a.steps.size(); ++done) {
            SCOPED_TRACE(std::string(a.name) + ", ended after step " + std::to_string(done));
            restart();
            a.arrange(*this);
            const int count = wheels().GetCount(), count2 = wheels().GetCount2();
            const int gold = user().GetGold(), coins = user().GetCoin();
            for (std::size_t s = 0; s < done; ++s) a.steps[s](*this);
            restart();
            const bool any = done > 0;  // the first save is the action's point of no return
            EXPECT_EQ(wheels().GetCount(), count + (any ? a.count : 0));
            EXPECT_EQ(wheels().GetCount2(), count2 + (any ? a.count2 : 0));
            EXPECT_EQ(user().GetGold(), gold + (any ? a.gold : 0));
            EXPECT_EQ(user().GetCoin(), coins + (any ? a.coins : 0));
            if (a.chest0) {
                EXPECT_EQ(wheels().GetLotteryReward(0), any);
            }
            // A second start pays nothing again.
            restart();
            EXPECT_EQ(user().GetGold(), gold + (any ? a.gold : 0));
            EXPECT_EQ(user().GetCoin(), coins + (any ? a.coins : 0));
            if (a.chest0) {  // the next round of this table starts from a chest not yet claimed
                wheels().GetData().lotteryRewards[0] = false;
                wheels().GetData().count = 0;
                wheels().SaveData();
            }
        }
    }
}

TEST_F(WheelPrize, TheWholeSpinPaysOnceAndASpecialPrizeAlreadyOwnedPaysTwoGold) {
    const int gold = user().GetGold();
    // The third gold spin is the fixed background 15: new, then owned.
    lottery::spinGoldWheel(wheels(), user(), roll45);
    lottery::spinGoldWheel(wheels(), user(), roll45);
    const lottery::Prize third = lottery::spinGoldWheel(wheels(), user(), roll45);
    EXPECT_EQ(third.segment, lottery::kFixedGoldSegment);
    EXPECT_TRUE(third.itemNew);
    EXPECT_TRUE(user().GetMapData(15).isGet);
    EXPECT_TRUE(user().GetMapData(15).isEquip);
    EXPECT_EQ(user().GetGold(), gold + 90);
    EXPECT_EQ(user().GetWheelPaid(), third.seq);
    EXPECT_FALSE(user().PayWheelPrize(wheels().GetOwed())) << "an owed prize is paid once";
    wheels().GetData().count = 2;
    const lottery::Prize again = lottery::spinGoldWheel(wheels(), user(), roll45);
    EXPECT_FALSE(again.itemNew);
    EXPECT_EQ(again.gold, lottery::kOwnedGold);
    EXPECT_EQ(user().GetGold(), gold + 92);
    // A chest that cannot be claimed changes nothing.
    const long writes = fw::LocalDataStore::recordWrites();
    EXPECT_EQ(lottery::claimChest(wheels(), user(), 3).seq, 0);
    EXPECT_EQ(fw::LocalDataStore::recordWrites(), writes);
}

TEST_F(WheelPrize, SumsStopAtTheTop) {
    user().GetData().gold = INT_MAX - 3;
    user().AddGold(45);
    EXPECT_EQ(user().GetGold(), INT_MAX);
    user().GetData().coinNum = INT_MAX - 10;
    user().AddCoin(80);
    EXPECT_EQ(user().GetCoin(), INT_MAX);
    wheels().GetData().count = INT_MAX;
    wheels().GetData().count2 = INT_MAX;
    EXPECT_EQ(wheels().AddCount(), INT_MAX);
    EXPECT_EQ(wheels().AddCount2(), INT_MAX);
    // A wheel prize into a full purse, by the whole route.
    user().GetData().gold = INT_MAX;
    wheels().GetData().count = 0;
    lottery::spinGoldWheel(wheels(), user(), roll45);
    restart();
    EXPECT_EQ(user().GetGold(), INT_MAX);
    EXPECT_GT(user().GetGold(), 0);
}
