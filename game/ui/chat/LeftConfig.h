#pragma once
// What a role bubble shows.
#include <string>

struct LeftConfig {
    std::string image_icon;  // portrait path in the ProfilePicture group, "/Profile/r/<id>.png"
    std::string label_name;
    std::string label_talk;
    std::string label_time;  // "HH:mm"
    int audio_id = 0;        // voice clip id, 0 for none
    int audio_time = 0;      // clip length in seconds
};
