#include "game/ui/popups/CoinTips.h"

#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(CoinTips)

// All of the coin tips' behaviour is the shared tips queue; the picture is its template's.
