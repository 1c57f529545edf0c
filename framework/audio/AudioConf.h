#pragma once
// One row of the sound table: the sound's asset group and its path inside the group.
#include <string>

namespace fw {

struct AudioConf {
    std::string path;     // "/" + name + ".mp3" (or + suffix)
    std::string address;  // asset group
    std::string suffix;   // kept from the three-argument form; the table does not use it

    AudioConf() = default;
    AudioConf(std::string address_, const std::string& name) : path("/" + name + ".mp3"), address(std::move(address_)) {}
    AudioConf(std::string address_, const std::string& name, std::string suffix_)
        : path("/" + name + suffix_), address(std::move(address_)), suffix(std::move(suffix_)) {}
};

}  // namespace fw
