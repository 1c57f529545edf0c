#pragma once
// The pure pieces of the palace decoration rules, each written once: the player record applies
// them and the palace scene asks them.
#include <string>
#include <vector>

#include "game/datas/TaskRunData.h"
#include "game/excel/MapTaskData.h"

namespace palace {

// The task kinds of the chain.
enum ActionEnum { Clean = 1, Place = 2, Color = 3 };
constexpr int kStoryStep = 100;
// The task list shows at most this many unfinished tasks.
constexpr int kMaxListed = 3;
// The task that places two rubbish heaps; its second heap's name and place on the map.
constexpr int kTwoHeapTask = 11;
inline const std::string kSecondHeapName = "laji";
constexpr int kSecondHeapX = 75;
constexpr int kSecondHeapY = -118;
// Rubbish tasks cleared at once, without the clearing animation.
inline bool clearsAtOnce(int taskId) { return taskId == 1 || taskId == 19; }

// The pieces of the map that the scene treats apart, by node name (PalaceRules.cpp has the
// table); every other piece takes the defaults.
struct PieceRule {
    std::string node;
    float scale = 1.0f;             // drawn at this scale on the map
    float squash = 0.05f;           // how far a tap or a landing squeezes it
    bool tapsThroughChild = false;  // taps land on a clear child the size of the piece
    bool guideHand = false;         // carries the guide's hand of the first colour step
    bool tapMovesChain = false;     // tapping it once placed refreshes the task list
    std::string keptAbove;          // this other piece is drawn just above it once it lands
};
const PieceRule& pieceRule(const std::string& node);
// The piece whose first colour panel the guide leads to.
inline const std::string kGuidedPiece = "b1";

// A story step's reward, [coins, gold] of the table; nothing for a step without a reward.
struct StepReward {
    int coins = 0;
    int gold = 0;
};
StepReward stepReward(const MapTaskData& step);

// The map's anchored position `p` held so that the map covers the screen: inside its edges on
// each axis, and centred on an axis where the screen is larger than the map (a wide window).
struct Point {
    float x = 0, y = 0;
};
Point clampMap(Point p, Point mapSize, Point screen);

// A picture of `picture` size scaled to fit inside `frame`, keeping its proportions (never
// enlarged).
float fitScale(Point picture, Point frame);

// The dialog's speaker and bubble x by side (1 speaker left, bubble right; 2 the mirror), laid
// out so that the bubble stays inside a 750-unit-wide screen.
struct DialogLayout {
    float roleX = 0, bubbleX = 0, textX = 0;
};
DialogLayout dialogLayout(int side);

// The first record of task `id`, or null.
const TaskRunData* findRecord(const std::vector<TaskRunData>& records, int id);
// The entry counts as done: a record with its id and isFinish true.
bool isDone(const std::vector<TaskRunData>& records, int id);

// The entry is open to a player of rank `rank` (its own `rank` is 0 or reached).
inline bool opensAt(const MapTaskData& task, int rank) { return task.rank <= 0 || rank >= task.rank; }

// What the task list walk found: the tasks to list (at most three, from the start of the chain
// up to the next story step or the next entry the player's rank does not open yet) or the story
// step to run now (only when nothing unfinished stands before it). `waitsForRank` is the rank
// that opens the rest of the chain when the walk stopped there.
struct TaskWalk {
    std::vector<const MapTaskData*> listed;
    const MapTaskData* storyStep = nullptr;
    int waitsForRank = 0;
};
TaskWalk walkTasks(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records, int rank);

// The panel's closing tip ("role" and "tipsbg") shows when every entry but one has a record.
bool showsLastTip(size_t recordCount, size_t entryCount);
// Nothing is left to list: every entry of the table is done (the panel says so).
bool allDone(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records);

// The chosen style's picture of a record, "" when none is chosen (null, or "" in older records).
std::string chosenStyle(const TaskRunData& record);

// The style `selectid` still needs an advertisement: the task has no record, no unlocked style,
// or not this one.
bool CheckHasAd(const TaskRunData* record, int selectid);

// A style still locked (one CheckHasAd says needs a video) may be bought instead with coins,
// or with gold: the palace's coins keep a use once its chain is done, and gold one a player
// rich in it wants.
struct StylePrice {
    int coins = 0;
    int gold = 0;
};
inline constexpr StylePrice kStyleForCoins{300, 0};
inline constexpr StylePrice kStyleForGold{0, 30};

// The style pictures offered when a placed piece is tapped: `stlyeimg`, else `imgName`.
const std::vector<std::string>& tappedStyles(const MapTaskData& task);
// The node name a Place task gives its piece: `nodename` when not empty, else `imgName`[0].
std::string placedNodeName(const MapTaskData& task);
// The node name of a finished piece at opening: `targetName`, else `nodename` (both when not
// blank after trimming), else `imgName`[0].
std::string finishedNodeName(const MapTaskData& task);

// One node the scene puts on the map when it opens.
struct MapPiece {
    int taskId = 0;
    bool rubbish = false;
    std::string picture;   // without "/hh_" and ".png"
    std::string nodeName;
    int x = 0, y = 0;
    int zorder = 0;
};
// The rubbish still lying and the finished furniture (with its confirmed style), in drawing
// order (`zorder` ascending). Entries without picture or position give nothing.
std::vector<MapPiece> openingPieces(const std::vector<MapTaskData>& table, const std::vector<TaskRunData>& records);

// The dialog text's vertical offset by the line's length in UTF-16 units.
int dialogTextOffset(const std::string& line);
// Speaker picture and bubble side as drawn: values below 2 show speaker 1; side 0 is side 1.
inline int dialogSpeaker(int roleID) { return roleID < 2 ? 1 : roleID; }
inline int dialogSide(int director) { return director == 0 ? 1 : director; }

}  // namespace palace
