#include "game/ui/popups/GoldTips.h"

// All of the gold tips' behaviour is the shared tips queue; the picture is its template's.
