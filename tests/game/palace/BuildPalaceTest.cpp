/*
 * Drives the palace-building scene from a task table and the user's finished records to what
 * appears on the map, in the task panel and in the story dialogue. A scene test loads its table
 * with useTable() and sets records, coins and window size before openScene(), because the map is
 * built from them on opening. After that it calls the view's handlers or drags a finger, and lets
 * time pass with run() or frame() before reading nodes back. Changes made to the records later
 * reach the panel through RefreshTasks().
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutCheck.h"
#include "game/config/Events.h"
#include "game/datas/PalaceRules.h"
#include "game/ui/palace/BuildPalace.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

// Builds a table row whose names and positions follow from its id: task 1 has the picture "p1",
// the name its heap carries on the map, and lies at (1, -1). AMOUNT is above zero, so a user
// without coins cannot carry the task out.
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

// A finished record with no style chosen; tests that need a style fill in the two style fields
// themselves.
TaskRunData record(int id) {
    TaskRunData r;
    r.id = id;
    r.isFinish = true;
    return r;
}

class BuildPalaceTest : public rewardtest::RewardsFixture {
protected:
    // The base SetUp runs first, as the templates are copied into the environment it prepares, and
    // they have to be there before a scene opens.
    void SetUp() override {
        RewardsFixture::SetUp();
        for (const char* t : {"BuildPalace", "palace/TaskItem", "palace/StyleItem"}) copyTemplate(t);
    }
    // Replaces all the records at once, so the texts are supplied again with each table and the
    // role data becomes empty. Call it before openScene().
    void useTable(std::vector<MapTaskData> table) {
        TextStringData texts;
        for (int i = 1; i <= 240; ++i) texts.TextString.push_back(TextString{i, "文" + std::to_string(i), "文" + std::to_string(i)});
        MapTaskGameData house;
        house.MapTaskData = std::move(table);
        data->setRecords(GameData{}, texts, house);
    }
    // Returns null when the view did not open; otherwise 0.2 seconds pass so the opening can
    // settle.
    BuildPalace* openScene() {
        auto* v = open<BuildPalace>(VID::BuildPalace);
        if (v) run(0.2f);
        return v;
    }
    // Null when the map has no child of that name, which is how tests check that a piece is
    // absent.
    static eng::Node* mapChild(BuildPalace* v, const char* name) { return v->targetMap.get()->findChild(name); }
    // The UI root as the game's canvas on a window of `w` x `h` pixels.
    void useWindow(float w, float h) {
        // The canvas, its scaler and the screen size all have to be set before fitRootCanvases()
        // works out the root's size from them.
        uiRoot->addComponent<eng::Canvas>();
        auto* scaler = uiRoot->addComponent<eng::CanvasScaler>();
        scaler->matchWidthOrHeight = 1;  // by height, as the game's window
        eng::Screen::size = {w, h};
        eng::World::get().fitRootCanvases();
        eng::installInput();  // the fingers of drag()
    }
    void TearDown() override {
        // Screen::size is static and outlives the test, so a wide window would otherwise carry
        // over into the next one.
        eng::Screen::size = {750, 1334};
        RewardsFixture::TearDown();
    }
    // A finger dragged from `from` by `by` (design units), in small steps.
    void drag(eng::Vec2 from, eng::Vec2 by) {
        // Points are given in design units and converted to pixels. Each pointer event gets its
        // own frame, so the scene sees a press, ten moves and a release; a drag by 120 advances 12
        // units a step.
        eng::Input::pointerDown(eng::Input::kMouse, eng::Input::designToScreen(from));
        frame();
        for (int i = 1; i <= 10; ++i) {
            eng::Input::pointerMove(eng::Input::kMouse, eng::Input::designToScreen({from.x + by.x * i / 10, from.y + by.y * i / 10}));
            frame();
        }
        eng::Input::pointerUp(eng::Input::kMouse, eng::Input::designToScreen({from.x + by.x, from.y + by.y}));
        frame();
    }
};

TEST_F(BuildPalaceTest, OpeningBuildsTheMapFromTheRecordInDrawingOrder) {
    MapTaskData styled = task(6, palace::Color, 1);
    styled.imgName = {"s0", "s1", "s2"};
    styled.targetName = "m1";
    MapTaskData table = task(5, palace::Place, 2);
    table.nodename = "t1";
    // Task 5 stands before task 6 in the table but has the higher zorder, 2 against 1, so the
    // sibling order checked below cannot come from table order.
    useTable({task(1, palace::Clean), task(11, palace::Clean), table, styled, task(7, palace::Place), task(8, palace::Clean)});
    TaskRunData chosen = record(6);
    chosen.selectStyle = 2;
    chosen.selectStyleName = "s2";
    // Tasks 5, 6 and 8 are done, which leaves heaps 1 and 11 lying and piece 7 unplaced.
    user().GetData().finishTaskList = {record(5), chosen, record(8)};

    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    eng::Node* map = v->targetMap.get();
    // Rubbish still lying, named after its picture; task 11 has its second heap.
    ASSERT_NE(mapChild(v, "p1"), nullptr);
    ASSERT_NE(mapChild(v, "p11"), nullptr);
    eng::Node* second = mapChild(v, "laji");
    ASSERT_NE(second, nullptr);
    // The second heap has a fixed place of its own; it does not use task 11's itempos, (11, -11).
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
    // The last sibling is drawn on top, so the clearing animation covers the pieces.
    EXPECT_EQ(v->clearAnim.get()->siblingIndex(), map->childCount() - 1);
    // The two finished pieces, t1 and m1; the heaps are not counted here.
    ASSERT_EQ(v->BuildObjs.size(), 2u);
}

TEST_F(BuildPalaceTest, ConfirmedStyleIsWhatTheNextOpeningShows) {
    MapTaskData styled = task(6, palace::Color);
    styled.imgName = {"s0", "s1"};
    styled.targetName = "m1";
    useTable({styled, task(2, palace::Clean)});
    // Confirming the same task twice must leave the later choice in force: picture s0, not s1.
    user().ConfirmTaskStyle(6, 1, "s1");
    user().ConfirmTaskStyle(6, 0, "s0");
    EXPECT_EQ(palace::openingPieces(*data->GetMapTaskData(), user().GetTaskCompletedList())[0].picture, "s0");
}

TEST_F(BuildPalaceTest, SweepingAMissingHeapStillFinishesTheTask) {
    MapTaskData lost = task(3, palace::Clean);
    lost.itempos.clear();  // the heap never reaches the map
    useTable({lost, task(4, palace::Clean)});
    // Enough for both tasks at 10 each, so coins cannot be what stops the second one.
    user().AddCoin(100);
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    v->RefreshTasks(true);
    run(0.2f);
    ASSERT_EQ(v->itemNodeTab.size(), 2u);
    // Rows follow the table, so row 0 belongs to task 3. The id and the row node have to match.
    v->OnTaskAction(3, v->itemNodeTab[0].get());
    EXPECT_TRUE(v->_runActioning);
    // The busy flag is set as soon as the action starts and must clear within this time even
    // though there is no heap node to animate.
    run(1.5f);
    EXPECT_FALSE(v->_runActioning) << "the scene is not left busy";
    EXPECT_TRUE(palace::isDone(user().GetTaskCompletedList(), 3));
    ASSERT_EQ(v->itemNodeTab.size(), 1u);
    // The list was rebuilt without task 3, so index 0 is now task 4's row.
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
    // The user has 0 coins against an AMOUNT of 10. The refusal is immediate: no busy flag, no
    // finished record, and a balance that stays at 0 instead of going to -10.
    v->OnTaskAction(2, v->itemNodeTab[0].get());
    EXPECT_FALSE(v->_runActioning);
    EXPECT_FALSE(palace::isDone(user().GetTaskCompletedList(), 2));
    EXPECT_EQ(user().GetCoin(), 0);
}

TEST_F(BuildPalaceTest, SceneCoversAWideWindowAndTakesEveryTap) {
    useWindow(1200, 700);
    useTable({task(1, palace::Clean)});
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    const eng::Rect window = eng::worldBounds(uiRoot);
    // Scaling goes by height, so with a design height of 1334 a 1200 x 700 window is about 1334 *
    // 1200 / 700 = 2287 units wide.
    ASSERT_GT(window.w, 2000) << "a landscape canvas";
    // The edges and corners of the window, beyond the 1500-unit map: the palace answers there.
    for (const eng::Vec2 p : {eng::Vec2{window.x + 10, window.y + window.h / 2}, eng::Vec2{window.x + window.w - 10, window.y + window.h / 2},
                              eng::Vec2{window.x + 10, window.y + 10}, eng::Vec2{window.x + window.w - 10, window.y + window.h - 10}}) {
        // The points lie 10 units inside the window. A hit on the scene's own node or on any node
        // below it counts; a miss or a node of another view fails.
        eng::Node* hit = eng::Input::hitTest(p);
        EXPECT_TRUE(hit && (hit == v->node() || v->node()->isAncestorOf(hit))) << p.x << "," << p.y << " hits " << (hit ? hit->path() : "nothing");
    }
    // The map is as wide as the window allows: dragging sideways leaves it centred.
    drag({window.x + window.w / 2, window.y + window.h / 2}, {400, 0});
    EXPECT_FLOAT_EQ(v->targetMap.get()->anchoredPosition.x, 0);
}

TEST_F(BuildPalaceTest, DraggingTheMapMovesItUpToItsEdges) {
    // The window has the design size, so a unit is a pixel and the limits below can be read
    // directly in units.
    useWindow(750, 1334);
    useTable({task(1, palace::Clean)});
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    eng::Node* map = v->targetMap.get();
    const eng::Vec2 start = map->anchoredPosition;
    const eng::Rect window = eng::worldBounds(uiRoot);
    // With the task panel hidden, a touch in the middle of the window reaches the map.
    v->taskbg.get()->setActive(false);
    const eng::Vec2 middle{window.x + window.w / 2, window.y + window.h / 2};
    // The finger lands on a heap lying on the map: the drag moves the map all the same.
    eng::Node* hit = eng::Input::hitTest(middle);
    ASSERT_TRUE(hit && map->isAncestorOf(hit));
    // A drag moves the map by the finger's offset, so each one can start from the middle wherever
    // the map stands. The tolerance of 1 absorbs rounding in the conversions.
    drag(middle, {120, -80});
    EXPECT_NEAR(map->anchoredPosition.x, start.x + 120, 1);
    EXPECT_NEAR(map->anchoredPosition.y, start.y - 80, 1);
    // Far beyond the edges: held where the map's edge meets the screen's ((1500 - 750) / 2 across,
    // (2668 - 1334) / 2 down).
    drag(middle, {3000, 3000});
    EXPECT_NEAR(map->anchoredPosition.x, 375, 1);
    EXPECT_NEAR(map->anchoredPosition.y, 667, 1);
    // Starting from 375, an unlimited drag would end at -2625; the limit on the other side holds
    // it at -375.
    drag(middle, {-3000, -3000});
    EXPECT_NEAR(map->anchoredPosition.x, -375, 1);
    EXPECT_NEAR(map->anchoredPosition.y, -667, 1);
}

TEST_F(BuildPalaceTest, EachSpeakersBubbleStaysOnTheScreen) {
    useTable({task(1, palace::Clean)});
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    for (int side : {1, 2}) {
        v->UpdateDialogs("娘娘说的是，奴才这就接着打扫。", side, side);
        eng::Node* bubble = v->roleTalkNode.get()->findChild("talkbg");
        // Half the width on either side of the bubble's position must stay within half the screen,
        // 750 / 2 = 375.
        const float half = bubble->size().x / 2;
        EXPECT_GE(bubble->anchoredPosition.x - half, -375) << "side " << side;
        EXPECT_LE(bubble->anchoredPosition.x + half, 375) << "side " << side;
    }
}

TEST_F(BuildPalaceTest, AFinishedPalaceSaysAllIsDone) {
    useTable({task(1, palace::Clean), task(2, palace::Clean)});
    user().GetData().finishTaskList = {record(1)};
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    v->RefreshTasks(true);
    run(0.2f);
    EXPECT_FALSE(v->taskbg.get()->find("allDone")->activeSelf()) << "a task is still listed";
    // The record is added directly, with no action played, so the panel learns of it only through
    // the next RefreshTasks().
    user().GetData().finishTaskList.push_back(record(2));
    v->RefreshTasks(true);
    run(0.2f);
    EXPECT_TRUE(v->taskbg.get()->find("allDone")->activeSelf());
    // childCount() includes inactive children, so the finished row has to be removed, not just
    // hidden.
    EXPECT_EQ(v->taskbg.get()->find("content")->childCount(), 0);
}

TEST_F(BuildPalaceTest, TheGuidedColourPanelClosesAndTheStoryGoesOn) {
    MapTaskData vase = task(4, palace::Place);
    vase.nodename = "b1";
    vase.stlyeimg = {"s0", "s1"};
    MapTaskData guide = task(107, palace::kStoryStep);
    // Step 107 points at task 4, the vase, which is recorded as finished below and so stands on
    // the map with styles to choose from.
    guide.clickGuide = 4;
    MapTaskData line = task(108, palace::kStoryStep);
    line.title = "这花瓶的釉色真衬你。";
    useTable({vase, guide, line});
    user().GetData().finishTaskList = {record(4)};
    BuildPalace* v = openScene();
    ASSERT_NE(v, nullptr);
    v->RefreshTasks(false);  // step 107: the guide waits on the colour panel
    // Opens the colour panel for the vase the guide is waiting on, with style 0 as the current
    // one.
    v->ChangeFurnitureColor(4, vase.stlyeimg, vase.itempos, vase.mappos, "b1", 0);
    run(1.0f);
    ASSERT_TRUE(v->_colorPanel.get()->activeSelf());
    EXPECT_TRUE(v->touchLayer.get()->activeSelf()) << "guided: the rest of the scene is held";
    // Closes without confirming a style; this alone has to release the guide and move the story to
    // step 108.
    v->OnCloseColor(nullptr);
    run(0.2f);
    EXPECT_FALSE(v->_colorPanel.get()->activeSelf());
    EXPECT_TRUE(v->roleTalkNode.get()->activeSelf()) << "the next story line comes";
    // The story line counts as done once it is shown, with no row to tap and no coins taken.
    EXPECT_TRUE(palace::isDone(user().GetTaskCompletedList(), 108));
    EXPECT_EQ(user().GetCoin(), 0) << "closing costs nothing";
}

}  // namespace
