/*
 * Checks the palace's task rules in two layers: plain functions over a task table and a list of
 * records, and the UserData calls that write such records. The walk goes down the table in order,
 * with records marking what is finished and the player's rank opening what comes next, and it
 * yields tasks to list or a story step to run. The same table and records decide which pieces
 * stand in the palace when it opens. The record tests change one UserData and then load a second
 * one, so the second must be created after the calls whose saving it checks.
 */
#include <gtest/gtest.h>

#include "game/datas/PalaceRules.h"
#include "game/datas/UserData.h"
#include "tests/game/data/DataFixture.h"

namespace {

// A story step gets neither picture nor position. Other kinds get values derived from the id, so
// task 2 is "p2" at (20, -2) and a mixed-up row shows in the result.
MapTaskData task(int id, int kind, int zorder = 0) {
    MapTaskData t;
    t.id = id;
    t.kind = kind;
    t.zorder = zorder;
    if (kind != palace::kStoryStep) {
        t.imgName = {"p" + std::to_string(id)};
        t.itempos = {id * 10, -id};
    }
    return t;
}

// With finish false the record exists but does not count as done, which is a different case from
// having no record.
TaskRunData done(int id, bool finish = true) {
    TaskRunData r;
    r.id = id;
    r.isFinish = finish;
    return r;
}

// The walk lists pointers to rows, so callers walk a named table that lives as long as the result.
std::vector<int> ids(const palace::TaskWalk& w) {
    std::vector<int> out;
    for (const auto* t : w.listed) out.push_back(t->id);
    return out;
}

// story 1, four tasks, story 6, task 7
std::vector<MapTaskData> chain() {
    return {task(1, 100), task(2, 1), task(3, 2), task(4, 3), task(5, 1), task(6, 100), task(7, 2)};
}

// Finished entries are skipped and up to three open tasks are collected, but not past an
// unfinished story step. With 1 and 3 done the list is 2, 4, 5. With 1, 2 and 3 done it is 4, 5
// only, although a third place is free, because step 6 stands next. Step 6 itself runs once 4 and
// 5 are done and the list is empty.
TEST(PalaceRules, TaskListWalk) {
    struct Case {
        const char* what;
        std::vector<TaskRunData> records;
        std::vector<int> listed;
        int story;  // 0: none
    };
    const Case cases[] = {
        {"fresh: the first story step runs", {}, {}, 1},
        {"three at most of four", {done(1)}, {2, 3, 4}, 0},
        {"the fourth comes up when one is done", {done(1), done(3)}, {2, 4, 5}, 0},
        {"a record not finished is still listed", {done(1), done(3, false)}, {2, 3, 4}, 0},
        {"stops at the next story step", {done(1), done(2), done(3)}, {4, 5}, 0},
        {"the story step runs once nothing stands before it", {done(1), done(2), done(3), done(4), done(5)}, {}, 6},
        {"a done story step is skipped at slot 1", {done(1), done(2), done(3), done(4), done(5), done(6)}, {7}, 0},
        {"all done: nothing", {done(1), done(2), done(3), done(4), done(5), done(6), done(7)}, {}, 0},
    };
    const auto table = chain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto w = palace::walkTasks(table, c.records, 1);
        EXPECT_EQ(ids(w), c.listed);
        // storyStep is null when no step is due; it is turned into 0, an id that no row of the
        // table uses.
        EXPECT_EQ(w.storyStep ? w.storyStep->id : 0, c.story);
    }
}

