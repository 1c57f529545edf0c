#pragma once
// Readers of files refuse JSON nested deeper than any file of the game needs: walking such a
// tree (building nodes, writing it out) recurses once per level and would overflow the stack.
#include <string>
#include <string_view>

namespace eng {

constexpr int kMaxJsonDepth = 100;

// True when no array or object in `text` lies deeper than `maxDepth`; otherwise false with the
// reason ("nested deeper than 100 levels") in `why`. Brackets inside strings do not count.
bool jsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth, std::string* why = nullptr);

}  // namespace eng
