#include "game/ui/lottery/WheelTurn.h"

#include "engine/core/Node.h"
#include "engine/tween/Easing.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/datas/LotteryRules.h"

namespace lottery {

std::shared_ptr<eng::FloatTween> turnWheel(eng::Node* wheel, float segmentAngle, std::function<void()> done) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::zhuanpan);
    if (wheel) wheel->rotationZ = spinStartAngle(wheel->rotationZ);
    auto tween = eng::Tweens::rotateTo(wheel, spinEndAngle(segmentAngle), kSpinSeconds);
    tween->withEase(eng::Ease::OutCubic);
    tween->setOnComplete(std::move(done));
    return tween;
}

}  // namespace lottery
