#include "game/ui/popups/CoinTips.h"

// All of the coin tips' behaviour is the shared tips queue; the picture is its template's.
