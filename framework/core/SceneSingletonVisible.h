#pragma once
// Same rules as SceneSingleton; kept as its own base for services that want to say so.
#include "framework/core/AllSceneSingleton.h"

namespace fw {

template <class T>
class SceneSingletonVisible : public AllSceneSingleton<T> {
public:
    int GetHideFlag() override { return 0; }
    bool DestoryOnLoad() override { return false; }

protected:
    bool terminatesOnDestroy() const override { return true; }
};

}  // namespace fw
