#pragma once
// Shows the child "zh" in Simplified Chinese and the child "fz" otherwise, following
// RefreshLanguage.
#include "engine/core/Component.h"
#include "framework/mgr/UEvent.h"

class ImgTranslate : public eng::Component {
public:
    void onFirstShown() override;
    void onDestroyed() override;
    void Refresh();

private:
    void OnRefreshLanguage(const fw::UEvent& evt);
    bool _listening = false;
};
