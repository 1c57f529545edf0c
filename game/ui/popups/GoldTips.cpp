#include "game/ui/popups/GoldTips.h"

#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(GoldTips)

// All of the gold tips' behaviour is the shared tips queue; the picture is its template's.
