#include "game/ui/Iaps/AddGolds.h"

#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(AddGolds)

// Only the close button acts: the shared offer popup does all of it.
