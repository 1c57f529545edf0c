#include "framework/events/UEvent.h"
