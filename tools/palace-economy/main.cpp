// palace-economy: plays the shipped story as four kinds of player and prints, for each, the
// days of play and the gold and coins at each rank, using the game's own player record, reply
// costs and reward tables.
//
//   palace-economy [--content DIR] [--minutes N] [--videos N] [--days N] [--seed N]
//
// --minutes is the length of the evening session (default 70: long enough for the day's five
// online rewards), --videos the videos a watching player takes a day (default 10), --days the
// days after which a player that has not finished is reported stuck (default 60).
// Each player also plays short evenings of 45 and 30 minutes (the days columns).
// Exit status 1 when a player does not finish, when a talk costs more than one day's online
// rewards (a player who spent everything could not win it the next day), or when the average
// player on free rewards needs more than 21 days at 30 minutes a day.
#include <charconv>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/CommandLine.h"
#include "framework/records/RecordFields.h"
#include "game/definitions/OnlineRewardDefinition.h"
#include "tools/palace-economy/Simulation.h"

namespace fs = std::filesystem;

namespace {

template <class T>
bool load(const fs::path& path, T& out) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    rec::Notes notes;
    std::string err;
    if (!in.good() && text.empty()) err = "cannot be read";
    if (err.empty() && rec::readText(text, out, notes, &err)) return true;
    std::cerr << "palace-economy: " << path.string() << ": " << err << "\n";
    return false;
}

constexpr const char* kUsage = "usage: palace-economy [--content DIR] [--minutes N] [--videos N] [--days N] [--seed N]\n";

// A whole number of at least 0 for `name`.
std::function<std::string(const std::string&)> wholeNumber(const std::string& name, int& out) {
    return [name, &out](const std::string& text) {
        int v = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size() || v < 0) return name + " takes a whole number, got " + text;
        out = v;
        return std::string();
    };
}

std::string cell(const economy::Result& r, int rank) {
    for (const auto& reached : r.ranks)
        if (reached.rank == rank) {
            std::ostringstream s;
            s << "day " << reached.day << ": " << reached.gold << " g, " << reached.coins << " c";
            return s.str();
        }
    return "-";
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = "content/data";
    economy::Settings settings;
    int seed = static_cast<int>(settings.seed);
    const std::vector<eng::CommandOption> options = {
        {"--content", "", "DIR", "the content's data folder (default content/data)",
         eng::keepIn(content)},
        {"--minutes", "", "N", "the evening session's length", wholeNumber("--minutes", settings.sessionMinutes)},
        {"--videos", "", "N", "the videos a watching player takes a day", wholeNumber("--videos", settings.videosPerDay)},
        {"--days", "", "N", "the days after which a player not finished is reported stuck", wholeNumber("--days", settings.maxDays)},
        {"--seed", "", "N", "seed of the average players' picks", wholeNumber("--seed", seed)},
    };
    if (const auto status = eng::readToolCommandLine("palace-economy", kUsage, argc, argv, 1, options)) return *status;
    settings.seed = static_cast<unsigned>(seed);

    economy::Content c;
    OnlineRewardDefinition online;
    if (!load(content / "Main.json", c.main) || !load(content / "House.json", c.house) ||
        !load(content / "OnlineRewardDefinition.json", online))
        return 2;
    c.onlineGold = online.RewardsArray;
    c.onlineMinutes = online.TimesArray;
    int dayOfOnline = 0;
    for (std::size_t i = 1; i < c.onlineGold.size(); ++i) dayOfOnline += c.onlineGold[i];

    int failures = 0;
    std::vector<economy::Result> results, at45, at30, at30NoHurry;
    economy::Settings evening45 = settings, evening30 = settings;
    evening45.sessionMinutes = 45;
    evening30.sessionMinutes = 30;
    economy::Settings evening30NoHurry = evening30;
    evening30NoHurry.hurryForGold = false;
    for (const auto& style : economy::standardStyles()) {
        results.push_back(economy::simulate(c, style, settings));
        at45.push_back(economy::simulate(c, style, evening45));
        at30.push_back(economy::simulate(c, style, evening30));
        at30NoHurry.push_back(economy::simulate(c, style, evening30NoHurry));
    }
    const auto days = [](const economy::Result& r) { return r.finished ? std::to_string(r.days) : std::string("not finished"); };

    std::cout << "Economy: an evening session of " << settings.sessionMinutes << " minutes a day, at most "
              << settings.videosPerDay << " videos a day for the players who watch them (seed " << settings.seed << ").\n\n"
              << "| player | ending | days | days at 45 min | days at 30 min | days at 30 min, no gold hurry | talks won | talks lost | videos | waits hurried by video | "
                 "breaks hurried for gold | styles for coins | styles for gold | gold earned | gold spent | coins left |\n"
              << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const auto& r = results[i];
        std::cout << "| " << r.style.name << " | " << (r.ending ? std::to_string(r.ending) : "-") << " | " << days(r) << " | "
                  << days(at45[i]) << " | " << days(at30[i]) << " | " << days(at30NoHurry[i]) << " | " << r.talksWon << " | " << r.talksLost << " | " << r.videos << " | "
                  << r.hurried << " | " << r.hurriedGold << " | " << r.stylesForCoins << " | " << r.stylesForGold << " | " << r.goldEarned
                  << " | " << r.goldSpent << " | " << r.coinsLeft << " |\n";
    }
    std::cout << "\nRank reached (day of play: gold, coins held right after the winning reply):\n\n| rank |";
    for (const auto& r : results) std::cout << " " << r.style.name << " |";
    std::cout << "\n|---|";
    for (std::size_t i = 0; i < results.size(); ++i) std::cout << "---|";
    std::cout << "\n";
    int topRank = 1;
    for (const auto& r : results)
        for (const auto& reached : r.ranks) topRank = std::max(topRank, reached.rank);
    for (int rank = 1; rank <= topRank; ++rank) {
        std::cout << "| " << rank << " |";
        for (const auto& r : results) std::cout << " " << cell(r, rank) << " |";
        std::cout << "\n";
    }
    std::cout << "\n";
    for (const auto* runs : {&results, &at45, &at30, &at30NoHurry})
        for (const auto& r : *runs) {
            if (r.finished) continue;
            std::cout << "problem: " << r.style.name << ": " << r.stuck << "\n";
            ++failures;
        }
    // Short evenings must not become a wall for the average player who pays nothing.
    constexpr int kMostDaysAt30 = 21;
    for (const auto& r : at30) {
        if (r.style.bestReplies || r.style.videos || !r.finished || r.days <= kMostDaysAt30) continue;
        std::cout << "problem: " << r.style.name << " needs " << r.days << " days at 30 minutes a day, more than " << kMostDaysAt30 << "\n";
        ++failures;
    }
    // The least a talk costs is what the best replies spend on it.
    for (const auto& t : results.front().talks) {
        if (t.spent <= dayOfOnline) continue;
        std::cout << "problem: talk " << t.talkId << " of role " << t.roleId << " costs " << t.spent
                  << " gold with the best replies, more than one day's online rewards (" << dayOfOnline << ")\n";
        ++failures;
    }
    return failures ? 1 : 0;
}
