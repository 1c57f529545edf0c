#include "game/ctrls/IGameGlobal.h"
