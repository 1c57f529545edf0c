#pragma once
// Keyboard for the views: a key presses the button the topmost view binds to it (its template's
// "keys"), exactly as a tap at the button's centre would, so the same rules and sounds follow.
// Views that bind nothing for the key are passed over; a view above that covers the button
// (a popup's backdrop, the tap blocker) takes the tap as it would take a finger's.
#include <string>

namespace eng { struct KeyPress; }

namespace fw {

// Presses the button for this key, if an open view binds it; true when a view bound the key
// (pressable or not), so nothing below acts on it.
bool pressViewKey(const eng::KeyPress& key);

}  // namespace fw
