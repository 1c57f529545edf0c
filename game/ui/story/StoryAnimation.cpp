/*
 * Plays the comic as one tween sequence of twenty steps, each a runStep call followed by its wait
 * from stepWaits. The timeline's end and the skip button both lead to StartGame, where _started
 * lets only the first one through. Fades, shakes and sounds run beside the sequence and do not
 * hold it up, so the pace comes from the wait table alone. Callbacks that can outlive the view or
 * a picture hold it weakly.
 */
#include "game/ui/story/StoryAnimation.h"

#include <numeric>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/SFXID.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(StoryAnimation)

namespace {

void play(SFXID id) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(id);
}

}  // namespace

// Entry i is the wait after step i, so the table must stay in line with cases 0 to 19 of runStep.
// Step 3, for example, starts at 1 + 1.5 + 0.1 = 2.6 seconds, and the whole table adds up to 27.8.
const std::array<float, 20>& StoryAnimation::stepWaits() {
    static const std::array<float, 20> waits{1, 1.5f, 0.1f, 1.5f, 1, 1, 0.5f, 0.5f, 1.5f, 0.5f,
                                             2, 0.2f, 3.2f, 1, 1, 4.5f, 0.3f, 2, 0.5f, 4};
    return waits;
}

// The start value has to be a float: with a plain 0 the sum would be kept as an int and lose its
// fraction at every addition.
float StoryAnimation::totalLength() { return std::accumulate(stepWaits().begin(), stepWaits().end(), 0.0f); }

const eng::FieldTable* StoryAnimation::fields() const {
    // Built once by a lambda, because the picture entries are added in a loop. Each setter keeps
    // its own i and turns the name's number into an index, so img1 lands in imgs[0].
    static const eng::Fields<StoryAnimation> table = [] {
        eng::Fields<StoryAnimation> t{
            {"part1", &StoryAnimation::part1},
            {"part2", &StoryAnimation::part2},
            {"btnSkip", &StoryAnimation::btnSkip},
        };
        // The comic's pictures, img1 .. img18.
        for (int i = 1; i <= kImageCount; ++i)
            t.add({"img" + std::to_string(i),
                   [i](StoryAnimation& s, eng::Node* n) { s.imgs[static_cast<size_t>(i - 1)] = eng::Weak<eng::Node>(n); }});
        return t;
    }();
    return &table;
}

void StoryAnimation::onFirstShown() {
    if (auto* vm = fw::ViewMgr::Instance())
        if (eng::Node* cover = vm->getUILoading()) {
            cover->localScale = node()->localScale;
            cover->setActive(false);
            cover->setAsLastSibling();
        }
    play(SFXID::story1);

    // The timeline: each step, then its wait; after the last wait the game starts.
    _timeline = eng::Tweens::sequence();
    _timeline->boundTo(node());
    eng::Weak<StoryAnimation> self(this);
    const auto& waits = stepWaits();
    for (int step = 0; step < static_cast<int>(waits.size()); ++step) {
        _timeline->appendCallback([self, step] {
            if (StoryAnimation* v = self.get()) v->runStep(step);
        });
        _timeline->appendInterval(waits[static_cast<size_t>(step)]);
    }
    _timeline->appendCallback([self] {
        if (StoryAnimation* v = self.get()) v->StartGame();
    });

    if (eng::Node* skip = btnSkip.get()) {
        // Wired now but hidden until ShowSkip runs, kSkipDelay seconds later.
        skip->setActive(false);
        auto* b = skip->getComponent<fw::BaseButton>();
        if (!b) b = skip->addComponent<fw::BaseButton>();
        b->AddEvent(fw::Listener::bind(this, &StoryAnimation::OnClickSkip));
    }
    ScheduleOnce(fw::Listener::bind(this, &StoryAnimation::ShowSkip), kSkipDelay);
}

void StoryAnimation::onDestroyed() {
    // The timeline is null if the view was never shown. Killing it keeps later steps from firing
    // during or after the teardown.
    if (_timeline) _timeline->kill();
    IView::onDestroyed();
}

void StoryAnimation::ShowSkip() {
    if (eng::Node* skip = btnSkip.get()) skip->setActive(true);
}

void StoryAnimation::OnClickSkip(eng::Node*) {
    fw::FBUtils::LotEvent("skipStory", false);
    if (auto* sfx = fw::SFXMgr::Instance()) {
        sfx->stopEffect(SFXID::story1);
        sfx->stopAllEffect();
    }
    // Killed before the game starts, so no later step can play a sound over it.
    if (_timeline) _timeline->kill();
    StartGame();
    CloseView();
}

void StoryAnimation::StartGame() {
    // The timeline's end and a late skip must not start the game twice.
    if (_started) return;
    // Set before the call, so a call that comes back here from inside startGame returns at once.
    // It is set even when no startGame has been assigned.
    _started = true;
    if (startGame) startGame();
}

