#include "framework/mgr/UEvent.h"
