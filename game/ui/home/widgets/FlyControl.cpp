/*
 * Init places the moving node and picks the flight's two points, then PlayFlyCoin chooses the
 * picture and runs the tweens, so Init has to come first. The flight is one sequence on unscaled
 * time, held in _flight so that a new flight or the component's destruction can kill it.
 */
#include "game/ui/home/widgets/FlyControl.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"

namespace {

// Shifts the anchored position by the missing local distance: at local x 110 with 150 wanted, it
// adds 40.
void setLocal(eng::Node* n, eng::Vec2 p) { n->anchoredPosition += p - n->localPosition(); }

void makeOpaque(eng::Node* n) {
    for (auto& c : n->components())
        if (eng::Color* tint = c->tintColor()) {
            // A finished flight leaves the picture at alpha 0, so a reused piece needs this; the
            // first tint found is the one restored.
            tint->a = 1;
            return;
        }
}

}  // namespace

const eng::FieldTable* FlyControl::fields() const {
    static const eng::Fields<FlyControl> table{
        {"coin", &FlyControl::coin, eng::FieldTable::Need::Optional},  // else the piece itself moves
    };
    return &table;
}

eng::Node* FlyControl::mover() const { return coin.get() ? coin.get() : node(); }

void FlyControl::Init(eng::Vec3 startLocalPos, eng::Vec3 endLocalPos, std::any data) {
    if (eng::Node* m = mover()) setLocal(m, {startLocalPos.x, startLocalPos.y});
    const float dx = static_cast<float>(eng::Random::range(-200, 200));
    const float dy = static_cast<float>(eng::Random::range(50, 250));
    vec1 = {startLocalPos.x + dx, startLocalPos.y + dy, startLocalPos.z};
    vec2 = endLocalPos;
    customData = std::move(data);
}

void FlyControl::PlayFlyCoin(std::function<void(eng::Node*)> onFlyOverCB) {
    eng::Node* piece = node();
    eng::Node* m = mover();
    if (!piece || !m) return;
    // Coins in the palace scene, gold everywhere else.
    auto* views = fw::ViewMgr::Instance();
    const bool palace = views && views->openView(static_cast<int>(VID::BuildPalace)) != nullptr;
    eng::Node* gold = piece->child(0);
    eng::Node* coinPicture = piece->child(1);
    if (gold) gold->setActive(!palace);
    if (coinPicture) coinPicture->setActive(palace);
    eng::Node* shown = palace ? coinPicture : gold;
    if (shown) makeOpaque(shown);

    // Two live sequences would pull the same node to different points.
    if (_flight) _flight->kill();
    auto seq = eng::Tweens::sequence();
    seq->append(eng::Tweens::localMoveTo(m, {vec1.x, vec1.y}, kScatterTime));
    seq->append(eng::Tweens::localMoveTo(m, {vec2.x, vec2.y}, kFlyTime));
    // The fade starts at 0.35 + 0.3 = 0.65 s and ends at 0.95 s, the moment the piece arrives.
    if (shown) seq->insert(kScatterTime + kFadeDelay, eng::Tweens::fadeTo(shown, 0.0f, kFadeTime));
    eng::Weak<eng::Node> self(piece);
    // The callback holds the piece weakly, so one destroyed on the way is not handed over.
    seq->insertCallback(kScatterTime + kFlyTime, [self, cb = std::move(onFlyOverCB)] {
        if (eng::Node* p = self.get(); p && cb) cb(p);
    });
    seq->setUnscaled(true);
    seq->bindTo(piece);
    _flight = seq;
}

void FlyControl::onDestroyed() {
    if (_flight) _flight->kill();
    _flight.reset();
}
