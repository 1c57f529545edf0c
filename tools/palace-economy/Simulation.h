#pragma once
// A simulated player of the shipped story: the game's own player record, chat rules and reward
// tables, driven day by day on a virtual clock. Each day the player starts the game once in the
// evening, takes the free rewards, chats for a session and quits; the night passes between.
#include <cstdint>
#include <string>
#include <vector>

#include "game/excel/GameData.h"
#include "game/excel/MapTaskGameData.h"

namespace economy {

struct Style {
    std::string name;
    bool bestReplies = true;  // false: the best reply three times in five, else another (seeded)
    bool videos = false;      // watches the videos the game offers, up to videosPerDay
};

struct Settings {
    int sessionMinutes = 70;  // long enough for the day's five online rewards (67 minutes)
    int videosPerDay = 10;
    int maxDays = 60;
    unsigned seed = 1;
    bool hurryForGold = true;  // a break that would outlast the evening is hurried for gold
};

// The content and tables the game reads.
struct Content {
    GameData main;
    MapTaskGameData house;
    std::vector<int> onlineGold, onlineMinutes;  // by level 1..5, element 0 unused
};

struct RankReached {
    int rank = 0, day = 0, gold = 0, coins = 0;
};

// Gold of one talk's first full play: what it cost and what the player had when it began.
struct TalkCost {
    int roleId = 0, talkId = 0, day = 0;
    int goldAtStart = 0, spent = 0;
};

struct Result {
    Style style;
    bool finished = false;  // the last talk of the chain was won
    int days = 0;           // days of play until then (or until the simulation gave up)
    std::string stuck;      // why it stopped, when it did not finish
    int talksWon = 0, talksLost = 0, videos = 0;
    int hurried = 0;      // long waits cut short by a video
    int hurriedGold = 0;  // breaks that would outlast the evening, hurried for gold
    int coinsLeft = 0;  // coins held at the end
    int stylesForCoins = 0, stylesForGold = 0;  // locked furniture styles bought once the palace is built
    int ending = 0;       // the ending the route of this player's replies reached
    int goldEarned = 0, goldSpent = 0;
    std::vector<RankReached> ranks;
    std::vector<TalkCost> talks;
};

Result simulate(const Content& content, const Style& style, const Settings& settings);

// The four play styles the README's table shows.
std::vector<Style> standardStyles();

}  // namespace economy
