/*
 * Builds one looping sequence on demand and from then on plays, pauses or kills it. onFirstShown
 * builds it from the current settings, so readProps has to come before it, and with autoPlay it
 * hands PlayAnimation to the job scheduler. onDestroyed undoes both the sequence and the scheduled
 * start.
 */
#include "game/ui/home/widgets/ButtonRotate.h"

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/events/Listener.h"
#include "framework/jobs/JobScheduler.h"

void ButtonRotate::readProps(const eng::Props& props) {
    rotateDuration = props.getFloat("rotateDuration", rotateDuration);
    pauseDuration = props.getFloat("pauseDuration", pauseDuration);
    rotateAngle = props.getFloat("rotateAngle", rotateAngle);
    autoPlay = props.getBool("autoPlay", autoPlay);
    delay = props.getFloat("delay", delay);
}

const eng::FieldTable* ButtonRotate::fields() const {
    static const eng::Fields<ButtonRotate> table{
        {"buttonRect", &ButtonRotate::buttonRect},
    };
    return &table;
}

void ButtonRotate::ensureSequence() {
    // Built once: a later change to the angle or durations does not reach the existing sequence.
    if (mySequence) return;
    eng::Node* target = buttonRect.get() ? buttonRect.get() : node();
    if (!target) return;
    auto seq = eng::Tweens::sequence();
    // With the default values, four turns of 0.5 s and a 1 s rest make a 3 s round; ending on 0
    // lets the restart begin without a jump.
    for (float angle : {rotateAngle, -rotateAngle, rotateAngle, 0.0f})
        seq->append(eng::Tweens::rotateTo(target, angle, rotateDuration)->withEase(eng::Ease::InOutQuad));
    seq->appendInterval(pauseDuration);
    seq->setLoops(-1, eng::LoopType::Restart);
    seq->bindTo(target);
    seq->pause();
    mySequence = seq;
}

void ButtonRotate::PlayAnimation() {
    ensureSequence();
    if (mySequence && mySequence->isPaused()) mySequence->play();
}

void ButtonRotate::PauseAnimation() {
    if (mySequence && mySequence->isPlaying()) mySequence->pause();
}

bool ButtonRotate::isPlaying() const { return mySequence && mySequence->isPlaying(); }

void ButtonRotate::onFirstShown() {
    ensureSequence();
    if (!autoPlay) return;
    if (auto* js = fw::JobScheduler::Instance()) js->scheduleOnce(fw::Listener::bind(this, &ButtonRotate::PlayAnimation), delay);
}

void ButtonRotate::onDestroyed() {
    if (mySequence) mySequence->kill();
    mySequence.reset();
    // Cancels a start whose delay has not run out yet.
    if (auto* js = fw::JobScheduler::Instance()) js->unScheduleAllByTarget(this);
}
