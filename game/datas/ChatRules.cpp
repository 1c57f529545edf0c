#include "game/datas/ChatRules.h"

#include <algorithm>
#include <cstdint>

#include "game/config/Config.h"
#include "game/config/RoleState.h"
#include "game/datas/TalkListData.h"
#include "game/excel/TalkContent.h"

namespace chat {

// Sums in 64 bits: a hostile record may hold any int, and an overflow must not decide a rule.
bool isFinalQuestion(const TalkContent& talk, int index) { return std::int64_t{index} + 1 == talk.end_index; }

int hurryPrice(std::int64_t secondsLeft) {
    // A wait far beyond any story break still gets a price that fits in an int.
    const std::int64_t left = std::clamp<std::int64_t>(secondsLeft, 0, std::int64_t{1} << 40);
    const std::int64_t gold = (left + kHurrySecondsPerGold - 1) / kHurrySecondsPerGold;
    return static_cast<int>(std::clamp<std::int64_t>(gold, kHurryCost, 1'000'000));
}

bool isLost(const TalkContent& talk, int lover) { return lover < talk.pass_score; }

std::int64_t lineWait(const TalkListData& talk, const TalkList& line) {
    // On a retry a wait of 3600 becomes 0, while one of exactly 60 is kept.
    return talk.isRetried && line.nextReplyTime > kLongWait ? 0 : line.nextReplyTime;
}

bool finalAnswered(const TalkContent& talk, const TalkRecordData& last) {
    // Unlike isFinalQuestion this also accepts an index past the end. A Choose of -1 means no
    // reply is recorded.
    return std::int64_t{last.Index} + 1 >= talk.end_index && last.Choose != -1;
}

bool isFinished(const TalkContent& talk, const TalkRecordData& last) {
    // The last line is told by its words: two lines with the same words count as the same line.
    const TalkList* line = lineOf(talk, last.Index);
    return line && !talk.talk_list.empty() && line->talk == talk.talk_list.back().talk && last.Choose != -1;
}

bool awaitsPlayer(int state) { return state == RoleState::Wait_to_replay || state == RoleState::STATE_WAIT; }

// Equality, not a minimum: a talk of 9 records no longer opens the offer.
bool offersRewards(int records) { return records == kRewardsAtRecords; }

bool offersTakeBack(const TalkContent& talk, const TalkListData& data, int roleId, int index, int choose) {
    // A reply scoring this or less, up to this line, may be taken back.
    constexpr int kTakeBackScore = 5;
    constexpr int kTakeBackLastIndex = 8;
    if (roleId == Config::FirstRole[0]) return false;
    const ChooseList* reply = replyOf(talk, index, choose);
    const std::int64_t line = std::int64_t{index} + 2;  // 1-based number of the line after this one
    return reply && line != data.lost_index && line != data.win_index && index <= kTakeBackLastIndex &&
           reply->score <= kTakeBackScore;
}

const TalkList* lineOf(const TalkContent& talk, int index) {
    if (index < 0 || index >= static_cast<int>(talk.talk_list.size())) return nullptr;
    return &talk.talk_list[static_cast<std::size_t>(index)];
}

const ChooseList* replyOf(const TalkContent& talk, int index, int choose) {
    const TalkList* line = lineOf(talk, index);
    if (!line || choose < 0 || choose >= static_cast<int>(line->choose_list.size())) return nullptr;
    return &line->choose_list[static_cast<std::size_t>(choose)];
}

int nextLineIndex(const TalkContent* talk, const TalkListData* data) {
    if (!talk || !data) return -1;
    std::int64_t next = 0;
    if (!data->TalkRecord.empty()) {
        const TalkRecordData& last = data->TalkRecord.back();
        // Tested before the reply, because a final line branches on the score and ignores the
        // reply's go_to.
        if (isFinalQuestion(*talk, last.Index)) {
            // lost_index and win_index count from 1: a win_index of 12 delivers index 11.
            next = std::int64_t{isLost(*talk, data->Lover) ? talk->lost_index : talk->win_index} - 1;
        } else if (last.Choose == -1) {
            next = std::int64_t{last.Index} + 1;
        } else {
            const ChooseList* reply = replyOf(*talk, last.Index, last.Choose);
            if (!reply) return -1;
            // go_to is used as an index from 0, unlike win_index; since 0 means the following
            // line, no reply can jump to index 0.
            next = reply->go_to == 0 ? std::int64_t{last.Index} + 1 : reply->go_to;
        }
    }
    // The range check runs in 64 bits, before the cast could cut the value down.
    return next >= 0 && next < static_cast<std::int64_t>(talk->talk_list.size()) ? static_cast<int>(next) : -1;
}

bool hiddenByHelp(int score, const TalkRecordData& record) {
    // A score of -1 is hidden by either help, a score of 5 only by IsHelp2, and 10 by neither.
    return (score < 0 && record.IsHelp == 1) || (score <= 9 && record.IsHelp2 == 1);
}

}  // namespace chat
