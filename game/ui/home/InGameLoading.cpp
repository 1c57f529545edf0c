#include "game/ui/home/InGameLoading.h"

#include "engine/core/Node.h"

void InGameLoading::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
