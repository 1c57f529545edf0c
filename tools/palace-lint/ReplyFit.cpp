/*
 * Checks that the line following a reply is written for that kind of reply. It first finds the
 * scores a player can hold at each line, because on the final line the score decides whether a
 * reply leads to the winning or the losing line. It then follows the replies of each reachable
 * line and compares their kinds with the target's answers. Lines where replies part must also say
 * which replies they answer.
 */
#include "tools/palace-lint/ReplyFit.h"

#include <algorithm>
#include <set>
#include <utility>

namespace lint {

// The sign of the score always gives one kind, and the reply's own kind is added to it: a score of
// -2 with kind "joke" yields rude and joke.
std::vector<std::string> replyKinds(const ChooseList& reply) {
    std::vector<std::string> kinds{reply.score > 0 ? "good" : reply.score < 0 ? "rude" : "plain"};
    if (!reply.kind.empty()) kinds.push_back(reply.kind);
    return kinds;
}

namespace {

// The scores a player can hold on arriving at each line (kept as the rules keep them: never
// below 0, and capped at the sum of the positive replies, past which nothing changes).
std::vector<std::set<int>> scoresOnArrival(const TalkContent& t) {
    const int n = static_cast<int>(t.talk_list.size());
    std::vector<std::set<int>> at(static_cast<std::size_t>(n));
    int cap = 0;
    for (const auto& l : t.talk_list)
        for (const auto& c : l.choose_list) cap += std::max(0, c.score);
    std::vector<std::pair<int, int>> open{{0, 0}};
    // end_index counts from 1, as do win_index and lost_index, while lines here count from 0.
    // go_to is used as it stands, with 0 meaning the next line.
    const int final = t.end_index - 1;
    while (!open.empty()) {
        auto [line, score] = open.back();
        open.pop_back();
        // A pair of line and score is expanded once, and scores stay within 0 and cap, so a talk
        // that jumps back still ends. The range test must come before the indexing.
        if (line < 0 || line >= n || !at[static_cast<std::size_t>(line)].insert(score).second || line == final) continue;
        const TalkList& l = t.talk_list[static_cast<std::size_t>(line)];
        if (l.choose_list.empty()) open.emplace_back(line + 1, score);
        for (const auto& c : l.choose_list)
            open.emplace_back(c.go_to == 0 ? line + 1 : c.go_to, std::min(cap, std::max(0, score + c.score)));
    }
    return at;
}

std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : ", ") + w;
    return s;
}

}  // namespace

void checkReplyFit(const TalkContent& t, const std::string& where,
                   const std::function<void(const std::string& place, const std::string& what)>& report) {
    const int n = static_cast<int>(t.talk_list.size());
    const int final = t.end_index - 1;
    if (final < 0 || final >= n) return;  // reported by the index checks
    const auto arrivals = scoresOnArrival(t);
    // A line without answers takes any reply; otherwise one shared kind is enough.
    auto fits = [&](const ChooseList& c, int target) {
        const auto& answers = t.talk_list[static_cast<std::size_t>(target)].answers;
        if (answers.empty()) return true;
        for (const auto& k : replyKinds(c))
            if (std::find(answers.begin(), answers.end(), k) != answers.end()) return true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        const auto& l = t.talk_list[static_cast<std::size_t>(i)];
        // Lines no player can arrive at are passed over.
        if (l.choose_list.empty() || arrivals[static_cast<std::size_t>(i)].empty()) continue;
        // Distinct targets of this line's replies. It stays empty on the final line, so winning
        // and losing do not count as parting.
        std::set<int> parts;
        for (std::size_t r = 0; r < l.choose_list.size(); ++r) {
            const ChooseList& c = l.choose_list[r];
            std::vector<int> targets;
            // With pass_score 10 and arrivals 4 and 8, a reply of +3 loses from 4 (7) and wins
            // from 8 (11), so both targets are checked.
            if (i == final) {
                bool canWin = false, canLose = false;
                for (int s : arrivals[static_cast<std::size_t>(i)])
                    (std::max(0, s + c.score) >= t.pass_score ? canWin : canLose) = true;
                if (canWin) targets.push_back(t.win_index - 1);
                if (canLose) targets.push_back(t.lost_index - 1);
            } else {
                targets.push_back(c.go_to == 0 ? i + 1 : c.go_to);
                parts.insert(targets.back());
            }
            for (int target : targets) {
                // The range is tested first because fits() indexes the list with the target.
                if (target < 0 || target >= n || fits(c, target)) continue;
                report(where + " line " + std::to_string(i) + " reply " + std::to_string(r),
                       "a " + joined(replyKinds(c)) + " reply (" + std::to_string(c.score) + ") leads to line " + std::to_string(target) +
                           ", which answers only " + joined(t.talk_list[static_cast<std::size_t>(target)].answers) + " replies");
            }
        }
        // Replies that all lead to the same line give one entry and need no answers there.
        if (parts.size() > 1)
            for (int target : parts)
                if (target >= 0 && target < n && t.talk_list[static_cast<std::size_t>(target)].answers.empty())
                    report(where + " line " + std::to_string(target),
                           "the replies of line " + std::to_string(i) + " part here: say which replies it answers (answers)");
    }
}

}  // namespace lint
