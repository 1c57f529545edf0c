/*
 * Estimates a bubble's line count and height from the length of its text, without measuring a
 * font, and reads a template's own height from its JSON.
 */
#include "game/ui/chat/ChatLayout.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Props.h"
#include "engine/core/Utf8.h"
#include "game/datas/ChatRules.h"

namespace chat {

int bubbleLines(const std::string& text) {
    const int n = eng::utf8::utf16Length(text);
    // Rounds up: 14 units give 1 line, 15 give (15 + 13) / 14 = 2, and an empty text gives 0.
    return (n + kCharsPerLine - 1) / kCharsPerLine;
}

bool bubbleHasFixedWidth(const std::string& text) { return eng::utf8::utf16Length(text) >= kFixedWidthFrom; }

float templateHeight(const nlohmann::ordered_json& bubbleTemplate) {
    if (!bubbleTemplate.is_object()) return 0;
    const auto size = bubbleTemplate.find("size");
    if (size == bubbleTemplate.end() || !size->is_array() || size->size() != 2) return 0;
    // Refused, never converted: a height beyond float's range has no value as one.
    const std::optional<float> h = eng::Props::realNumber((*size)[1]);
    return h && *h >= 0 ? *h : 0;
}

float roleBubbleHeight(const std::string& text, float templateHeight) {
    const int lines = bubbleLines(text);
    // Two lines give 250 and each further line adds 40, so 4 lines give 330.
    return lines >= 2 ? static_cast<float>(lines - 2) * 40 + 250 : templateHeight;
}

float playerBubbleHeight(const std::string& text, float templateHeight) {
    const int lines = bubbleLines(text);
    // Two lines give 200 and 3 give 300; 0 or 1 line keeps the template's height.
    return lines > 1 ? static_cast<float>(lines - 1) * 100 + 100 : templateHeight;
}

int rowsIndex(int rows) { return std::clamp(rows, 0, 3); }

}  // namespace chat
