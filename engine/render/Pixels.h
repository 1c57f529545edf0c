#pragma once
// A decoded picture in memory: 8-bit RGBA, rows top to bottom.
#include <cstdint>
#include <vector>

namespace eng {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4
};

}  // namespace eng
