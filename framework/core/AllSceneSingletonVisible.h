#pragma once
// A component service that is listed in the scene tree and survives scene loads.
#include "framework/core/AllSceneSingleton.h"

namespace fw {

template <class T>
class AllSceneSingletonVisible : public AllSceneSingleton<T> {
public:
    int GetHideFlag() override { return 0; }
};

}  // namespace fw
