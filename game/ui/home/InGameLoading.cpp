/*
 * Puts the waiting view at its anchor point on Init.
 */
#include "game/ui/home/InGameLoading.h"

#include "engine/core/Node.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(InGameLoading)

void InGameLoading::Init(const fw::Args&) { node()->anchoredPosition = {0, 0}; }
