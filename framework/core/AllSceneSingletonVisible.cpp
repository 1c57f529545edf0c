// Templates; the rules live in the header.
#include "framework/core/AllSceneSingletonVisible.h"
