#include "game/ui/common/IGameGlobal.h"
