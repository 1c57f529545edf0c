#pragma once
// The player's reading settings, kept in the settings store and applied on every screen: the
// text speed (how fast typed texts appear: the typewriter of the stories and the chat's typing
// of a line; never when a line arrives) and the text size (every label, body and names alike).
// Each is a step of a short scale; a stored step outside it counts as the default.
#include <string>

namespace prefs {

constexpr const char* kTextSpeedKey = "TextSpeed";
constexpr const char* kTextSizeKey = "TextSize";

// Slow, normal, fast, faster, at once (0: the whole text appears at once).
inline constexpr float kSpeedFactors[] = {0.5f, 1.0f, 1.5f, 2.0f, 0.0f};
inline constexpr int kSpeedSteps = 5, kDefaultSpeed = 1;
// Normal, large, larger.
inline constexpr float kSizeFactors[] = {1.0f, 1.15f, 1.3f};
inline constexpr int kSizeSteps = 3, kDefaultSize = 0;

int textSpeed();
int textSize();
// Store the step and apply it at once.
void setTextSpeed(int step);
void setTextSize(int step);
// At each start: the stored steps, the sliders' keys and the focus read aloud.
void install();

}  // namespace prefs
