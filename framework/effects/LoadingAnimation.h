#pragma once
// "Loading" label: the text gains one to three dots and loses them again every 0.5 s, and the
// label breathes, for as long as it is shown.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace eng { class Text; }

namespace fw {

class LoadingAnimation : public eng::Component {
public:
    // True when the current language is Traditional Chinese; the language service sets it.
    // Unset means Simplified.
    static inline std::function<bool()> isTraditional;

    eng::Text* loadingText = nullptr;
    std::string baseText;
    int dotCount = 0;
    float breathScale = 1.01f;
    float breathDuration = 0.5f;
    std::shared_ptr<eng::Sequence> textAnimationSequence;
    std::shared_ptr<eng::Sequence> breathAnimationSequence;

    void onFirstShown() override;
    void onHidden() override;
    // Template values: "breathScale", "breathDuration"; field "loadingText" (a node with a Text).
    void readProps(const eng::Props& props) override;
    const eng::FieldTable* fields() const override;

private:
    void updateText();
};

}  // namespace fw
