#include "game/ui/Iaps/AddGolds.h"

// Only the close button acts: the shared offer popup does all of it.