// Task 4 opens at rank 3 and the story step 6 at rank 4: each closes the rest of the chain
// until the player holds it, and what an older record already finished stays finished.
TEST(PalaceRules, TaskListWalkWaitsForTheRank) {
    auto table = chain();
    // The index is one less than the id: table[3] is task 4 and table[5] is step 6.
    table[3].rank = 3;
    table[5].rank = 4;
    struct Case {
        const char* what;
        int rank;
        std::vector<TaskRunData> records;
        std::vector<int> listed;
        // waits is the rank asked by the entry that stopped the walk, or 0 when no rank stopped
        // it. In the fourth case a rank 1 player has already finished task 4, so the walk passes
        // it, lists 5 and stops at step 6, which gives 4.
        int story, waits;
    };
    const Case cases[] = {
        {"the list stops before the task the rank does not open", 1, {done(1)}, {2, 3}, 0, 3},
        {"a rank above the gate opens it", 5, {done(1)}, {2, 3, 4}, 0, 0},
        {"nothing listed: the walk names the rank", 2, {done(1), done(2), done(3)}, {}, 0, 3},
        {"a gated task an older record finished stays done", 1, {done(1), done(2), done(3), done(4)}, {5}, 0, 4},
        {"a gated story step does not run", 3, {done(1), done(2), done(3), done(4), done(5)}, {}, 0, 4},
        {"and runs at its rank", 4, {done(1), done(2), done(3), done(4), done(5)}, {}, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto w = palace::walkTasks(table, c.records, c.rank);
        EXPECT_EQ(ids(w), c.listed);
        EXPECT_EQ(w.storyStep ? w.storyStep->id : 0, c.story);
        EXPECT_EQ(w.waitsForRank, c.waits);
    }
}

// The answer is true when the first number is exactly one below the second: 6 of 7 passes, 5 and 7
// do not. The pair 0, 0 must not count as a last entry.
TEST(PalaceRules, LastTipAtEveryEntryButOne) {
    EXPECT_TRUE(palace::showsLastTip(6, 7));
    EXPECT_FALSE(palace::showsLastTip(7, 7));
    EXPECT_FALSE(palace::showsLastTip(5, 7));
    EXPECT_FALSE(palace::showsLastTip(0, 0));
}

// True means the style is still locked. Style 0 has no free pass: without a record or an unlock it
// is locked like the others. Unlocks are single indexes and not a range, so {0, 2} leaves 1
// locked.
TEST(PalaceRules, CheckHasAd) {
    TaskRunData none = done(4);
    TaskRunData some = done(4);
    some.unlockStyle = {0, 2};
    EXPECT_TRUE(palace::CheckHasAd(nullptr, 0)) << "no record";
    EXPECT_TRUE(palace::CheckHasAd(&none, 0)) << "nothing unlocked";
    EXPECT_FALSE(palace::CheckHasAd(&some, 0));
    EXPECT_FALSE(palace::CheckHasAd(&some, 2));
    EXPECT_TRUE(palace::CheckHasAd(&some, 1));
}

TEST(PalaceRules, OpeningPiecesByKindRecordAndOrder) {
    std::vector<MapTaskData> table = {task(1, 100), task(2, 1, 5), task(3, 1, 1), task(4, 2, 3), task(5, 3, 2), task(6, 2, 0)};
    table[3].nodename = "t1";                  // a placed piece named by nodename
    table[4].imgName = {"s0", "s1", "s2"};
    table[4].targetName = "  t1 ";             // a colour task naming the piece it works on
    table[5].imgName.clear();                  // no picture: nothing
    TaskRunData styled = done(5);
    styled.selectStyle = 2;
    styled.selectStyleName = "s2";
    const std::vector<TaskRunData> records = {done(1), done(3), done(4), styled, done(6)};
    const auto pieces = palace::openingPieces(table, records);
    // Six rows give three pieces: row 1 is a story step, task 3 is finished clearing and task 6
    // has no picture. The size is asserted first because the checks below index into the list.
    ASSERT_EQ(pieces.size(), 3u);
    // Sorted by zorder: task 5 (2), task 4 (3), task 2 (5); task 3 was cleared.
    EXPECT_EQ(pieces[0].taskId, 5);
    EXPECT_EQ(pieces[0].picture, "s2") << "the confirmed style";
    EXPECT_EQ(pieces[0].nodeName, "t1") << "targetName, trimmed";
    EXPECT_FALSE(pieces[0].rubbish);
    EXPECT_EQ(pieces[1].taskId, 4);
    EXPECT_EQ(pieces[1].picture, "p4") << "no style chosen: imgName[0]";
    // Tasks 4 and 5 share the node name "t1" and still give two pieces: the list is not merged by
    // node, and zorder alone puts 5 before 4 here.
    EXPECT_EQ(pieces[1].nodeName, "t1");
    EXPECT_EQ(pieces[2].taskId, 2);
    EXPECT_TRUE(pieces[2].rubbish);
    EXPECT_EQ(pieces[2].nodeName, "p2");
    EXPECT_EQ(pieces[2].x, 20);
    EXPECT_EQ(pieces[2].y, -2);
}

// Names fall back step by step. A placed piece uses nodename, or else its first picture; a
// finished one uses a targetName that isn't blank, or else the placed name.
TEST(PalaceRules, NodeNamesAndDialogLayout) {
    MapTaskData t = task(3, 2);
    EXPECT_EQ(palace::placedNodeName(t), "p3");
    EXPECT_EQ(palace::finishedNodeName(t), "p3");
    t.nodename = "y1_node";
    EXPECT_EQ(palace::placedNodeName(t), "y1_node");
    t.targetName = "   ";
    EXPECT_EQ(palace::finishedNodeName(t), "y1_node") << "a blank targetName does not count";
    // Addresses are compared because tappedStyles returns a reference to one of the row's own
    // lists, stlyeimg when it is filled and imgName otherwise. The reference is valid only while
    // the row lives.
    EXPECT_EQ(&palace::tappedStyles(t), &t.imgName);
    t.stlyeimg = {"a", "b"};
    EXPECT_EQ(&palace::tappedStyles(t), &t.stlyeimg);

    struct Len { int chars; int y; };
    // The lengths sit on both sides of each step: up to 12, 13 to 24, 25 to 35, and from 36. They
    // count characters and not bytes: 12 of these take 36 bytes in UTF-8 and still give -11.
    for (const Len c : {Len{0, -11}, Len{12, -11}, Len{13, 10}, Len{24, 10}, Len{25, 28}, Len{35, 28}, Len{36, 26}, Len{60, 26}}) {
        std::string line;
        for (int i = 0; i < c.chars; ++i) line += "宫";
        EXPECT_EQ(palace::dialogTextOffset(line), c.y) << c.chars;
    }
    EXPECT_EQ(palace::dialogSpeaker(0), 1);
    EXPECT_EQ(palace::dialogSpeaker(3), 3);
    EXPECT_EQ(palace::dialogSide(0), 1);
    EXPECT_EQ(palace::dialogSide(2), 2);
}

class TaskRecords : public DataFixture {};

// A new record is finished at once, and its style index decides the unlocks: 0 unlocks nothing,
// task 8 with style 2 unlocks just 2, and task 2 with style 3 unlocks 3, 2 and 1.
TEST_F(TaskRecords, SetFinishTaskListOnNewAndExistingRecords) {
    UserData u;
    u.GetData();
    u.SetFinishTaskList(7, 0, "");
    u.SetFinishTaskList(8, 2, "s2");
    u.SetFinishTaskList(2, 3, "x");
    ASSERT_EQ(u.GetTaskCompletedList().size(), 3u);
    const TaskRunData* a = u.GetTaskDataFormList(7);
    EXPECT_TRUE(a->isFinish);
    EXPECT_EQ(a->selectStyle, 0);
    EXPECT_TRUE(a->unlockStyle.empty());
    EXPECT_EQ(u.GetTaskDataFormList(8)->unlockStyle, std::vector<int>{2});
    EXPECT_EQ(u.GetTaskDataFormList(2)->unlockStyle, (std::vector<int>{3, 2, 1}));

    // An existing record takes a style index above 0 only, and never a second record.
    u.SetFinishTaskList(8, 1, "s1");
    u.SetFinishTaskList(8, 0, "s0");
    // A style index above 0 without a name is not taken either, so task 8 keeps style 1 and "s1".
    u.SetFinishTaskList(8, 2, "");
    EXPECT_EQ(u.GetTaskCompletedList().size(), 3u);
    EXPECT_EQ(u.GetTaskDataFormList(8)->selectStyle, 1);
    EXPECT_EQ(u.GetTaskDataFormList(8)->selectStyleName, "s1");

    UserData stored;
    ASSERT_NE(stored.GetTaskDataFormList(8), nullptr);
    EXPECT_EQ(stored.GetTaskDataFormList(8)->selectStyleName, "s1");
    EXPECT_EQ(stored.GetTaskDataFormList(99), nullptr);
}

// Locks and states change existing records only; task 6 has none and gets none. Unlocking 1 twice
// keeps one entry, and index 0 is accepted, so the list ends as {1, 0} in the order of the calls.
TEST_F(TaskRecords, SetFinishTaskLockAndState) {
    UserData u;
    u.GetData();
    u.SetFinishTaskLock(5, 1);
    EXPECT_TRUE(u.GetTaskCompletedList().empty()) << "no record is made";
    // The second value leaves the record unfinished, so that SetFinishTaskState has something to
    // change.
    u.GetData().finishTaskList.push_back(TaskRunData{5, false, 0, 0, "", {}});
    u.SetFinishTaskLock(5, 1);
    u.SetFinishTaskLock(5, 1);
    u.SetFinishTaskLock(5, 0);
    EXPECT_EQ(u.GetTaskDataFormList(5)->unlockStyle, (std::vector<int>{1, 0}));
    u.SetFinishTaskState(5);
    u.SetFinishTaskState(6);
    EXPECT_TRUE(u.GetTaskDataFormList(5)->isFinish);
    EXPECT_EQ(u.GetTaskDataFormList(6), nullptr);
    UserData stored;
    EXPECT_TRUE(stored.GetTaskDataFormList(5)->isFinish);
    EXPECT_EQ(stored.GetTaskDataFormList(5)->unlockStyle, (std::vector<int>{1, 0}));

    u.DeleteTaskDataFormList(5);
    EXPECT_EQ(u.GetTaskDataFormList(5), nullptr);
    UserData notSaved;
    EXPECT_NE(notSaved.GetTaskDataFormList(5), nullptr) << "deleting does not save";
}

// Confirming differs from SetFinishTaskList, which ignores index 0 on an existing record. Going
// back from style 2 to style 0 must be stored and unlocked too, so the unlocks grow from {} to {2}
// to {2, 0}.
TEST_F(TaskRecords, ConfirmedFirstStyleIsRemembered) {
    UserData u;
    u.GetData();
    u.SetFinishTaskList(4, 0, "s0");  // the panel opened
    u.ConfirmTaskStyle(4, 2, "s2");
    u.ConfirmTaskStyle(4, 0, "s0");
    UserData stored;
    const TaskRunData* r = stored.GetTaskDataFormList(4);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->selectStyle, 0);
    EXPECT_EQ(r->selectStyleName, "s0");
    EXPECT_EQ(r->unlockStyle, (std::vector<int>{2, 0}));
    EXPECT_EQ(stored.GetTaskCompletedList().size(), 1u);
    // Without an earlier record, a confirmation makes one.
    u.ConfirmTaskStyle(9, 1, "b1");
    EXPECT_TRUE(u.GetTaskDataFormList(9)->isFinish);
    EXPECT_EQ(u.GetTaskDataFormList(9)->unlockStyle, std::vector<int>{1});
}

}  // namespace
