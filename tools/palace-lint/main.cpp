// palace-lint: checks the content sources and the built asset folder.
//
//   palace-lint [--content DIR] [--assets DIR] [--font FILE]... [--templates DIR]
//
// With --font (the browser build's subset faces), every shipped text must be drawable by every
// given face: the data files in both scripts and the templates of --templates. (The app's built-in
// texts are above this tool's layer; scripts/web-fonts checks the faces against the sources.)
//
// One line per problem, "file: place: problem"; exit status 1 when there is any. Also prints,
// per talk, the least gold a player needs to win it (2 gold per ordinary reply, 1 at the final
// question; a reply is refused below 1 gold, and an ordinary reply takes only 1 when 1 is left),
// the same summed per rank along the story, and the content's counts (characters, talks,
// lines, circle posts, voice lines). Per talk it prints the margin and the chance of the
// three-in-five player too, and fails a talk that player wins less than half the time
// (Difficulty.h), and a reply that leads to a line written for another sort of reply (ReplyFit.h).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "framework/records/RecordFields.h"
#include "game/definitions/PavilionDefinition.h"
#include "game/definitions/TitleDefinition.h"
#include "game/config/Config.h"
#include "game/excel/GameData.h"
#include "game/excel/MapTaskGameData.h"
#include "game/excel/TextStringData.h"
#include "game/mgr/TextIds.h"
#include "tools/palace-lint/Difficulty.h"
#include "tools/palace-lint/FontCoverage.h"
#include "tools/palace-lint/ReplyFit.h"
#include "tools/palace-lint/StoryChain.h"
#include "tools/palace-lint/StoryRoutes.h"

namespace fs = std::filesystem;

