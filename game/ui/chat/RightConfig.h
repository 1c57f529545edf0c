#pragma once
// What a player bubble shows.
#include <string>

struct RightConfig {
    std::string label_talk;
    std::string label_time;  // "HH:mm" (kept, not shown)
};
