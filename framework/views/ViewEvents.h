#pragma once
// The events of the framework itself: the view manager's open and close announcements and the
// advertisement's touch block. The game's event table lists them beside its own.
#include "framework/events/Args.h"

namespace fw {

// "OPENUI": a view finished opening (from its cache or after its template loaded); not sent
// when an open view is only asked for again.
struct ViewOpened {
    static constexpr const char* eventName = "OPENUI";
    int uid = -1;  // the opened view
};

// "CLOSEUI": a view's close animation ended and the view was cached or destroyed.
struct ViewClosed {
    static constexpr const char* eventName = "CLOSEUI";
    int uid = -1;  // the closed view
    Args list;     // what the closer passed to the close call (by convention [its VID] or empty)
};

// A view could not open (no row, its template or its parts did not load, no view component on
// it). Whoever hid or stopped something for it puts it back; the opener is never left waiting.
struct ViewOpenFailed {
    static constexpr const char* eventName = "OPENUI_FAILED";
    int uid = -1;     // the view asked for
    int fromId = -1;  // the view that asked
};

// "blocktouch": input is blocked while a rewarded video plays, and freed when it ends.
struct BlockTouch {
    static constexpr const char* eventName = "blocktouch";
    bool block = false;
};

}  // namespace fw
