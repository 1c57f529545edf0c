// Templates; the rules live in the header.
#include "framework/core/SingleDataAsset.h"
