#include "framework/utils/ParamCallback.h"
