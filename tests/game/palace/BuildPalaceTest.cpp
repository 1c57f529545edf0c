/*
 * Checks how the palace scene builds its map from the task table and the player's finished tasks,
 * and how acting on a task changes both. A test first replaces the table, then sets the finished
 * list or the coins, and only then opens the scene, since the map is built on opening. Task
 * actions need RefreshTasks and a short run beforehand, because they take an item node from the
 * list it fills.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/config/Events.h"
#include "game/datas/PalaceRules.h"
#include "game/ui/palace/BuildPalace.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

// Builds a task with predictable values: task 3 has picture p3 and lies at 3, -3. A heap's node is
// named after its picture, so the id alone is enough to find it.
MapTaskData task(int id, int kind, int zorder = 0) {
    MapTaskData t;
    t.id = id;
    t.kind = kind;
    t.zorder = zorder;
    t.AMOUNT = 10;
    t.imgName = {"p" + std::to_string(id)};
    t.itempos = {id, -id};
    t.mappos = {0, 0};
    return t;
}

TaskRunData record(int id) {
    TaskRunData r;
    r.id = id;
    r.isFinish = true;
    return r;
}

class BuildPalaceTest : public rewardtest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        for (const char* t : {"BuildPalace", "palace/TaskItem", "palace/StyleItem"}) copyTemplate(t);
    }
    // Replaces all records, the game data with an empty one, so it must be called before the scene
    // opens. Both languages get the same texts.
    void useTable(std::vector<MapTaskData> table) {
        TextStringData texts;
        for (int i = 1; i <= 240; ++i) texts.TextString.push_back(TextString{i, "文" + std::to_string(i), "文" + std::to_string(i)});
        MapTaskGameData house;
        house.MapTaskData = std::move(table);
        data->setRecords(GameData{}, texts, house);
    }
    BuildPalace* openScene() {
        auto* v = open<BuildPalace>(VID::BuildPalace);
        // The scene needs a moment to finish building; when opening failed, null is returned for
        // the caller's assertion.
        if (v) run(0.2f);
        return v;
    }
    static eng::Node* mapChild(BuildPalace* v, const char* name) { return v->targetMap.get()->findChild(name); }
};

TEST_F(BuildPalaceTest, OpeningBuildsTheMapFromTheRecordInDrawingOrder) {
    MapTaskData styled = task(6, palace::Color, 1);
    styled.imgName = {"s0", "s1", "s2"};
    styled.targetName = "m1";
    MapTaskData table = task(5, palace::Place, 2);
    table.nodename = "t1";
    // Task 5 stands before task 6 in the table but has the higher zorder, 2 against 1, so table
    // order alone could not produce the expected drawing order.
    useTable({task(1, palace::Clean), task(11, palace::Clean), table, styled, task(7, palace::Place), task(8, palace::Clean)});
    TaskRunData chosen = record(6);
    chosen.selectStyle = 2;
    chosen.selectStyleName = "s2";
    // Tasks 1, 7 and 11 are left unfinished: two heaps that must still lie there and a piece that
    // must not appear yet.
    user().GetData().finishTaskList = {record(5), chosen, record(8)};

    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    eng::Node* map = v->targetMap.get();
    // Rubbish still lying, named after its picture; task 11 has its second heap.
    ASSERT_NE(mapChild(v, "p1"), nullptr);
    ASSERT_NE(mapChild(v, "p11"), nullptr);
    eng::Node* second = mapChild(v, "laji");
    ASSERT_NE(second, nullptr);
    // The second heap has a fixed place of its own, not the itempos 11, -11 of its task.
    EXPECT_EQ(second->anchoredPosition.x, 75);
    EXPECT_EQ(second->anchoredPosition.y, -118);
    EXPECT_EQ(mapChild(v, "p8"), nullptr) << "a swept heap is gone";
    EXPECT_EQ(mapChild(v, "p7"), nullptr) << "an unplaced piece is not there";
    // Finished furniture: the table at 1.3, tapped through its invisible child.
    eng::Node* t1 = mapChild(v, "t1");
    ASSERT_NE(t1, nullptr);
    EXPECT_FLOAT_EQ(t1->localScale.x, 1.3f);
    ASSERT_NE(t1->findChild("Image"), nullptr);
    EXPECT_TRUE(t1->findChild("Image")->activeSelf());
    ASSERT_NE(mapChild(v, "m1"), nullptr);
    // RefreshObjZindex: each ordered piece at its zorder, the clearing animation last.
    EXPECT_EQ(mapChild(v, "m1")->siblingIndex(), 1);
    EXPECT_EQ(t1->siblingIndex(), 2);
    EXPECT_EQ(v->clearAnim.get()->siblingIndex(), map->childCount() - 1);
    // Just the two finished pieces of furniture are kept here; the heaps are not among them.
    ASSERT_EQ(v->BuildObjs.size(), 2u);
}

TEST_F(BuildPalaceTest, ConfirmedStyleIsWhatTheNextOpeningShows) {
    MapTaskData styled = task(6, palace::Color);
    styled.imgName = {"s0", "s1"};
    styled.targetName = "m1";
    useTable({styled, task(2, palace::Clean)});
    // The same task is confirmed twice with different styles, and the later choice must replace
    // the earlier one.
    user().ConfirmTaskStyle(6, 1, "s1");
    user().ConfirmTaskStyle(6, 0, "s0");
    EXPECT_EQ(palace::openingPieces(*data->GetMapTaskData(), user().GetTaskCompletedList())[0].picture, "s0");
}

TEST_F(BuildPalaceTest, SweepingAMissingHeapStillFinishesTheTask) {
    MapTaskData lost = task(3, palace::Clean);
    lost.itempos.clear();  // the heap never reaches the map
    useTable({lost, task(4, palace::Clean)});
    // Enough coins for both tasks, so a refusal cannot be the reason for a failure below.
    user().AddCoin(100);
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    v->RefreshTasks(true);
    run(0.2f);
    ASSERT_EQ(v->itemNodeTab.size(), 2u);
    v->OnTaskAction(3, v->itemNodeTab[0].get());
    // The busy flag is set at once, before any time has passed.
    EXPECT_TRUE(v->_runActioning);
    // Long enough for the sweep to end, which it must do even though there is no heap node to work
    // on.
    run(1.5f);
    EXPECT_FALSE(v->_runActioning) << "the scene is not left busy";
    EXPECT_TRUE(palace::isDone(user().GetTaskCompletedList(), 3));
    ASSERT_EQ(v->itemNodeTab.size(), 1u);
    // The finished item has left the list, so task 4 has moved from index 1 to index 0.
    v->OnTaskAction(4, v->itemNodeTab[0].get());
    EXPECT_TRUE(v->_runActioning) << "the next task is taken";
}

TEST_F(BuildPalaceTest, PanelTipAtEveryEntryButOneAndNoCoinsLeavesTheTaskListed) {
    useTable({task(1, palace::Clean), task(2, palace::Clean)});
    user().GetData().finishTaskList = {record(1)};
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    v->RefreshTasks(true);
    run(0.2f);
    EXPECT_TRUE(v->taskbg.get()->find("role")->activeSelf());
    EXPECT_TRUE(v->taskbg.get()->find("tipsbg")->activeSelf());
    ASSERT_EQ(v->itemNodeTab.size(), 1u);
    v->OnTaskAction(2, v->itemNodeTab[0].get());
    // The player has no coins, so the action is refused before anything starts: the scene is not
    // busy, the task is not recorded as done and the balance stays at 0 instead of going negative.
    EXPECT_FALSE(v->_runActioning);
    EXPECT_FALSE(palace::isDone(user().GetTaskCompletedList(), 2));
    EXPECT_EQ(user().GetCoin(), 0);
}

}  // namespace
