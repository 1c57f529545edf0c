#pragma once
// Texts of the text table that hold places for values: "{0}天前", "{0} {1} 后来信".
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The pattern with each "{N}" replaced by values[N], in one pass (a value is never read as a
// pattern itself). A pattern the values do not fit (a place past the last value, an unpaired
// brace) is shown as it stands, so that a broken text never stops a screen.
std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace fw
