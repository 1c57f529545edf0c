#include "game/ui/home/InGameLoading.h"
