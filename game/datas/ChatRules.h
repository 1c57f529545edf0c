#pragma once
// The pure pieces of the chat rules, each written once: the player record applies them and the
// screens ask them, so that a talk reads the same everywhere.
#include <cstdint>
#include <string>

struct ChooseList;
struct TalkContent;
struct TalkList;
struct TalkListData;
struct TalkRecordData;

namespace chat {

// Seconds from a reply to the role's next line; the fast-reply roles answer sooner.
constexpr std::int64_t kReplyWait = 25;
constexpr std::int64_t kFastReplyWait = 2;
// The hurry button's price grows with the wait it cuts short: a gold for every 10 minutes
// still to run (a part of one counts whole), and never less than 4, so that skipping one of the
// story's nights costs a good evening's gold while a short wait stays cheap.
constexpr int kHurryCost = 4;  // the least price
constexpr std::int64_t kHurrySecondsPerGold = 10 * 60;
int hurryPrice(std::int64_t secondsLeft);
// A circle post the player has not answered yet.
constexpr int kPostNotAnswered = 100;
// The text that stands for a sticker.
inline const std::string kStickerText = "表情";

// Waits over a minute are breaks in the story (a character away until later, or the next day):
// the chat says when the line comes, and a talk begun again after a loss skips them, as the
// player sat through them the first time.
constexpr std::int64_t kLongWait = 60;
// Seconds the role takes after a line that needs no reply.
std::int64_t lineWait(const TalkListData& talk, const TalkList& line);

// The record length at which a reply opens the reward offer.
constexpr int kRewardsAtRecords = 8;

// Whether line `index` is the talk's final question: its reply wins or loses the talk.
bool isFinalQuestion(const TalkContent& talk, int index);
// Whether a talk ending on score `lover` is lost.
bool isLost(const TalkContent& talk, int lover);
// Whether the talk's final question has been answered (nothing more to say in it).
bool finalAnswered(const TalkContent& talk, const TalkRecordData& last);
// Whether the talk's last line has been shown and answered.
bool isFinished(const TalkContent& talk, const TalkRecordData& last);
// Whether a role in `state` waits for the player (an unread line or a question to answer).
bool awaitsPlayer(int state);
// Whether a reply recorded on a talk of `records` lines opens the reward offer.
bool offersRewards(int records);
// Whether picking reply `choose` of line `index` first asks the player to keep or take it
// back: a low reply early in a talk, with any role but the first, away from the talk's ends.
bool offersTakeBack(const TalkContent& talk, const TalkListData& data, int roleId, int index, int choose);

// Line `index` of a talk, or null outside the talk.
const TalkList* lineOf(const TalkContent& talk, int index);
// Reply `choose` of line `index`, or null when the line does not offer it.
const ChooseList* replyOf(const TalkContent& talk, int index, int choose);
// The line the tick delivers after the talk's last record, or -1 when there is none: after
// the final question the won or lost line, after a reply its go_to (0: the next line), else
// the next line. Indexes outside the talk are -1 too.
int nextLineIndex(const TalkContent* talk, const TalkListData* data);

// Whether reply `score` is hidden by the helps used on its line.
bool hiddenByHelp(int score, const TalkRecordData& record);

}  // namespace chat
