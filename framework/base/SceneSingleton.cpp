// Templates; the rules live in the header.
#include "framework/base/SceneSingleton.h"
