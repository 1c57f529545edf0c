/*
 * Tracks bracket depth in one pass without recursion or a parse, stopping at the first bracket
 * beyond the limit.
 */
#include "engine/core/JsonDepth.h"

namespace eng {

bool jsonDepthWithin(std::string_view text, int maxDepth, std::string* why) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                if (why) *why = "nested deeper than " + std::to_string(maxDepth) + " levels";
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer leaves depth at 0, never negative.
            --depth;
        }
    }
    return true;
}

}  // namespace eng
