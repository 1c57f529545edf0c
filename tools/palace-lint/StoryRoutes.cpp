/*
 * Explores the branching story depth first with a stack of unfinished walks. Each walk carries the
 * talks played, the answers its player can have given and a favour range per role, and these
 * decide which branches and side talks are open to it. Names and ids are checked over the talks
 * first, then the walks run, and the endings they reached are compared with the list of endings
 * last. A walk goes on along its first open way and leaves copies of itself on the stack for the
 * others.
 */
#include "tools/palace-lint/StoryRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "game/datas/StoryRules.h"

namespace lint {

namespace {

std::string where(const RouteTalk& k) { return "role " + std::to_string(k.first) + " talk " + std::to_string(k.second); }

// The best score a winning run can make when reply `forced` of line `line` is given (-1, -1:
// nothing forced). Lines are walked as the talk flows: a reply's go_to, else the next line; the
// final question ends the run.
int bestScore(const TalkContent& t, int line, int forced, int at = 0, int depth = 0) {
    const int n = static_cast<int>(t.talk_list.size());
    // -100000 marks a dead end, low enough that adding ordinary reply scores on the way back keeps
    // it far under a pass score. The depth limit cuts go_to loops: a path that visits no line
    // twice never gets deeper than the number of lines.
    if (at < 0 || at >= n || depth > n) return -100000;
    const TalkList& l = t.talk_list[static_cast<std::size_t>(at)];
    if (l.choose_list.empty()) return at + 1 >= t.end_index ? -100000 : bestScore(t, line, forced, at + 1, depth + 1);
    int best = -100000;
    for (int i = 0; i < static_cast<int>(l.choose_list.size()); ++i) {
        // On the forced line only the forced reply is tried; at other lines the best of the
        // replies counts.
        if (at == line && i != forced) continue;
        const ChooseList& c = l.choose_list[static_cast<std::size_t>(i)];
        if (at + 1 == t.end_index) {
            best = std::max(best, c.score);
            continue;
        }
        const int next = c.go_to > 0 ? c.go_to : at + 1;
        best = std::max(best, c.score + bestScore(t, line, forced, next, depth + 1));
    }
    return best;
}

bool winnable(const TalkContent& t, int line, int forced) { return bestScore(t, line, forced) >= t.pass_score; }

// What a route has given the player so far: the answers it can have given at each marked
// question, and each character's favour range.
struct Walk {
    std::vector<RouteTalk> talks;
    std::map<std::string, std::set<std::string>> answers;
    std::map<int, std::pair<int, int>> favour;  // role -> (least, most)
    int lines = 0;
};

void play(const TalkContent& t, int role, Walk& w) {
    w.talks.push_back({role, t.talk_id});
    w.lines += static_cast<int>(t.talk_list.size());
    // Indexing creates the role's entry at 0 to 0 on its first talk. The names refer to the stored
    // pair, so the sums below carry over from talk to talk.
    auto& [least, most] = w.favour[role];
    for (int i = 0; i < static_cast<int>(t.talk_list.size()); ++i) {
        const TalkList& l = t.talk_list[static_cast<std::size_t>(i)];
        if (l.choose_list.empty()) continue;
        // The start values lie outside the expected favours, so the first reply replaces them.
        // Replies worth 2, 0 and -1 lower the least by 1 and raise the most by 2.
        int lo = 1000, hi = -1000;
        for (int c = 0; c < static_cast<int>(l.choose_list.size()); ++c) {
            const ChooseList& r = l.choose_list[static_cast<std::size_t>(c)];
            lo = std::min(lo, story::favourOf(r));
            hi = std::max(hi, story::favourOf(r));
            // An answer is recorded only if the talk can still be won with it, because only a win
            // leads on. Answers to the same mark in several talks gather in one set.
            if (!l.mark.empty() && winnable(t, i, c)) w.answers[l.mark].insert(story::tagOf(r, c));
        }
        least += lo;
        most += hi;
    }
}

// Whether some player on this route can meet the condition (each condition on its own).
bool canMeet(const StoryCondition& c, const Walk& w) {
    if (!c.choice.empty()) {
        auto it = w.answers.find(c.choice);
        if (it == w.answers.end()) return false;
        if (c.is && !it->second.count(*c.is)) return false;
        // Some other answer must be possible: with only "a" recorded, is_not "a" fails, while "a"
        // and "b" together let it hold.
        if (c.is_not && std::none_of(it->second.begin(), it->second.end(), [&](const std::string& a) { return a != *c.is_not; }))
            return false;
    }
    if (c.role > 0) {
        auto it = w.favour.find(c.role);
        // A role not played on this route stands at 0 to 0. The upper end is held against
        // favour_at_least and the lower end against favour_below: a range of -1 to 4 fails at
        // least 5 but meets below 0.
        const auto range = it == w.favour.end() ? std::pair<int, int>{0, 0} : it->second;
        if (c.favour_at_least && range.second < *c.favour_at_least) return false;
        if (c.favour_below && range.first >= *c.favour_below) return false;
    }
    return true;
}

}  // namespace

RoutesSummary checkStoryRoutes(const GameData& game, int firstRole, const RouteReport& report, std::ostream& out) {
    std::map<RouteTalk, const TalkContent*> talks;
    for (const auto& r : game.RoleCfgData)
        for (const auto& t : r.role_talk_list) talks[{std::atoi(r.id.c_str()), t.talk_id}] = &t;
    RoutesSummary sum;
    // Returns an empty summary without a report; the check of the story chain reports a missing
    // first talk itself.
    if (!talks.count({firstRole, 1})) return sum;

    // Every mark and the tags its replies offer, for the checks of names.
    std::map<std::string, std::set<std::string>> marks;
    for (const auto& [key, t] : talks)
        for (const TalkList& l : t->talk_list)
            if (!l.mark.empty())
                for (int c = 0; c < static_cast<int>(l.choose_list.size()); ++c)
                    marks[l.mark].insert(story::tagOf(l.choose_list[static_cast<std::size_t>(c)], c));
    // The tag lookup may index marks directly, as the branch before it has made sure that the mark
    // exists.
    auto checkNames = [&](const std::vector<StoryCondition>& when, const std::string& place) {
        for (const StoryCondition& c : when) {
            if (c.choice.empty()) {
                if (c.is || c.is_not) report(place, "an answer is named without its question (choice)");
            } else if (!marks.count(c.choice)) {
                report(place, "no question is marked \"" + c.choice + "\"");
            } else {
                for (const auto* tag : {&c.is, &c.is_not})
                    if (*tag && !marks[c.choice].count(**tag))
                        report(place, "the question \"" + c.choice + "\" offers no reply tagged \"" + **tag + "\"");
            }
            if ((c.favour_at_least || c.favour_below) && c.role <= 0) report(place, "a favour is weighed without its role");
        }
    };
    std::set<int> endingIds;
    for (const EndingDef& e : game.Endings)
        if (!endingIds.insert(e.id).second || e.id <= 0) report("ending " + std::to_string(e.id), "id used twice or below 1");
    for (const auto& [key, t] : talks) {
        for (std::size_t i = 0; i < t->talk_list.size(); ++i)
            for (const LineVariant& v : t->talk_list[i].variants) checkNames(v.when, where(key) + " line " + std::to_string(i));
        for (const auto* list : {&t->branches, &t->side_talks})
            for (const TalkBranch& b : *list) {
                checkNames(b.when, where(key) + " branch");
                if (!talks.count({b.goto_role, b.goto_talkid}))
                    report(where(key), "a branch leads to " + where({b.goto_role, b.goto_talkid}) + ", which does not exist");
            }
        if (t->ending && !endingIds.count(t->ending)) report(where(key), "ending " + std::to_string(t->ending) + " is not in Endings");
    }

    // Walks every route; a branch is followed when some player can take it.
    std::set<int> endingsReached;
    std::vector<std::pair<Walk, RouteTalk>> todo{{Walk{}, {firstRole, 1}}};
    // Limits the walks waiting on the stack, not the routes printed. While 64 are waiting, further
    // ways of a talk are not put there.
    const std::size_t kMostRoutes = 64;
    while (!todo.empty()) {
        // Named copies, not a structured binding: the lambdas below capture them (clang 14 cannot).
        auto w = std::move(todo.back().first);
        auto at = todo.back().second;
        todo.pop_back();
        while (true) {
            // Stops a story that loops, which would otherwise keep this walk going for good. The
            // test must come before play, which adds the talk to the list searched here.
            if (std::find(w.talks.begin(), w.talks.end(), at) != w.talks.end()) {
                report(where(at), "a route comes back to a talk it has played");
                break;
            }
            const TalkContent& t = *talks.at(at);
            sum.started.insert(at);
            play(t, at.first, w);
            // Tested after play, so answers and favour from this very talk count. A side talk is
            // only marked as started; its own lines, answers and favour do not enter the walk.
            for (const TalkBranch& s : t.side_talks)
                if (talks.count({s.goto_role, s.goto_talkid})) {
                    if (!std::all_of(s.when.begin(), s.when.end(), [&](const StoryCondition& c) { return canMeet(c, w); }))
                        report(where(at), "the side talk " + where({s.goto_role, s.goto_talkid}) + " opens for no player");
                    else
                        sum.started.insert({s.goto_role, s.goto_talkid});
                }
            // An ending closes the route here, so branches or a next talk given on the same talk
            // are not followed.
            if (t.ending) {
                endingsReached.insert(t.ending);
                ++sum.routes;
                const std::string name = [&] {
                    const EndingDef* e = story::endingOf(game, t.ending);
                    return e ? e->name : std::string("?");
                }();
                out << "route " << sum.routes << ": ending " << t.ending << " " << name << ", " << w.talks.size() << " talks, "
                    << w.lines << " lines:";
                for (const RouteTalk& k : w.talks) out << " " << k.first << "/" << k.second;
                out << "\n";
                // 0 stands for no route measured yet, so the first length is taken as it is and
                // not compared with 0.
                sum.shortestLines = sum.shortestLines ? std::min(sum.shortestLines, w.lines) : w.lines;
                sum.longestLines = std::max(sum.longestLines, w.lines);
                break;
            }
            // The branches some player can take, then the talk's own next talk (unless an
            // unconditional branch stands before it).
            std::vector<RouteTalk> next;
            bool ownReachable = true;
            // Order matters: branches are tried as listed, and one without conditions hides those
            // after it as well as the talk's own next talk.
            for (const TalkBranch& b : t.branches) {
                if (!talks.count({b.goto_role, b.goto_talkid})) continue;
                if (!std::all_of(b.when.begin(), b.when.end(), [&](const StoryCondition& c) { return canMeet(c, w); })) {
                    report(where(at), "the branch to " + where({b.goto_role, b.goto_talkid}) + " is taken by no player");
                    continue;
                }
                next.push_back({b.goto_role, b.goto_talkid});
                if (b.when.empty()) {
                    ownReachable = false;
                    break;
                }
            }
            if (ownReachable) {
                if (t.goto_role >= 1 && t.goto_talkid >= 1) {
                    next.push_back({t.goto_role, t.goto_talkid});
                } else {
                    const int created = t.create_role == 0 ? at.first + 1 : t.create_role;
                    bool known = false;
                    // A role already played on this route is not created again, so such a win adds
                    // no way on.
                    for (const RouteTalk& k : w.talks) known = known || k.first == created;
                    if (!known && talks.count({created, 1})) next.push_back({created, 1});
                }
            }
            for (const RouteTalk& k : next)
                if (!talks.count(k)) report(where(at), "leads to " + where(k) + ", which does not exist");
            // Must follow the report above, which needs the missing talks still in the list.
            // Branches and created roles were tested before they were added, so what drops out
            // here is a goto to a talk that does not exist.
            std::erase_if(next, [&](const RouteTalk& k) { return !talks.count(k); });
            if (next.empty()) {
                report(where(at), "a route ends here without an ending");
                break;
            }
            // Each further way gets its own copy of the walk as it stands now, before the next
            // talk is played into it, so routes share their beginning but not what follows.
            for (std::size_t i = 1; i < next.size() && todo.size() < kMostRoutes; ++i) todo.push_back({w, next[i]});
            at = next.front();
        }
    }
    for (const EndingDef& e : game.Endings)
        if (!endingsReached.count(e.id)) report("ending " + std::to_string(e.id), "no route reaches it");
    // Counts listed endings only, so an ending reached but absent from Endings cannot push the
    // figure above the total.
    const auto known = std::count_if(game.Endings.begin(), game.Endings.end(), [&](const EndingDef& e) { return endingsReached.count(e.id) > 0; });
    out << "routes: " << sum.routes << " route(s) to " << known << " of " << game.Endings.size()
        << " endings, " << sum.shortestLines << " to " << sum.longestLines << " lines\n";
    return sum;
}

}  // namespace lint