// Fades the picture to full opacity from whatever it has now. If the picture is missing, done is
// dropped and never runs.
void StoryAnimation::fadeIn(int n, float seconds, std::function<void()> done) {
    eng::Node* target = img(n);
    if (!target) return;
    auto t = eng::Tweens::fadeTo(target, 1.0f, seconds)->withEase(eng::Ease::InOutQuad);
    if (done) t->onComplete(std::move(done));
}

// Writes to the first direct child that has a text in it and stops there; any further texts of the
// picture stay as they are.
void StoryAnimation::caption(int n, int textId) {
    eng::Node* target = img(n);
    if (!target) return;
    for (int i = 0; i < target->childCount(); ++i)
        if (auto* t = target->child(i)->getComponentInChildren<eng::Text>(true)) {
            t->text = TextStrUtils::GetString(textId);
            return;
        }
}

// Each update picks a new offset from the starting place, not from the current one, so the node
// cannot drift away. A magnitude of 0.4 gives up to 4 units either way on each axis. Let one shake
// end before starting another on the same node: the second would take a shifted position as its
// start and leave the node there.
void StoryAnimation::ShakePart(eng::Node* n, float duration, float magnitude) {
    if (!n) return;
    const eng::Vec2 start = n->anchoredPosition;
    eng::Weak<eng::Node> ref(n);
    eng::Tweens::countTo(0.0f, 1.0f, duration, [ref, start, magnitude](float) {
        if (eng::Node* t = ref.get())
            t->anchoredPosition = {start.x + eng::Random::range(-10.0f, 10.0f) * magnitude,
                                   start.y + eng::Random::range(-10.0f, 10.0f) * magnitude};
    })->boundTo(n)->onComplete([ref, start] {
        if (eng::Node* t = ref.get()) t->anchoredPosition = start;
    });
}

// Starts the effects of one step and returns without waiting for them. Fades may therefore
// overlap: step 2 fades for 0.2 seconds but its wait is 0.1, so picture 3 begins while picture 4
// is still fading in.
void StoryAnimation::runStep(int step) {
    eng::Weak<StoryAnimation> self(this);
    switch (step) {
        case 0: fadeIn(1, 0.3f); play(SFXID::openDoor); break;
        case 1: fadeIn(2, 0.3f); caption(2, 136); play(SFXID::dialog1); break;
        case 2: fadeIn(4, 0.2f); caption(4, 137); play(SFXID::dialog2); break;
        case 3: fadeIn(3, 0.3f); break;
        case 4: fadeIn(5, 0.2f); caption(5, 221); play(SFXID::car1); break;
        case 5: play(SFXID::car2); break;
        case 6: play(SFXID::car3); ShakePart(part1.get(), 0.5f, 0.4f); break;
        case 7: fadeIn(7, 0.2f); break;
        case 8: play(SFXID::dialog3); fadeIn(6, 0.2f); break;
        case 9:
            // Hides the whole first part at once, 8.6 seconds in, just as picture 8 begins to fade
            // in.
            if (eng::Node* p = part1.get()) p->setActive(false);
            fadeIn(8, 0.2f);
            break;
        case 10: play(SFXID::story2); play(SFXID::dialog4); fadeIn(9, 0.2f); caption(9, 138); break;
        case 11: fadeIn(10, 0.3f); break;
        case 12: fadeIn(11, 0.3f); caption(11, 139); play(SFXID::dialog5); break;
        case 13: fadeIn(12, 0.2f); break;
        case 14:
            if (eng::Node* n = img(13)) {
                eng::Weak<eng::Node> ref(n);
                // The shake is started from the end of the scaling, so the two follow each other;
                // the picture is checked again because it may be gone by then.
                eng::Tweens::scaleTo(n, 1.0f, 0.5f)->onComplete([ref] {
                    if (eng::Node* t = ref.get()) eng::Tweens::shakePosition(t, 2.0f, 2.0f, 10, 90, true);
                });
            }
            break;
        case 15: fadeIn(14, 0.3f); play(SFXID::dialog6); break;
        case 16: fadeIn(15, 0.3f); break;
        case 17:
            if (eng::Node* n = img(16)) {
                eng::Weak<eng::Node> ref(n);
                // Grows to 1.5 in 0.3 seconds, then snaps back to 1 in 0.1. The sound belongs to
                // the peak and plays even if the picture has gone meanwhile.
                eng::Tweens::scaleTo(n, 1.5f, 0.3f)->onComplete([ref] {
                    play(SFXID::dialog7);
                    if (eng::Node* t = ref.get()) eng::Tweens::scaleTo(t, 1.0f, 0.1f);
                });
            }
            caption(16, 141);
            break;
        case 18: fadeIn(17, 0.3f); break;
        // The sound is passed as done, so it comes when the fade ends, 0.3 seconds into the last
        // wait of 4, while the caption is set at once.
        case 19: fadeIn(18, 0.3f, [] { play(SFXID::dialog8); }); caption(18, 142); break;
        default: break;
    }
}
