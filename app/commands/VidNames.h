#pragma once
// VID names as scenario files write them ("ChatView") and back, made from ViewRows.def.
#include <optional>
#include <span>
#include <string>

namespace app {

struct VidNameRow {
    const char* name;
    int value;
};

// Every row of ViewRows.def, in table order.
std::span<const VidNameRow> vidNames();
std::optional<int> vidFromName(const std::string& name);
std::string vidName(int vid);

}  // namespace app
