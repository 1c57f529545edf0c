#pragma once
// Measures of the chat screen: where the reply panel and the message area sit for each number
// of reply rows, and how tall a bubble grows with its text.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace chat {

// Anchored Y of the reply panel and of the message area, by reply rows shown (0 to 3).
constexpr std::array<float, 4> kChooseFrameY{-250, -145, -35, 80};
constexpr std::array<float, 4> kViewListY{106, 216, 325, 440};
// The message area leaves the top bar and the bottom bar free.
constexpr float kTopBarHeight = 200;
constexpr float kBottomBarHeight = 106;
constexpr float kDesignWidth = 750;
// Lines of 15 characters or more get a fixed label width; a line holds 14 characters.
constexpr int kFixedWidthFrom = 15;
constexpr float kFixedLabelWidth = 440.85f;
constexpr int kCharsPerLine = 14;

// Lines a bubble text takes, counted in UTF-16 units.
int bubbleLines(const std::string& text);
bool bubbleHasFixedWidth(const std::string& text);
// Height of a role bubble for its text; the template's own height for a single line.
float roleBubbleHeight(const std::string& text, float templateHeight);
float playerBubbleHeight(const std::string& text, float templateHeight);
// A bubble template's own height (its "size" [width, height]); 0 when it has none a row can
// have: missing, not a number, negative, or beyond float's range.
float templateHeight(const nlohmann::ordered_json& bubbleTemplate);
// Index of the row table entry for a number of rows (clamped to 0..3).
int rowsIndex(int rows);

}  // namespace chat
