#pragma once
// Shows the child "zh" in Simplified Chinese and the child "fz" otherwise, following
// RefreshLanguage.
#include "engine/core/Component.h"

class ImgTranslate : public eng::Component {
public:
    void onFirstShown() override;
    void onDestroyed() override;
    void Refresh();

private:
    bool _listening = false;
};
