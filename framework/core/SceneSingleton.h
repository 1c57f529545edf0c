#pragma once
// A component service that belongs to one scene: it goes with the scene and shuts down then.
#include "framework/core/AllSceneSingleton.h"

namespace fw {

template <class T>
class SceneSingleton : public AllSceneSingleton<T> {
public:
    int GetHideFlag() override { return 0; }
    bool DestoryOnLoad() override { return false; }

protected:
    bool terminatesOnDestroy() const override { return true; }
};

}  // namespace fw
