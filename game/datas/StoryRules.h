#pragma once
// The story's memory, written once: how a reply moves a character's favour, what a marked
// question keeps of the answer, which words a line says, which talks a win starts and which
// ending it reaches. The player record applies these; the screens and palace-lint ask them.
#include <string>
#include <vector>

struct ChooseList;
struct EndingDef;
struct GameData;
struct StoryCondition;
struct TalkBranch;
struct TalkContent;
struct TalkList;
struct UserRunData;

namespace story {

// A favour stays within this far either way (the record's repair holds it there too).
constexpr int kFavourLimit = 100;
// How far reply `reply` moves its character's favour: its `favour` when given, else a fifth
// of its score (the best replies +2, the good +1, the rude -1 or -2).
int favourOf(const ChooseList& reply);
// `favour` moved by `delta`, kept within the limit.
int movedFavour(int favour, int delta);

// What a marked question keeps of reply `choose`: its tag, else its position.
std::string tagOf(const ChooseList& reply, int choose);

// The character's favour in the record (0 for a character not met).
int favourOf(const UserRunData& d, int roleId);
// Whether the condition holds for the record; a list holds when each of its conditions does.
bool holds(const StoryCondition& when, const UserRunData& d);
bool holds(const std::vector<StoryCondition>& when, const UserRunData& d);
// The words line `line` says to this player: the first variant whose condition holds, else its own.
const std::string& lineText(const TalkList& line, const UserRunData& d);

// The talk a win of `won` starts: the first branch that holds, else the talk's own goto
// (goto_role 0 then: the talk creates a role instead).
TalkBranch nextTalk(const TalkContent& won, const UserRunData& d);
// The side talks a win of `won` opens beside its next talk.
std::vector<TalkBranch> sideTalks(const TalkContent& won, const UserRunData& d);

// The ending of that id, or null.
const EndingDef* endingOf(const GameData& data, int id);
bool reached(const UserRunData& d, int endingId);

}  // namespace story
