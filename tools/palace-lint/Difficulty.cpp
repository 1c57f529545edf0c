#include "tools/palace-lint/Difficulty.h"

#include <algorithm>
#include <map>

namespace lint {

Difficulty difficultyOf(const TalkContent& t) {
    Difficulty d;
    const int n = static_cast<int>(t.talk_list.size());
    const int final = t.end_index - 1;
    if (final < 0 || final >= n) return d;
    // Chance of arriving at each (line, score), walked in line order; the best score on arrival.
    std::map<int, std::map<int, double>> open{{0, {{0, 1.0}}}};
    std::map<int, int> bestAt{{0, 0}};
    auto arrive = [&](int line, int score, double p, int best) {
        if (line < 0 || line >= n || p < 1e-12) return;
        open[line][score] += p;
        auto [it, added] = bestAt.emplace(line, best);
        if (!added) it->second = std::max(it->second, best);
    };
    // Stays -1 when no path reaches a reply on the final line; scores are held at 0 or above, so
    // the two cannot be confused.
    d.best = -1;
    while (!open.empty()) {
        // Copied before the erase, as arrive() adds to the same map while the scores are read.
        const auto [line, scores] = *open.begin();
        open.erase(open.begin());
        const int best = bestAt[line];
        const TalkList& l = t.talk_list[static_cast<std::size_t>(line)];
        if (l.choose_list.empty()) {
            for (auto [s, p] : scores) arrive(line + 1, s, p, best);
            continue;
        }
        const std::size_t k = l.choose_list.size();
        std::size_t top = 0;
        for (std::size_t i = 1; i < k; ++i)
            if (l.choose_list[i].score > l.choose_list[top].score) top = i;
        for (std::size_t i = 0; i < k; ++i) {
            const ChooseList& c = l.choose_list[i];
            // With three replies the top one gets 0.6 and the others 0.2 each; of equal scores the
            // first counts as top.
            const double pick = k == 1 ? 1.0 : i == top ? 0.6 : 0.4 / static_cast<double>(k - 1);
            const int bestAfter = std::max(0, best + c.score);
            if (line == final) {
                d.best = std::max(d.best, bestAfter);
                for (auto [s, p] : scores)
                    if (std::max(0, s + c.score) >= t.pass_score) d.chance += p * pick;
            } else {
                for (auto [s, p] : scores) arrive(c.go_to == 0 ? line + 1 : c.go_to, std::max(0, s + c.score), p * pick, bestAfter);
            }
        }
    }
    d.margin = d.best - t.pass_score;
    return d;
}

}  // namespace lint
