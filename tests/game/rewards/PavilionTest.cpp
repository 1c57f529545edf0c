/*
 * Drives the map pavilion through its real view: slots are tapped, then captions, gold, owned and
 * equipped maps, toasts and the background refresh event are checked. SetUp replaces the catalogue
 * with five maps, and their order there decides which slot shows which map. Tests change the
 * player record before opening the view when a caption has to reflect it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/config/Events.h"
#include "game/ui/maps/CangjingPavilion.h"
#include "game/ui/popups/Toast.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using rewardtest::RewardsFixture;

class PavilionTest : public RewardsFixture {
protected:
    // The base SetUp has to run first, since copyTemplate writes into the asset folder it
    // prepares.
    void SetUp() override {
        RewardsFixture::SetUp();
        copyTemplate("CangjingPavilion");
        copyTemplate("Toast");
        // A small catalogue: two rank maps, one for sale, one by video, one by event.
        PavilionDefinition::setLoader([] {
            // Each entry is map id, way of obtaining and price, so {12, 2, 60} is map 12 for sale
            // at 60 gold. Slots follow this order and not the ids: slot 2 is map 12 and slot 3 is
            // map 10.
            auto d = std::make_unique<PavilionDefinition>();
            d->PavilionObjects = {{1, 1, 0}, {2, 1, 0}, {12, 2, 60}, {10, 3, 0}, {14, 4, 0}};
            return d;
        });
        PavilionDefinition::reset();
        refreshes = &listen<events::RefreshBackGround>();
    }
    void TearDown() override {
        RewardsFixture::TearDown();
        // The loader is static and would otherwise carry the small catalogue into tests that run
        // later in the same process.
        PavilionDefinition::setLoader(nullptr);
        PavilionDefinition::reset();
    }
    CangjingPavilion* openPavilion() {
        auto* v = open<CangjingPavilion>(VID::CangjingPavilion);
        if (v) frame();
        return v;
    }
    eng::Node* slot(CangjingPavilion* v, size_t k) { return v->slots().at(k); }
    std::string caption(CangjingPavilion* v, size_t k) { return textAt(slot(v, k)->find("layout/text")); }
    bool iconShown(CangjingPavilion* v, size_t k) { return slot(v, k)->find("layout/icon")->activeSelf(); }
    void tapSlot(CangjingPavilion* v, size_t k) { click(slot(v, k)->findChild("btn")); }
    // The last toast text asked for (the toast view shows its newest text last).
    std::string lastToast() {
        run(0.1f);
        auto* t = dynamic_cast<Toast*>(vm->openView(static_cast<int>(VID::Toast)));
        if (!t) return "<no toast>";
        // Texts still waiting are newer than those on screen, so the back of the queue wins. Only
        // with an empty queue do the visible children count, where the last active one is the
        // newest.
        if (!t->_queue.empty()) return t->_queue.back();
        std::string out;
        eng::Node* p = t->tipsParent.get();
        for (int i = 0; i < p->childCount(); ++i)
            if (p->child(i)->activeSelf()) out = textAt(p->child(i)->findDeep("label"));
        return out;
    }
    // Counts maps that are both owned and equipped. Equipping must leave exactly one, so a result
    // of 2 means the earlier map kept its flag.
    int equippedCount() {
        int n = 0;
        for (auto& [k, m] : user().GetData().mapData) n += m.isEquip && m.isGet;
        return n;
    }
    std::vector<events::RefreshBackGround>* refreshes = nullptr;
};

TEST_F(PavilionTest, CaptionsTellHowEachMapIsObtainedAndWhichIsInUse) {
    user().SetMapData(1, true, true);
    // Map 10 is a video map, but once owned it shows the plain owned caption, and its icon goes.
    user().SetMapData(10, true, false);
    CangjingPavilion* v = openPavilion();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->slots().size(), 16u);
    EXPECT_EQ(caption(v, 0), "文146");
    EXPECT_EQ(caption(v, 1), "Lv." + data->GetCharacterTitle(2));
    EXPECT_EQ(caption(v, 2), "x60");
    EXPECT_TRUE(iconShown(v, 2));
    EXPECT_EQ(caption(v, 3), "文145");
    EXPECT_FALSE(iconShown(v, 3));
    EXPECT_EQ(caption(v, 4), "文17");
    // Five catalogue entries fill slots 0 to 4, so slot 5 is the first one left over.
    EXPECT_FALSE(slot(v, 5)->activeSelf()) << "slots beyond the catalogue are hidden";
    // Thumbnails that never arrive leave the slots clear.
    EXPECT_EQ(slot(v, 0)->getComponent<eng::Image>()->color.a, 0);
}

TEST_F(PavilionTest, BuyingOwnsWithoutEquippingAndASecondTapEquips) {
    user().SetMapData(1, true, true);
    // Adding 100 covers the price of 60 whatever the fresh record holds; the checks compare with
    // the sum read afterwards.
    user().AddGold(100);
    const int gold = user().GetGold();
    CangjingPavilion* v = openPavilion();
    ASSERT_NE(v, nullptr);
    tapSlot(v, 2);
    EXPECT_EQ(user().GetGold(), gold - 60);
    EXPECT_TRUE(user().GetMapData(12).isGet);
    EXPECT_FALSE(user().GetMapData(12).isEquip);
    EXPECT_EQ(user().GetUsingMapData(), "1");
    EXPECT_EQ(caption(v, 2), "文145");
    EXPECT_FALSE(iconShown(v, 2));
    EXPECT_EQ(lastToast(), "文20");
    // The background changes on equipping only, so a purchase alone must send no refresh.
    EXPECT_TRUE(refreshes->empty());

    tapSlot(v, 2);
    EXPECT_EQ(user().GetGold(), gold - 60) << "an owned map is never bought again";
    EXPECT_EQ(user().GetUsingMapData(), "12");
    EXPECT_EQ(equippedCount(), 1);
    EXPECT_EQ(caption(v, 2), "文146");
    EXPECT_EQ(caption(v, 0), "文145");
    EXPECT_EQ(refreshes->size(), 1u);
}

TEST_F(PavilionTest, TooLittleGoldChangesNothing) {
    const int gold = user().GetGold();
    // The test makes sense only while a fresh player has less than the price of map 12. If the
    // starting gold ever rises to 60, it stops here instead of failing in a puzzling way.
    ASSERT_LT(gold, 60);
    CangjingPavilion* v = openPavilion();
    ASSERT_NE(v, nullptr);
    tapSlot(v, 2);
    EXPECT_EQ(user().GetGold(), gold);
    EXPECT_FALSE(user().GetMapData(12).isGet);
    EXPECT_EQ(caption(v, 2), "x60");
    EXPECT_EQ(lastToast(), "文21");
}

TEST_F(PavilionTest, TapRulesOfMapsNotOwned) {
    CangjingPavilion* v = openPavilion();
    ASSERT_NE(v, nullptr);
    // The map in use is compared with its value before the taps, so the test does not depend on
    // which one a new player starts with.
    const std::string before = user().GetUsingMapData();
    tapSlot(v, 1);  // rank map not reached
    EXPECT_EQ(lastToast(), "文19");
    tapSlot(v, 3);  // video map
    tapSlot(v, 4);  // event map
    EXPECT_FALSE(user().GetMapData(2).isGet);
    EXPECT_FALSE(user().GetMapData(10).isGet);
    EXPECT_EQ(user().GetUsingMapData(), before);
    EXPECT_TRUE(refreshes->empty());
}

// The level change equips map 2 without the pavilion taking part. Tapping map 10 must still clear
// that flag, or two maps would count as equipped.
TEST_F(PavilionTest, EquippingReplacesAMapEquippedByALevelChange) {
    user().SetMapData(10, true, false);
    user().SetLevel(2);  // owns and equips map 2
    ASSERT_EQ(user().GetUsingMapData(), "2");
    CangjingPavilion* v = openPavilion();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(caption(v, 1), "文146");
    tapSlot(v, 3);
    EXPECT_EQ(user().GetUsingMapData(), "10");
    EXPECT_EQ(equippedCount(), 1);
    EXPECT_EQ(caption(v, 1), "文145");
    EXPECT_EQ(caption(v, 3), "文146");
    EXPECT_EQ(refreshes->size(), 1u);
    // Ownership and the equipped map survive a reload of the record.
    save->InitSaveLocalData();
    EXPECT_EQ(save->GetUserData()->GetUsingMapData(), "10");
}

}  // namespace
