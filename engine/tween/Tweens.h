#pragma once
// Makes tweens and starts them on the TweenManager: they begin moving on the next tween step.
// Node tweens are bound to their node (see Tween.h). A null node or a node with nothing to
// tween is logged; the tween then changes nothing but still runs its time and callbacks.
//
//   Tweens::scaleTo(panel, 1.1f, 0.2f)->withEase(Ease::OutBack)->onComplete([] { ... });
#include <functional>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace eng {

class Component;
class Image;

class Tweens {
public:
    // Any value through a getter and a setter (scroll positions, counters, custom properties).
    template <class T>
    static std::shared_ptr<ValueTween<T>> value(std::function<T()> get, std::function<void(T)> set,
                                                std::type_identity_t<T> to, float duration) {
        auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
        start(t);
        return t;
    }
    // Counts from one number to another, handing each step's value to `onValue` (text count-ups).
    static std::shared_ptr<IntTween> countTo(int from, int to, float duration, std::function<void(int)> onValue);
    static std::shared_ptr<FloatTween> countTo(float from, float to, float duration, std::function<void(float)> onValue);

    // Position: anchored position, one axis of it, the pivot in the parent's space, the world.
    static std::shared_ptr<Vec2Tween> moveTo(Node* n, Vec2 to, float duration);
    static std::shared_ptr<Vec2Tween> moveBy(Node* n, Vec2 by, float duration);
    static std::shared_ptr<FloatTween> moveXTo(Node* n, float x, float duration);
    static std::shared_ptr<FloatTween> moveYTo(Node* n, float y, float duration);
    static std::shared_ptr<Vec2Tween> localMoveTo(Node* n, Vec2 to, float duration);
    static std::shared_ptr<Vec2Tween> worldMoveTo(Node* n, Vec2 to, float duration);

    // Scale: uniform (x, y and z) or per axis.
    static std::shared_ptr<Vec3Tween> scaleTo(Node* n, float to, float duration);
    static std::shared_ptr<Vec3Tween> scaleTo(Node* n, Vec3 to, float duration);
    static std::shared_ptr<FloatTween> scaleXTo(Node* n, float to, float duration);
    static std::shared_ptr<FloatTween> scaleYTo(Node* n, float to, float duration);

    // Rotation about z, in degrees, straight from the current angle to `degrees` (no wrapping:
    // 0 to -1800 turns five times).
    static std::shared_ptr<FloatTween> rotateTo(Node* n, float degrees, float duration);

    // Alpha: of the node's CanvasGroup if it has one, else of its first component with a tint.
    static std::shared_ptr<FloatTween> fadeTo(Node* n, float alpha, float duration);
    // Alpha of one component: a CanvasGroup's alpha or the component's tint alpha.
    static std::shared_ptr<FloatTween> fadeTo(Component* c, float alpha, float duration);
    static std::shared_ptr<ColorTween> colorTo(Component* c, Color to, float duration);
    // Fill amount of an image (0..1).
    static std::shared_ptr<FloatTween> fillTo(Image* image, float to, float duration);

    // Shakes around the current value, ending on it. Strength in units, degrees or scale.
    static std::shared_ptr<ShakeTween> shakePosition(Node* n, float duration, Vec2 strength, int vibrato = 10,
                                                     float randomness = 90, bool fadeOut = true);
    static std::shared_ptr<ShakeTween> shakePosition(Node* n, float duration, float strength = 1, int vibrato = 10,
                                                     float randomness = 90, bool fadeOut = true) {
        return shakePosition(n, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
    }
    static std::shared_ptr<ShakeTween> shakeRotation(Node* n, float duration, float strength = 90, int vibrato = 10,
                                                     float randomness = 90, bool fadeOut = true);
    static std::shared_ptr<ShakeTween> shakeScale(Node* n, float duration, float strength = 1, int vibrato = 10,
                                                  float randomness = 90, bool fadeOut = true);

    // An empty timeline to fill with append / join / insert / intervals / callbacks.
    static std::shared_ptr<Sequence> sequence();

    // Kills the tweens bound to the node; with complete they jump to their end first.
    static int killTweensOf(Node* n, bool complete = false);
    static bool isTweening(const Node* n);

private:
    static void start(const TweenPtr& t);
};

}  // namespace eng
