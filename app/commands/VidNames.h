#pragma once
// VID names as scenario files write them ("ChatView") and back.
#include <optional>
#include <string>

namespace app {

std::optional<int> vidFromName(const std::string& name);
std::string vidName(int vid);

}  // namespace app
