/*
 * Follows the single chain of wins from the first role's first talk, one talk per turn of a loop,
 * and keeps the current rank, the roles met and the talks started as it goes. Each talk adds to
 * the totals of the rank it is played at, may promote the player, then names its successor; the
 * loop stops when there is no usable one. What the loop leaves in the two sets decides the closing
 * reports of talks never started and roles never met, so these can only run after it.
 */
#include "tools/palace-lint/StoryChain.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "game/config/Config.h"
#include "game/datas/ChatRules.h"

namespace lint {

namespace {

std::string where(const TalkKey& k) { return "role " + std::to_string(k.first) + " talk " + std::to_string(k.second); }

}  // namespace

ChainSummary checkStoryChain(const GameData& game, int firstRole, int rankCount, const std::map<TalkKey, int>& leastGold,
                             const Report& report, std::ostream& out, const std::set<TalkKey>& startedElsewhere) {
    std::map<TalkKey, const TalkContent*> talks;
    std::set<int> roleIds;
    for (const auto& r : game.RoleCfgData) {
        const int id = std::atoi(r.id.c_str());
        roleIds.insert(id);
        // The map holds pointers into game, so game must outlive the walk. Where two talks share a
        // role and talk id, the later one takes the place of the earlier.
        for (const auto& t : r.role_talk_list) talks[{id, t.talk_id}] = &t;
    }
    ChainSummary sum;
    if (!talks.count({firstRole, 1})) {
        report("story", "the first role " + std::to_string(firstRole) + " has no talk 1");
        return sum;
    }

    std::set<int> met{firstRole};
    std::set<TalkKey> started;
    struct RankStretch { int talks = 0, lines = 0, gold = 0; std::int64_t breakSeconds = 0; };
    std::map<int, RankStretch> byRank;
    int rank = 1;
    TalkKey at{firstRole, 1};
    while (true) {
        started.insert(at);
        const TalkContent& t = *talks.at(at);
        ++sum.talks;
        // Taken before the promotion below, so a talk that raises the player from rank 1 to 2
        // still counts its lines, breaks and gold under rank 1.
        auto& stretch = byRank[rank];
        ++stretch.talks;
        stretch.lines += static_cast<int>(t.talk_list.size());
        // Breaks in the story: waits of hours (a fast-reply role answers in seconds whatever
        // its lines say).
        if (!Config::isFastReplyRole(at.first))
            for (const TalkList& line : t.talk_list)
                if (line.choose_list.empty() && line.nextReplyTime > chat::kLongWait) stretch.breakSeconds += line.nextReplyTime;
        auto gold = leastGold.find(at);
        if (gold != leastGold.end()) {
            stretch.gold += gold->second;
            sum.leastGold += gold->second;
        }
        if (t.uplevel >= 1 && !t.uplevelTips.empty()) {
            if (t.uplevel > rankCount)
                report(where(at), "uplevel " + std::to_string(t.uplevel) + " has no rank title (" + std::to_string(rankCount) + " ranks)");
            else if (t.uplevel <= rank)
                report(where(at), "uplevel " + std::to_string(t.uplevel) + " is no promotion: the player has rank " + std::to_string(rank) + " here");
            else
                rank = t.uplevel;
        }
        TalkKey next;
        // A jump needs both numbers at 1 or above; otherwise the win creates a role. With
        // create_role 0 that is the next id, so a talk of role 3 goes on to role 4 talk 1.
        if (t.goto_role >= 1 && t.goto_talkid >= 1) {
            next = {t.goto_role, t.goto_talkid};
            if (!talks.count(next)) break;  // reported with the talk's own checks
            if (!met.count(t.goto_role)) {
                report(where(at), "goto_role " + std::to_string(t.goto_role) + ": the player has not met that role yet, so the story stops here");
                break;
            }
        } else {
            const int created = t.create_role == 0 ? at.first + 1 : t.create_role;
            if (met.count(created) || !talks.count({created, 1})) break;  // the chain ends (or is reported as dangling)
            met.insert(created);
            next = {created, 1};
        }
        // This is what makes the loop end: each turn starts a talk not started before, and there
        // are finitely many.
        if (started.count(next)) {
            report(where(at), "a win starts " + where(next) + " again, which the player has played already");
            break;
        }
        at = next;
    }
    sum.lastRank = rank;

    for (const auto& [key, t] : talks)
        if (!started.count(key) && !startedElsewhere.count(key)) report(where(key), "never starts: no won talk of the story leads to it");
    for (int id : roleIds)
        if (!met.count(id)) report("role " + std::to_string(id), "never met: no won talk of the story creates it");

    for (const auto& [r, s] : byRank)
        out << "story: rank " << r << ": " << s.talks << " talk(s), " << s.lines << " lines, " << s.breakSeconds / 3600.0
            << " h of breaks, " << s.gold << " gold least\n";
    return sum;
}

}  // namespace lint
