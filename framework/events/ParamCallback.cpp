#include "framework/events/ParamCallback.h"
