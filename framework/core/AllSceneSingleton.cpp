// The singleton rules are templates and live in the header.
#include "framework/core/AllSceneSingleton.h"
