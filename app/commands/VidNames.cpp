/*
 * Builds a constant table of view names and values from ViewRows.def and searches it linearly in
 * both directions.
 */
#include "app/commands/VidNames.h"

#include <string_view>

namespace app {
namespace {
constexpr VidNameRow kNames[] = {
#define VIEW(id, value, templ, layer, options, cls) {#id, value},
#include "game/config/ViewRows.def"
};

// Skips a row's comparison with itself by address; string_view compares the characters of the
// names, not their pointers.
constexpr bool hasDuplicates() {
    for (const auto& a : kNames)
        for (const auto& b : kNames)
            if (&a != &b && (a.value == b.value || std::string_view(a.name) == b.name)) return true;
    return false;
}
static_assert(!hasDuplicates(), "two rows of ViewRows.def share a VID name or value");
}  // namespace

std::span<const VidNameRow> vidNames() { return kNames; }

std::optional<int> vidFromName(const std::string& name) {
    for (auto& [n, v] : kNames)
        if (name == n) return v;
    return std::nullopt;
}

std::string vidName(int vid) {
    for (auto& [n, v] : kNames)
        if (v == vid) return n;
    // An unknown value comes back as its decimal digits.
    return std::to_string(vid);
}

}  // namespace app
