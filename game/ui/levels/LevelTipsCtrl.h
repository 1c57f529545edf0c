#pragma once
// The pulsing tips button of a level: a gentle beat that draws the eye, and a tap that opens
// the level's answer view.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"

namespace fw {
class BaseButton;
struct ViewClosed;
}  // namespace fw

class LevelTipsCtrl : public eng::Component {
public:
    eng::Weak<fw::BaseButton> btn;
    eng::TweenPtr _tweener;  // the running beat (its whole timeline, so stopping it stops every step)

    void StartPulse();
    void StopPulse();
    void OnCloseUI(const fw::ViewClosed& e);

    void onFirstShown() override;
    void onDestroyed() override;

private:
    bool _pulsing = false;
};
