#pragma once
// What one row of the message list shows.
#include <string>

struct TalkConfig {
    std::string icon_image;  // picture path without the leading "/" and the ".png"
    std::string name_label;
    int sex_image = 0;  // carried, not shown
    int age_label = 0;  // carried, not shown
    std::string reply_label;
    int red_1 = 0;  // unread count on the red dot, 0 for none
    std::string time_label;
    int skull_image = 0;  // above 0: the talk was lost
    int audio_id = 0;
};
