#pragma once
// One flying gold (or coin) piece of the top bar: it bursts out to a random scatter point near
// its start, then flies to the counter's icon and fades on the way; on arrival it hands itself
// to the caller, which counts its share and gives it back to the pool.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace eng {
class Node;
class Sequence;
}  // namespace eng

class FlyControl : public eng::Component {
public:
    static constexpr float kScatterTime = 0.35f;
    static constexpr float kFlyTime = 0.6f;
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kFadeTime = 0.3f;

    eng::Weak<eng::Node> coin;  // the node that moves: the piece itself unless the template says otherwise
    eng::Vec3 vec1;             // scatter point (local)
    eng::Vec3 vec2;             // end point (local)
    std::any customData;

    void Init(eng::Vec3 startLocalPos, eng::Vec3 endLocalPos, std::any data);
    void PlayFlyCoin(std::function<void(eng::Node*)> onFlyOverCB);

    void onDestroyed() override;
    const eng::FieldTable* fields() const override;

private:
    eng::Node* mover() const;
    std::shared_ptr<eng::Sequence> _flight;
};
