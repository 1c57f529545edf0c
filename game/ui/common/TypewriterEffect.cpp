/*
 * Reveals a text in a label over time, counted in UTF-16 units. StartTypeText() replaces the
 * current job, begin() shows the first unit, onUpdate() works out from the elapsed time how many
 * are due, and finish() writes the whole text and reports completion. Jobs are shared objects, so
 * an update can tell whether the one it holds is still current.
 */
#include "game/ui/common/TypewriterEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/datas/ChatRules.h"

void TypewriterEffect::onCreated() {
    if (!textLabelComponent.get() && node())
        if (auto* t = node()->getComponent<eng::Text>()) textLabelComponent = eng::Weak<eng::Text>(t);
}

eng::Text* TypewriterEffect::label() {
    if (!textLabelComponent.get() && node())
        if (auto* t = node()->getComponent<eng::Text>()) textLabelComponent = eng::Weak<eng::Text>(t);
    return textLabelComponent.get();
}

void TypewriterEffect::readProps(const eng::Props& props) {
    typingSpeed = props.getFloat("typingSpeed", typingSpeed);
    needSound = props.getBool("needSound", needSound);
}

void TypewriterEffect::StartTypeText(const std::string& text, float initialDelay) {
    // The old text stops where it is; its completion never runs.
    typingJob = std::make_shared<TypingJob>();
    typingJob->text = text;
    typingJob->delay = initialDelay;
    // With a positive delay the label keeps its old text until onUpdate() has counted the delay
    // down.
    if (initialDelay <= 0) begin(*typingJob);
}

void TypewriterEffect::ClearText() {
    if (eng::Text* t = label()) t->text.clear();
}

void TypewriterEffect::begin(TypingJob& job) {
    job.shownUnits = 0;
    if (needSound)
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::typeWriter);
    if (eng::Text* t = label()) t->text = eng::utf8::utf16Prefix(job.text, 1);
    job.shownUnits = std::min(1, eng::utf8::utf16Length(job.text));
}

void TypewriterEffect::onUpdate(float dt) {
    if (!typingJob || typingJob->finished) return;
    std::shared_ptr<TypingJob> job = typingJob;  // a completion callback may start a new one
    if (job->shownUnits < 0) {
        job->delay -= dt;
        if (job->delay > 0) return;
        begin(*job);
        return;
    }
    job->elapsed += dt;
    const int total = eng::utf8::utf16Length(job->text);
    // Seconds per unit: 0.05 at factor 2 gives 0.025. If either value is zero or negative the
    // result is 0, and the whole text shows on this update.
    const float speed = typingSpeed > 0 && speedFactor > 0 ? typingSpeed / speedFactor : 0;
    // Letter i shows at (i - 1) * speed; the text is done one step after its last letter.
    const int due = speed > 0 ? 1 + static_cast<int>(std::floor(job->elapsed / speed + 1e-4f)) : total;
    const int show = std::min(total, due);
    if (show != job->shownUnits) {
        job->shownUnits = show;
        if (eng::Text* t = label()) t->text = eng::utf8::utf16Prefix(job->text, show);
    }
    // At 0.05 a four-unit text shows its last unit at 0.15 and completes at 0.2; the small term
    // absorbs float rounding.
    if (speed <= 0 || job->elapsed + 1e-4f >= speed * static_cast<float>(total)) {
        if (job == typingJob) finish();
    }
}

void TypewriterEffect::finish() {
    std::shared_ptr<TypingJob> job = typingJob;
    // Set before the callback, so that isTyping() is already false there and a text started from
    // it gets its own unfinished job.
    job->finished = true;
    if (eng::Text* t = label()) t->text = job->text;
    if (onTypingCompleted) onTypingCompleted(job->text);
    if (needSound)
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->stopEffect(SFXID::typeWriter);
}
