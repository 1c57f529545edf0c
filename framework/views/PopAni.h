#pragma once

namespace fw {

// The pop-in and close animation of a view, chosen in the view's template.
enum class PopAni : int {
    NONE = 0,
    POP_UP = 1,    // the panel (second child) grows from 0 past 1.1 to 1
    SLICE_UP = 2,  // the first child slides up from below the screen
};

}  // namespace fw
