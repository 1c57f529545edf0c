/*
 * Drives two endless sequences from the first showing until the label is hidden: one rewrites the
 * text with a changing number of dots, the other scales the label up and back.
 */
#include "framework/effects/LoadingAnimation.h"

#include "engine/assets/Props.h"
#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace fw {

void LoadingAnimation::onFirstShown() {
    const bool traditional = isTraditional && isTraditional();
    baseText = traditional ? "正在加載中" : "正在加载中";
    // A label bound through the template field wins over a Text on this node. If neither exists,
    // the dots sequence still runs but writes nothing, and no breathing sequence is built.
    if (!loadingText) loadingText = node()->getComponent<eng::Text>();
    // The sequence holds the callback, so it captures a weak handle that is checked on every call,
    // not a bare this.
    eng::Weak<LoadingAnimation> self(this);
    textAnimationSequence = eng::Tweens::sequence();
    textAnimationSequence->appendCallback([self] {
        if (LoadingAnimation* a = self.get()) a->updateText();
    });
    textAnimationSequence->appendInterval(0.5f);
    textAnimationSequence->setLoops(-1, eng::LoopType::Restart);
    textAnimationSequence->guard(this);
    if (loadingText) {
        eng::Node* label = loadingText->node();
        breathAnimationSequence = eng::Tweens::sequence();
        breathAnimationSequence->append(eng::Tweens::scaleTo(label, breathScale, breathDuration));
        // Ends at the absolute scale 1, so a restart continues smoothly; one breath takes twice
        // breathDuration, 1 second by default.
        breathAnimationSequence->append(eng::Tweens::scaleTo(label, 1.0f, breathDuration));
        breathAnimationSequence->setLoops(-1, eng::LoopType::Restart);
    }
}

void LoadingAnimation::updateText() {
    // Counts before writing, so from 0 the label shows one, two, three, then no dots.
    dotCount = (dotCount + 1) % 4;
    if (loadingText) loadingText->text = baseText + std::string(static_cast<size_t>(dotCount), '.');
}

void LoadingAnimation::onHidden() {
    if (textAnimationSequence) textAnimationSequence->kill();
    if (breathAnimationSequence) breathAnimationSequence->kill();
}

void LoadingAnimation::readProps(const eng::Props& p) {
    breathScale = p.getFloat("breathScale", breathScale);
    breathDuration = p.getFloat("breathDuration", breathDuration);
}

const eng::FieldTable* LoadingAnimation::fields() const {
    // Without it the animation writes to a Text on its own node.
    static const eng::Fields<LoadingAnimation> table{
        {"loadingText",
         [](LoadingAnimation& a, eng::Node* n) {
             if (n) a.loadingText = n->getComponent<eng::Text>();
         },
         eng::FieldTable::Need::Optional},
    };
    return &table;
}

}  // namespace fw
