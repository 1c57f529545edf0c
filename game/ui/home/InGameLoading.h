#pragma once
// A waiting screen shown while the language changes; everything it does is in its template.
#include "framework/views/IView.h"

class InGameLoading : public fw::IView {
public:
    // Full-screen on the UI root: the view manager places views by their pivot at the world
    // origin, which is the root's corner, so the view puts itself back on its parent's centre.
    void Init(const fw::Args&) override;
};
