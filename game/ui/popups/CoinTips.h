#pragma once
// "+N" coins rising over the screen after a coin reward; the same queue as the gold tips.
#include "game/ui/popups/TipsQueueView.h"

class CoinTips : public TipsQueueView {};