namespace {

// Raised by report alone, and read at the end of main for the closing line and the exit status. A
// check that prints a problem by another way would not fail the run.
int problems = 0;

void report(const std::string& file, const std::string& place, const std::string& what) {
    std::cout << file << ": " << place << ": " << what << "\n";
    ++problems;
}

// Reads a whole data file into out. False means it could not be opened or parsed, which is
// reported here, and the callers then skip the checks that need its contents.
template <class T>
bool load(const fs::path& path, T& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report(path.filename().string(), "file", "cannot be read");
        return false;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    rec::Notes notes;
    std::string err;
    if (!rec::readText(text, out, notes, &err)) {
        report(path.filename().string(), "file", err);
        return false;
    }
    // Notes do not make the load fail: each is reported and the checks go on with what was read. A
    // note has the form "place: what", cut at its first colon, with the 2 stepping over the colon
    // and the space.
    for (const auto& n : notes) report(path.filename().string(), n.substr(0, n.find(':')), n.substr(n.find(':') + 2));
    return true;
}

// What walkTalk finds out about one talk. leastReplies stays -1 until a winning path is found, so
// it may be used only when canWin is set.
struct Walk {
    bool canWin = false, canLose = false;
    int leastReplies = -1;     // ordinary replies on the cheapest winning path
    std::vector<bool> reached;  // by line: some path from line 0 delivers it
};

// Every path through the talk from line 0: lines without replies lead to the next line,
// replies to their go_to. States are (line, score), with the score kept as the rules keep it.
Walk walkTalk(const TalkContent& t) {
    Walk w;
    const int n = static_cast<int>(t.talk_list.size());
    w.reached.assign(static_cast<std::size_t>(n), false);
    // end_index counts from 1, line numbers from 0. An end_index outside the talk gives an empty
    // result, with neither a win nor a loss possible.
    const int final = t.end_index - 1;
    if (final < 0 || final >= n) return w;
    // The sum of all positive scores in the talk. Scores are held between 0 and this cap, which
    // leaves a finite number of states, so the search ends even where a go_to leads back to an
    // earlier line.
    int cap = 0;
    for (const auto& l : t.talk_list)
        for (const auto& c : l.choose_list) cap += std::max(0, c.score);
    using State = std::pair<int, int>;  // (line, score)
    std::map<State, int> best;          // least ordinary replies to reach the state
    // A cheapest-first search: the queue hands out the state with the fewest ordinary replies so
    // far. Entries are (cost, line, score), with cost first because the queue orders by it.
    std::priority_queue<std::tuple<int, int, int>, std::vector<std::tuple<int, int, int>>, std::greater<>> open;
    open.emplace(0, 0, 0);
    best[{0, 0}] = 0;
    while (!open.empty()) {
        auto [cost, line, score] = open.top();
        open.pop();
        // A state can be queued again when a cheaper way to it turns up. The dearer entry stays in
        // the queue and is dropped here.
        if (best[{line, score}] < cost) continue;
        w.reached[static_cast<std::size_t>(line)] = true;
        const TalkList& l = t.talk_list[static_cast<std::size_t>(line)];
        if (line == final) {
            for (const auto& c : l.choose_list) {
                // The score never falls below 0 at any step: a player at 1 who gives a reply worth
                // -3 goes on from 0, not -2. So the order of good and bad replies matters, and a
                // plain sum over the path would be wrong.
                int s = std::max(0, score + c.score);
                if (s >= t.pass_score) {
                    w.canWin = true;
                    // cost leaves out the reply to the final question, which is why the gold sum
                    // in main adds 1 for it.
                    if (w.leastReplies < 0 || cost < w.leastReplies) w.leastReplies = cost;
                } else {
                    w.canLose = true;
                }
            }
            // Nothing is followed past the final question, so the lines of the won and lost ends
            // stay unmarked in reached unless some other path delivers them.
            continue;
        }
        // Queues a state unless it is already known at the same or a lower cost. Targets outside
        // the talk are dropped without a word here; main reports a go_to that leaves the talk.
        auto push = [&](int next, int s, int c) {
            if (next < 0 || next >= n) return;
            s = std::min(s, cap);
            auto it = best.find({next, s});
            if (it != best.end() && it->second <= c) return;
            best[{next, s}] = c;
            open.emplace(c, next, s);
        };
        if (l.choose_list.empty()) {
            push(line + 1, score, cost);
        } else {
            for (const auto& c : l.choose_list) push(c.go_to == 0 ? line + 1 : c.go_to, std::max(0, score + c.score), cost + 1);
        }
    }
    return w;
}

void checkAsset(const fs::path& assets, const std::string& address, const std::string& file, const std::string& place) {
    // Without --assets the path is empty and asset checks are left out, so the content can be
    // checked before anything is built.
    if (assets.empty()) return;
    if (!fs::exists(assets / "Assets" / "Bundles" / address)) report(file, place, "missing asset Assets/Bundles/" + address);
}

// The data files the build ships in both scripts (the others are copied as they stand).
bool shippedInBothScripts(const std::string& file) { return file == "Main.json" || file == "House.json" || file == "TextString.json"; }

std::vector<fs::path> jsonFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    // With the error code a missing folder gives an empty list and no exception, so a caller that
    // must tell a missing folder from an empty one has to test for it.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Folder order is not fixed by the library; sorting keeps the reports in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

void checkFonts(const std::vector<std::string>& fonts, const fs::path& content, const fs::path& templates) {
    lint::FontCoverage faces(fonts, report);
    const std::string traditional = PALACE_TRADITIONAL_CONFIG;  // the build's conversion (content/opencc/)
    // Only the files shipped in both scripts are given the conversion; the others get an empty
    // string in its place.
    for (const auto& f : jsonFiles(content))
        faces.checkJsonFile(f.string(), shippedInBothScripts(f.filename().string()) ? traditional : std::string());
    if (!templates.empty()) {
        // Needed because jsonFiles returns nothing for a missing folder, and a mistyped
        // --templates would then pass unnoticed.
        if (!fs::is_directory(templates)) report(templates.string(), "folder", "cannot be read");
        for (const auto& f : jsonFiles(templates)) faces.checkJsonFile(f.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = "content/data", assets, templates;
    std::vector<std::string> fonts;
    const std::vector<eng::CommandOption> options = {
        {"--content", "", "DIR", "the content's data folder (default content/data)",
         eng::keepIn(content)},
        {"--assets", "", "DIR", "the built asset folder, to check that every named asset is there",
         eng::keepIn(assets)},
        {"--font", "", "FILE", "a face the texts must be drawable in (the browser build's cut faces; may be repeated)",
         [&fonts](const std::string& value) {
             fonts.push_back(value);
             return std::string();
         }},
        {"--templates", "", "DIR", "the templates folder, whose texts --font checks too",
         eng::keepIn(templates)},
    };
    // A status here means the run is over already, and it becomes the exit status before any file
    // is read.
    if (const auto status = eng::readToolCommandLine(
            "palace-lint", "usage: palace-lint [--content DIR] [--assets DIR] [--font FILE]... [--templates DIR]\n", argc, argv, 1,
            options))
        return *status;
    if (!fonts.empty()) checkFonts(fonts, content, templates);

    TextStringData texts;
    // Filled from TextString.json and used again for the rank names below. If that file cannot be
    // loaded the set stays empty, and each rank name is then reported as well.
    std::set<int> textIds;
    if (load(content / "TextString.json", texts)) {
        int previous = 0;
        for (std::size_t i = 0; i < texts.TextString.size(); ++i) {
            const auto& t = texts.TextString[i];
            if (!textIds.insert(t.id).second)
                report("TextString.json", "text " + std::to_string(t.id), "a second row with this id");
            else if (t.id <= previous)
                report("TextString.json", "TextString[" + std::to_string(i) + "]",
                       "id " + std::to_string(t.id) + " after " + std::to_string(previous) + " (ids go up, gaps allowed)");
            if (t.id < 1) report("TextString.json", "TextString[" + std::to_string(i) + "]", "id " + std::to_string(t.id) + " below 1");
            // Keeps the highest id so far, not the last one. For 5, 9, 7, 8 both 7 and 8 are
            // reported against 9. A repeated id is reported as a repeat only, not also as out of
            // order.
            previous = std::max(previous, t.id);
            if (t.zh.empty()) report("TextString.json", "text " + std::to_string(t.id), "empty text");
        }
        auto need = [&](int id, const std::string& who) {
            if (!textIds.count(id)) report("TextString.json", "text " + std::to_string(id), "missing; used by " + who);
        };
        for (int id : TextIds::used) need(id, "a screen");
        for (int id : TextIds::alsoUsed) need(id, "a screen");
        // Both ends of the range belong to it, and each id between them must have a text, though
        // gaps are allowed elsewhere.
        for (int id = TextIds::firstNamePart; id <= TextIds::lastNamePart; ++id) need(id, "the name test");
    }

    // Loaded before Main.json because the number of titles is the highest rank a talk may grant.
    TitleDefinition titles;
    if (load(content / "TitleDefinition.json", titles)) {
        for (std::size_t i = 0; i < titles.TitleObjects.size(); ++i) {
            // the rank card, the player's portrait and the level-up figure of each rank
            const std::string lv = std::to_string(i + 1), place = "rank " + lv;
            checkAsset(assets, "Images/Role/" + lv + ".png", "TitleDefinition.json", place);
            checkAsset(assets, "ProfilePicture/z/z" + lv + ".png", "TitleDefinition.json", place);
            // Ranks count from 1, so the first title is rank 1. Rank 3 needs
            // Characters/3/nv3.skel.json; rank 8 is the exception, with its figure named
            // skeleton37.
            checkAsset(assets, "Characters/" + lv + "/" + (i + 1 == 8 ? std::string("skeleton37") : "nv" + lv) + ".skel.json",
                       "TitleDefinition.json", place);
        }
        for (std::size_t i = 0; i < titles.TitleObjects.size(); ++i)
            if (!textIds.count(titles.TitleObjects[i].nameID))
                report("TitleDefinition.json", "TitleObjects[" + std::to_string(i) + "]",
                       "nameID " + std::to_string(titles.TitleObjects[i].nameID) + " is not a text id");
    }
    PavilionDefinition maps;
    if (load(content / "PavilionDefinition.json", maps)) {
        for (const auto& m : maps.PavilionObjects) {
            const std::string place = "map " + std::to_string(m.id);
            if (m.type < 1 || m.type > 4) report("PavilionDefinition.json", place, "type must be 1 to 4");
            if (m.type == 2 && m.num <= 0) report("PavilionDefinition.json", place, "a map for sale needs a price");
            checkAsset(assets, "Backgrounds/type1/" + std::to_string(m.id) + ".png", "PavilionDefinition.json", place);
            checkAsset(assets, "Backgrounds/type2/" + std::to_string(m.id) + ".png", "PavilionDefinition.json", place);
        }
    }

    GameData game;
    // 0 when the titles could not be loaded, and then each promotion met along the story is
    // reported as having no rank title.
    const int rankCount = static_cast<int>(titles.TitleObjects.size());
    if (load(content / "Main.json", game)) {
        // Filled talk by talk in the loop below and handed to the story chain after it. Talks that
        // cannot be won get no entry and add nothing to the sums.
        std::map<lint::TalkKey, int> leastGold;
        int talkCount = 0, lineCount = 0, posts = 0, voices = 0, groups = 0, fewest = 0, most = 0;
        std::map<int, const RoleCfgData*> roles;
        for (const auto& r : game.RoleCfgData) roles[std::atoi(r.id.c_str())] = &r;
        auto talkExists = [&](int role, int talk) {
            auto it = roles.find(role);
            if (it == roles.end()) return false;
            for (const auto& t : it->second->role_talk_list)
                if (t.talk_id == talk) return true;
            return false;
        };
        for (const auto& r : game.RoleCfgData) {
            const int roleId = std::atoi(r.id.c_str());
            checkAsset(assets, "ProfilePicture/Profile/r/" + r.res_id + ".png", "Main.json", "role " + r.id);
            // the profile card of a person plays the role's greeting; a group has no card
            if (r.group) ++groups;
            else checkAsset(assets, "SFX/rolesound/" + r.id + ".mp3", "Main.json", "role " + r.id);
            for (const auto& t : r.role_talk_list) {
                const std::string where = "role " + r.id + " talk " + std::to_string(t.talk_id);
                const int n = static_cast<int>(t.talk_list.size());
                ++talkCount;
                lineCount += n;
                // The first talk sets the value; starting the minimum from 0 would leave it at 0.
                fewest = talkCount == 1 ? n : std::min(fewest, n);
                most = std::max(most, n);
                if (!t.friend_talk_list.empty()) ++posts;  // a win publishes the first post of the list
                if (t.uplevel >= 1 && t.uplevelTips.empty())
                    report("Main.json", where, "uplevel " + std::to_string(t.uplevel) + " without uplevelTips grants no rank");
                auto inTalk = [&](int oneBased, const char* what) {
                    if (oneBased < 1 || oneBased > n)
                        report("Main.json", where, std::string(what) + " " + std::to_string(oneBased) + " is outside the talk (1.." + std::to_string(n) + ")");
                };
                inTalk(t.end_index, "end_index");
                inTalk(t.win_index, "win_index");
                inTalk(t.lost_index, "lost_index");
                if (t.goto_role >= 1 && t.goto_talkid >= 1) {
                    if (!talkExists(t.goto_role, t.goto_talkid))
                        report("Main.json", where, "goto_role " + std::to_string(t.goto_role) + " goto_talkid " + std::to_string(t.goto_talkid) + " does not exist");
                } else {
                    // The same rule as in the walks of the story: create_role 0 creates the role
                    // with the next id, and its talk 1 must exist for the win to lead on.
                    int created = t.create_role == 0 ? roleId + 1 : t.create_role;
                    if (!roles.count(created)) report("Main.json", where, "create_role names role " + std::to_string(created) + ", which does not exist");
                    else if (!talkExists(created, 1)) report("Main.json", where, "role " + std::to_string(created) + " has no talk 1");
                }
                for (int i = 0; i < n; ++i) {
                    const auto& l = t.talk_list[static_cast<std::size_t>(i)];
                    const std::string line = where + " line " + std::to_string(i);
                    if (!l.choose_list.empty() && i > t.end_index - 1 && t.end_index >= 1)
                        report("Main.json", line, "asks a reply past the final question (end_index " + std::to_string(t.end_index) + ")");
                    if (l.choose_list.size() > 3) report("Main.json", line, "more than three replies");
                    for (std::size_t c = 0; c < l.choose_list.size(); ++c)
                        if (l.choose_list[c].go_to < 0 || l.choose_list[c].go_to >= n)
                            report("Main.json", line + " reply " + std::to_string(c), "go_to " + std::to_string(l.choose_list[c].go_to) + " is outside the talk");
                    if (r.group && !l.system) {
                        // In a group several people speak, so each line has to carry its own
                        // portrait and name. System lines are exempt.
                        if (l.res_id.empty() || l.name.empty()) report("Main.json", line, "a group chat line needs its speaker's res_id and name");
                        else checkAsset(assets, "ProfilePicture/Profile/r/" + l.res_id + ".png", "Main.json", line);
                    }
                    if (l.audioid > 0) {
                        ++voices;
                        checkAsset(assets, "SFX/chatsound/" + std::to_string(l.audioid) + ".mp3", "Main.json", line);
                        if (l.audiotime <= 0) report("Main.json", line, "a voice line needs its length in seconds (audiotime)");
                    }
                }
                for (std::size_t p = 0; p < t.friend_talk_list.size(); ++p) {
                    const auto& post = t.friend_talk_list[p];
                    // The author must be a role of the game, but a post without a picture is fine,
                    // so the image is looked for only when res_id is set.
                    if (!roles.count(post.id)) report("Main.json", where + " post " + std::to_string(p), "author role " + std::to_string(post.id) + " does not exist");
                    if (!post.res_id.empty()) checkAsset(assets, "Images/Pictures/" + post.res_id + ".png", "Main.json", where + " post " + std::to_string(p));
                }
                // The checks inside index the list with end_index - 1, so they wait for an
                // end_index within the talk. A bad one has been reported by inTalk above.
                if (t.end_index >= 1 && t.end_index <= n) {
                    if (t.talk_list[static_cast<std::size_t>(t.end_index - 1)].choose_list.empty())
                        report("Main.json", where, "the final question (line " + std::to_string(t.end_index - 1) + ") offers no reply");
                    Walk w = walkTalk(t);
                    if (!w.canWin) report("Main.json", where, "cannot be won: no replies reach pass_score " + std::to_string(t.pass_score));
                    if (!w.canLose) report("Main.json", where, "cannot be lost: every path reaches pass_score");
                    // the lines after a won or lost end are delivered by the end itself
                    for (int i = 0; i < n; ++i)
                        if (!w.reached[static_cast<std::size_t>(i)] && i != t.win_index - 1 && i != t.lost_index - 1)
                            report("Main.json", where + " line " + std::to_string(i), "never reached: no path from the first line leads to it");
                    if (w.canWin) {
                        // A cheapest win with 6 ordinary replies gives 2 * 6 + 1 = 13.
                        leastGold[{roleId, t.talk_id}] = 2 * w.leastReplies + 1;
                        std::cout << "gold: " << where << ": " << (2 * w.leastReplies + 1) << " least to win\n";
                    }
                    lint::checkReplyFit(t, where, [](const std::string& place, const std::string& what) { report("Main.json", place, what); });
                    const lint::Difficulty d = lint::difficultyOf(t);
                    std::cout << "margin: " << where << ": best " << d.best << ", pass " << t.pass_score << ", margin " << d.margin
                              << ", the three-in-five player wins " << static_cast<int>(d.chance * 100 + 0.5) << "% of tries\n";
                    // Only asked of talks that can be won; for the others the report above already
                    // says what has to change first.
                    if (w.canWin && t.all_score != d.best)
                        report("Main.json", where, "all_score " + std::to_string(t.all_score) + " should be " + std::to_string(d.best) +
                                                       ", the best score a path through the talk ends with (the score bar's full mark)");
                    // Compares the exact chance, not the rounded percent, so a chance just under
                    // the floor fails even where the message shows the same figure for both.
                    if (w.canWin && d.chance < lint::kLeastWinChance)
                        report("Main.json", where,
                               "too hard: the player who finds the best reply three times in five wins " +
                                   std::to_string(static_cast<int>(d.chance * 100 + 0.5)) + "% of tries, below the floor of " +
                                   std::to_string(static_cast<int>(lint::kLeastWinChance * 100)) + "% (margin " + std::to_string(d.margin) + ")");
                }
            }
        }
        // Has to run before the chain check, which takes routes.started so as not to report talks
        // that only a branch or a side talk starts.
        const auto routes = lint::checkStoryRoutes(
            game, Config::FirstRole[0], [](const std::string& place, const std::string& what) { report("Main.json", place, what); },
            std::cout);
        const auto story = lint::checkStoryChain(
            game, Config::FirstRole[0], rankCount, leastGold,
            [](const std::string& place, const std::string& what) { report("Main.json", place, what); }, std::cout,
            routes.started);
        std::cout << "story: " << story.talks << " talks from the first to the last, up to rank " << story.lastRank << ", "
                  << story.leastGold << " gold least to finish\n";
        std::cout << "counts: " << game.RoleCfgData.size() << " characters (" << groups << " group chat(s)), " << talkCount
                  << " talks of " << fewest << " to " << most << " lines (" << lineCount << " lines), " << posts
                  << " circle posts, " << voices << " voice lines\n";
    }

    MapTaskGameData house;
    if (load(content / "House.json", house)) {
        std::set<int> ids;
        for (const auto& t : house.MapTaskData) {
            const std::string where = "task " + std::to_string(t.id);
            if (!ids.insert(t.id).second) report("House.json", where, "id used twice");
            // Kind 100 stands apart from 1 to 3: it may come without imgName, and it alone can
            // need the role and talk pictures checked below.
            if (t.kind != 1 && t.kind != 2 && t.kind != 3 && t.kind != 100) report("House.json", where, "kind must be 1, 2, 3 or 100");
            if (t.kind != 100 && t.imgName.empty()) report("House.json", where, "a task needs imgName");
            // Exactly two numbers are expected, coins first and gold second; the length is checked
            // only for tasks that give a reward.
            if (t.isreward && t.rewardnum.size() != 2) report("House.json", where, "rewardnum must be [coins, gold]");
            for (const auto& img : t.imgName) checkAsset(assets, "Furniture/hh_" + img + ".png", "House.json", where);
            if (!t.smallimg.empty()) checkAsset(assets, "FurnitureSmall/hh_" + t.smallimg + ".png", "House.json", where);
            for (const auto& img : t.stlyeimg) checkAsset(assets, "Furniture/hh_" + img + ".png", "House.json", where);
            if (t.kind == 100 && !t.title.empty() && !t.isreward && t.clickGuide == 0) {
                // These names follow defaults: a roleID below 2 uses hh_role1.png and a director
                // of 0 uses hh_talkbg1.png, while a roleID of 4 needs hh_role4.png.
                checkAsset(assets, "Furniture/hh_role" + std::to_string(t.roleID < 2 ? 1 : t.roleID) + ".png", "House.json", where);
                checkAsset(assets, "Furniture/hh_talkbg" + std::to_string(t.director == 0 ? 1 : t.director) + ".png", "House.json", where);
            }
        }
    }

    // The built data files are looked for even when the sources above had problems, so one run
    // lists both. TextString.json is asked for in Jsons only, the other two in both folders.
    if (!assets.empty()) {
        for (const char* f : {"Jsons/Main.json", "Jsons/TextString.json", "Jsons/House.json", "Jsons2/Main.json", "Jsons2/House.json"})
            checkAsset(assets, f, "data files", f);
    }
    if (problems) std::cout << problems << " problem(s)\n";
    // The count itself is not returned: exit statuses are commonly cut to 8 bits, where 256
    // problems would read as 0.
    return problems ? 1 : 0;
}
