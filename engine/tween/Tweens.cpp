/*
 * Builds the ready-made tweens for nodes and components and registers them with the TweenManager,
 * so they begin to move at its next step. Most factories describe a property as a getter and a
 * setter and pass both to make(), which binds the tween to the node. These lambdas hold raw
 * pointers, so they rely on that binding, and for components also on guard(), to end the tween
 * when its target is destroyed. Bad targets are logged and still give a tween, so chained option
 * calls have an object to work on.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace eng {
namespace {
template <class T>
std::shared_ptr<ValueTween<T>> make(Node* n, std::function<T()> get, std::function<void(T)> set, T to, float d,
                                    const char* what) {
    // The accessors captured the same null node and would dereference it when called, so they are
    // dropped here. This is also where the component factories end up when given a null component,
    // as they pass a null node on.
    if (!n) {
        Log::warning(std::string("Tween ") + what + ": no node to tween");
        get = nullptr;
        set = nullptr;
    }
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, d);
    t->bindTo(n);
    TweenManager::get().add(t);
    return t;
}

// The component whose alpha a node fade changes.
Component* fadeTarget(Node* n) {
    // A CanvasGroup wins over tinted components, whatever their order on the node. Without one,
    // the first component that offers a tint is taken, and later ones keep their alpha.
    if (!n) return nullptr;
    if (auto* g = n->getComponent<CanvasGroup>()) return g;
    for (auto& c : n->components())
        if (c->tintColor()) return c.get();
    return nullptr;
}
}  // namespace

// Tweens made by the factories here are already registered. The manager does not look for
// duplicates, so starting one again would step it twice a frame.
void Tweens::start(const TweenPtr& t) { TweenManager::get().add(t); }

std::shared_ptr<IntTween> Tweens::countTo(int from, int to, float duration, std::function<void(int)> onValue) {
    // There is no getter to read a start value from, so from() supplies it. The tween is bound to
    // no node either: killTweensOf will not find it, and a callback that uses a node needs
    // boundTo() or a kill before that node goes.
    auto t = std::make_shared<IntTween>(nullptr, std::move(onValue), to, duration);
    t->from(from);
    start(t);
    return t;
}

std::shared_ptr<FloatTween> Tweens::countTo(float from, float to, float duration, std::function<void(float)> onValue) {
    auto t = std::make_shared<FloatTween>(nullptr, std::move(onValue), to, duration);
    t->from(from);
    start(t);
    return t;
}

std::shared_ptr<Vec2Tween> Tweens::moveTo(Node* n, Vec2 to, float d) {
    return make<Vec2>(n, [n] { return n->anchoredPosition; }, [n](Vec2 v) { n->anchoredPosition = v; }, to, d, "moveTo");
}

// The tween is already registered when relative() marks it, which works because nothing steps it
// before this call returns.
std::shared_ptr<Vec2Tween> Tweens::moveBy(Node* n, Vec2 by, float d) { return moveTo(n, by, d)->relative(); }

std::shared_ptr<FloatTween> Tweens::moveXTo(Node* n, float x, float d) {
    // Writes x alone, so a moveYTo with another ease or duration can run on the same node at the
    // same time.
    return make<float>(n, [n] { return n->anchoredPosition.x; }, [n](float v) { n->anchoredPosition.x = v; }, x, d, "moveXTo");
}

std::shared_ptr<FloatTween> Tweens::moveYTo(Node* n, float y, float d) {
    return make<float>(n, [n] { return n->anchoredPosition.y; }, [n](float v) { n->anchoredPosition.y = v; }, y, d, "moveYTo");
}

std::shared_ptr<Vec2Tween> Tweens::localMoveTo(Node* n, Vec2 to, float d) {
    // The pivot's place in the parent follows the anchored position one to one.
    return make<Vec2>(
        n, [n] { return n->localPosition(); }, [n](Vec2 v) { n->anchoredPosition += v - n->localPosition(); }, to, d,
        "localMoveTo");
}

std::shared_ptr<Vec2Tween> Tweens::worldMoveTo(Node* n, Vec2 to, float d) {
    return make<Vec2>(n, [n] { return n->worldPosition(); }, [n](Vec2 v) { n->setWorldPosition(v); }, to, d, "worldMoveTo");
}

std::shared_ptr<Vec3Tween> Tweens::scaleTo(Node* n, float to, float d) { return scaleTo(n, Vec3{to, to, to}, d); }

std::shared_ptr<Vec3Tween> Tweens::scaleTo(Node* n, Vec3 to, float d) {
    return make<Vec3>(n, [n] { return n->localScale; }, [n](Vec3 v) { n->localScale = v; }, to, d, "scaleTo");
}

std::shared_ptr<FloatTween> Tweens::scaleXTo(Node* n, float to, float d) {
    return make<float>(n, [n] { return n->localScale.x; }, [n](float v) { n->localScale.x = v; }, to, d, "scaleXTo");
}

std::shared_ptr<FloatTween> Tweens::scaleYTo(Node* n, float to, float d) {
    return make<float>(n, [n] { return n->localScale.y; }, [n](float v) { n->localScale.y = v; }, to, d, "scaleYTo");
}

std::shared_ptr<FloatTween> Tweens::rotateTo(Node* n, float degrees, float d) {
    // The angle is tweened as a plain number, not along the shorter way round: from 350 to 10 it
    // turns back through 340 degrees.
    return make<float>(n, [n] { return n->rotationZ; }, [n](float v) { n->rotationZ = v; }, degrees, d, "rotateTo");
}

std::shared_ptr<FloatTween> Tweens::fadeTo(Node* n, float alpha, float d) {
    Component* c = fadeTarget(n);
    // With a node but nothing to fade, the tween has no accessors yet stays bound to the node, so
    // killTweensOf still finds it. A null node skips this warning and gets the one in make().
    if (n && !c) {
        Log::warning("Tween fadeTo: node '" + n->name() + "' has nothing to fade");
        return make<float>(n, nullptr, nullptr, alpha, d, "fadeTo");
    }
    return c ? fadeTo(c, alpha, d) : make<float>(nullptr, nullptr, nullptr, alpha, d, "fadeTo");
}

std::shared_ptr<FloatTween> Tweens::fadeTo(Component* c, float alpha, float d) {
    std::function<float()> get;
    std::function<void(float)> set;
    // The group test comes first so that a CanvasGroup is faded through its own alpha even if it
    // were to offer a tint too.
    if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
        get = [g] { return g->alpha; };
        set = [g](float a) { g->alpha = a; };
    } else if (c && c->tintColor()) {
        // The tint is asked for again at each access, so no pointer to the colour is kept between
        // steps.
        get = [c] { return c->tintColor()->a; };
        set = [c](float a) { c->tintColor()->a = a; };
    } else if (c) {
        Log::warning(std::string("Tween fadeTo: component '") + c->typeName() + "' has no alpha");
    }
    auto t = make<float>(c ? c->node() : nullptr, std::move(get), std::move(set), alpha, d, "fadeTo");
    // The component can be destroyed while its node lives on, and binding to the node alone would
    // not end the tween then.
    t->guard(c);
    return t;
}

std::shared_ptr<ColorTween> Tweens::colorTo(Component* c, Color to, float d) {
    std::function<Color()> get;
    std::function<void(Color)> set;
    if (c && c->tintColor()) {
        get = [c] { return *c->tintColor(); };
        // Writes all four channels, alpha included, so a fadeTo on the same tint running at the
        // same time is overwritten by whichever tween steps later.
        set = [c](Color v) { *c->tintColor() = v; };
    } else if (c) {
        Log::warning(std::string("Tween colorTo: component '") + c->typeName() + "' has no tint");
    }
    auto t = make<Color>(c ? c->node() : nullptr, std::move(get), std::move(set), to, d, "colorTo");
    t->guard(c);
    return t;
}

std::shared_ptr<FloatTween> Tweens::fillTo(Image* image, float to, float d) {
    std::function<float()> get;
    std::function<void(float)> set;
    if (image) {
        get = [image] { return image->fillAmount; };
        set = [image](float v) { image->fillAmount = v; };
    }
    auto t = make<float>(image ? image->node() : nullptr, std::move(get), std::move(set), to, d, "fillTo");
    t->guard(image);
    return t;
}

namespace {
std::shared_ptr<ShakeTween> shake(Node* n, ShakeTween::Kind kind, float d, Vec2 s, int vibrato, float randomness, bool fade) {
    if (!n) Log::warning("Tween shake: no node to shake");
    auto t = std::make_shared<ShakeTween>(n, kind, d, s, vibrato, randomness, fade);
    TweenManager::get().add(t);
    return t;
}
}  // namespace

std::shared_ptr<ShakeTween> Tweens::shakePosition(Node* n, float d, Vec2 s, int vibrato, float randomness, bool fade) {
    return shake(n, ShakeTween::Kind::Position, d, s, vibrato, randomness, fade);
}

std::shared_ptr<ShakeTween> Tweens::shakeRotation(Node* n, float d, float s, int vibrato, float randomness, bool fade) {
    // Rotation takes its strength in degrees from x alone, so y stays 0.
    return shake(n, ShakeTween::Kind::Rotation, d, {s, 0}, vibrato, randomness, fade);
}

std::shared_ptr<ShakeTween> Tweens::shakeScale(Node* n, float d, float s, int vibrato, float randomness, bool fade) {
    return shake(n, ShakeTween::Kind::Scale, d, {s, s}, vibrato, randomness, fade);
}

std::shared_ptr<Sequence> Tweens::sequence() {
    // Registered while still empty: add the parts before the manager's next step. Parts made by
    // these factories are in the manager's list as well, but it leaves out those that report
    // inSequence().
    auto s = std::make_shared<Sequence>();
    start(s);
    return s;
}

int Tweens::killTweensOf(Node* n, bool complete) { return TweenManager::get().killTweensOf(n, complete); }

bool Tweens::isTweening(const Node* n) { return TweenManager::get().isTweening(n); }

}  // namespace eng
