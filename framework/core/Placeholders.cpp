/*
 * Fills the numbered places through fmt at run time; a format_error from a pattern that does not
 * fit returns the pattern unchanged.
 */
#include "framework/core/Placeholders.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace fw {

std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const auto& v : values) args.push_back(v);
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace fw
