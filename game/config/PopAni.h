#pragma once
// The views' pop-in animations; the framework's view base owns the enumeration.
#include "framework/views/PopAni.h"

using PopAni = fw::PopAni;
