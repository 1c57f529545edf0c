/*
 * onFirstShown wires the tap and the view-closed listener and starts the beat; StopPulse ends it,
 * either when a level view closes or when the component is destroyed. _pulsing gates StartPulse
 * and is set to true only in onFirstShown, so after a stop a bare StartPulse call does nothing.
 */
#include "game/ui/levels/LevelTipsCtrl.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/events/ObserverMgr.h"
#include "framework/views/ViewEvents.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/datas/CaseRules.h"

namespace {
// One beat: (scale, seconds, delay before it).
struct Step {
    float scale, seconds, delay;
};
// One round lasts 0.3 + 0.4 + 0.2 + 0.1 + 0.2 = 1.2 s; the 0.4 is the wait before the second step.
constexpr Step kBeat[] = {{1.04f, 0.3f, 0}, {0.98f, 0.2f, 0.4f}, {1.05f, 0.1f, 0}, {0.95f, 0.2f, 0}};
}  // namespace

void LevelTipsCtrl::onFirstShown() {
    eng::Node* n = node();
    auto* b = n->getComponent<fw::BaseButton>();
    if (!b) b = n->addComponent<fw::BaseButton>();
    btn = eng::Weak<fw::BaseButton>(b);
    b->AddEvent(fw::Listener::fromLambda(this, [](eng::Node*) {
        if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::UILevelTips, -1);
    }));
    if (auto* bus = fw::ObserverMgr::Instance()) bus->AddEventListener(fw::Listener::bind(this, &LevelTipsCtrl::OnCloseUI));
    _pulsing = true;
    StartPulse();
}

void LevelTipsCtrl::StartPulse() {
    eng::Node* n = node();
    if (!_pulsing || !n) return;
    // One endless timeline: the beat's four steps, then the scale set back to 1.
    auto beat = eng::Tweens::sequence();
    for (const Step& step : kBeat) {
        if (step.delay > 0) beat->appendInterval(step.delay);
        auto t = eng::Tweens::scaleTo(n, step.scale, step.seconds);
        t->setEase(eng::Ease::Linear);
        beat->append(t);
    }
    eng::Weak<eng::Node> ref(n);
    // The last step ends at 0.95, so this puts the scale back before the next round; the weak
    // reference covers a node that is gone by then.
    beat->appendCallback([ref] {
        if (eng::Node* node = ref.get()) node->localScale = {1, 1, 1};
    });
    beat->setLoops(-1);
    beat->bindTo(n);
    _tweener = beat;
}

void LevelTipsCtrl::StopPulse() {
    _pulsing = false;
    if (_tweener) _tweener->kill(false);
    // This reaches beyond _tweener: tweens started on the node by other code end too.
    if (eng::Node* n = node()) eng::Tweens::killTweensOf(n, false);
}

void LevelTipsCtrl::OnCloseUI(const fw::ViewClosed& e) {
    // The beat stops once a level closes; other views closing leave it beating.
    if (cases::caseOfLevelView(e.uid) != 0) StopPulse();
}

void LevelTipsCtrl::onDestroyed() {
    StopPulse();
    if (auto* bus = fw::ObserverMgr::Instance()) bus->RemoveEventListener(fw::Listener::bind(this, &LevelTipsCtrl::OnCloseUI));
}
