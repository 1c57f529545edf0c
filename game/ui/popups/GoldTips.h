#pragma once
// "+N" gold rising over the screen after a gold reward. A new opening while tips rise drops
// the text still waiting and shows the newest amount next.
#include "game/ui/popups/TipsQueueView.h"

class GoldTips : public TipsQueueView {};
