/*
 * Works out from the task table and the player's records what the task list offers, which pieces
 * stand on the map, how they are drawn and what a story step pays. Nothing here changes its
 * arguments or keeps player state, so the same input gives the same answer. Progress rests on
 * finished records: walkTasks and allDone ask isDone, while openingPieces searches for itself
 * because it also needs the chosen style. Pointers and references in the results lead into the
 * caller's tables and records and hold only while those stay unchanged.
 */
#include "game/datas/PalaceRules.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Utf8.h"

namespace palace {

namespace {

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

const TaskRunData* findRecord(const std::vector<TaskRunData>& records, int id) {
    for (const auto& r : records)
        if (r.id == id) return &r;
    return nullptr;
}

bool isDone(const std::vector<TaskRunData>& records, int id) {
    // One finished record is enough, even behind an unfinished one with the same id, which
    // findRecord would return first.
    return std::any_of(records.begin(), records.end(), [id](const TaskRunData& r) { return r.id == id && r.isFinish; });
}

TaskWalk walkTasks(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records, int rank) {
    TaskWalk walk;
    // The slot is one more than the tasks listed so far, so it reaches 4 and ends the walk once
    // three are listed.
    int slot = 1;
    for (const auto& task : table) {
        if (slot > kMaxListed) break;
        const bool story = task.kind == kStoryStep;
        const bool done = isDone(records, task.id);
        // A rank not reached closes the rest of the chain; what is done stays done (an older
        // record that went further keeps its pieces and goes on from there).
        if (!done && !opensAt(task, rank)) {
            walk.waitsForRank = task.rank;
            break;
        }
        // Tasks already listed must be finished before the chain passes a story step, so even a
        // done step ends the list here. With A done, B and C open and then a step, the walk lists
        // B and C and stops at slot 3.
        if (story && slot > 1) break;
        if (story && !done) {
            walk.storyStep = &task;
            break;
        }
        if (story || done) continue;
        walk.listed.push_back(&task);
        ++slot;
    }
    return walk;
}

// The test for an empty table comes first because the unsigned 0 - 1 would wrap to a huge number.
// With 10 entries the tip shows at exactly 9 records.
bool showsLastTip(size_t recordCount, size_t entryCount) { return entryCount > 0 && recordCount == entryCount - 1; }

bool allDone(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records) {
    return std::all_of(table.begin(), table.end(), [&](const MapTaskData& t) { return isDone(records, t.id); });
}

std::string chosenStyle(const TaskRunData& record) { return record.selectStyleName.value_or(std::string()); }

const PieceRule& pieceRule(const std::string& node) {
    // The tea table's picture has wide clear margins: it is drawn larger and tapped through a
    // clear child. The bench keeps the bamboo drawn over it.
    static const std::vector<PieceRule> table = [] {
        // Built once and kept for the whole run, so the returned reference stays valid; a node
        // without a row gets the plain defaults.
        std::vector<PieceRule> t(3);
        t[0].node = kGuidedPiece;
        t[0].guideHand = true;
        t[0].tapMovesChain = true;
        t[1].node = "t1";
        t[1].scale = 1.3f;
        t[1].squash = 0.005f;
        t[1].tapsThroughChild = true;
        t[2].node = "y1_node";
        t[2].keptAbove = "z1";
        return t;
    }();
    static const PieceRule plain;
    for (const auto& r : table)
        if (r.node == node) return r;
    return plain;
}

StepReward stepReward(const MapTaskData& step) {
    StepReward r;
    if (!step.isreward) return r;
    // Each element is read only if the table gives it, and a negative amount pays 0, so a reward
    // never takes anything away.
    if (step.rewardnum.size() > 0) r.coins = std::max(0, step.rewardnum[0]);
    if (step.rewardnum.size() > 1) r.gold = std::max(0, step.rewardnum[1]);
    return r;
}

Point clampMap(Point p, Point mapSize, Point screen) {
    auto axis = [](float v, float map, float view) {
        const float room = (map - view) / 2;  // how far the map may move either way
        // A map 1000 wide on a 750 screen has room 125, so x stays within -125 and 125. Without
        // room the answer is 0, which also keeps std::clamp from getting a lower bound above its
        // upper one.
        return room <= 0 ? 0.0f : std::clamp(v, -room, room);
    };
    return {axis(p.x, mapSize.x, screen.x), axis(p.y, mapSize.y, screen.y)};
}

float fitScale(Point picture, Point frame) {
    // An empty picture keeps scale 1, which avoids dividing by zero below.
    if (picture.x <= 0 || picture.y <= 0) return 1.0f;
    // The tighter axis decides: 400 by 200 in a 200 by 200 frame gives 0.5.
    return std::min({1.0f, frame.x / picture.x, frame.y / picture.y});
}

DialogLayout dialogLayout(int side) {
    // The bubble is 480 wide: centred 130 from the middle it ends 5 inside either edge. Its
    // text sits in the middle, clear of the bubble's rim on both sides.
    if (side == 2) return {148, -130, 0};
    return {-145, 130, 0};
}

bool CheckHasAd(const TaskRunData* record, int selectid) {
    if (!record || record->unlockStyle.empty()) return true;
    return std::find(record->unlockStyle.begin(), record->unlockStyle.end(), selectid) == record->unlockStyle.end();
}

const std::vector<std::string>& tappedStyles(const MapTaskData& task) {
    return task.stlyeimg.empty() ? task.imgName : task.stlyeimg;
}

std::string placedNodeName(const MapTaskData& task) {
    if (!task.nodename.empty()) return task.nodename;
    return task.imgName.empty() ? std::string() : task.imgName[0];
}

std::string finishedNodeName(const MapTaskData& task) {
    if (!blank(task.targetName)) return trimmed(task.targetName);
    if (!blank(task.nodename)) return trimmed(task.nodename);
    return task.imgName.empty() ? std::string() : task.imgName[0];
}

std::vector<MapPiece> openingPieces(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records) {
    std::vector<const MapTaskData*> order;
    for (const auto& t : table) order.push_back(&t);
    // Pointers are sorted so that the table keeps its order, and the stable sort leaves entries of
    // equal zorder in table order.
    std::stable_sort(order.begin(), order.end(), [](const MapTaskData* a, const MapTaskData* b) { return a->zorder < b->zorder; });
    std::vector<MapPiece> out;
    for (const MapTaskData* t : order) {
        if (t->imgName.empty() || t->imgName[0].empty() || t->itempos.size() < 2) continue;
        // When several finished records match, the last one counts.
        const TaskRunData* rec = nullptr;
        for (const auto& r : records)
            if (r.id == t->id && r.isFinish) rec = &r;
        MapPiece p;
        p.taskId = t->id;
        p.x = t->itempos[0];
        p.y = t->itempos[1];
        p.zorder = t->zorder;
        // Finished Place and Color tasks give furniture and unfinished Clean tasks give rubbish.
        // Cleared rubbish, furniture not yet placed and story steps fall through to the last
        // branch and add nothing.
        if (rec && (t->kind == Place || t->kind == Color)) {
            const std::string chosen = chosenStyle(*rec);
            p.picture = chosen.empty() ? t->imgName[0] : chosen;
            p.nodeName = finishedNodeName(*t);
        } else if (!rec && t->kind == Clean) {
            p.rubbish = true;
            p.picture = t->imgName[0];
            p.nodeName = t->imgName[0];
        } else {
            continue;
        }
        out.push_back(std::move(p));
    }
    return out;
}

int dialogTextOffset(const std::string& line) {
    // The bounds are exclusive: 12 units give -11, 13 give 10.
    const int n = eng::utf8::utf16Length(line);
    if (n < 13) return -11;
    if (n < 25) return 10;
    if (n < 36) return 28;
    return 26;
}

}  // namespace palace
