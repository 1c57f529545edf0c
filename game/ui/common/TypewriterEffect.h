#pragma once
// Types a text into a label letter by letter. Starting a new text stops the one being typed at
// once. Typing follows the scaled clock and pauses while its node is hidden.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng { class Text; }

class TypewriterEffect : public eng::Component {
public:
    // The running typing of one text.
    struct TypingJob {
        std::string text;
        float delay = 0;     // seconds still to wait before the first letter
        float elapsed = 0;   // seconds of typing so far
        int shownUnits = -1; // UTF-16 units shown (-1: not started)
        bool finished = false;
    };

    eng::Weak<eng::Text> textLabelComponent;  // the node's own label unless set
    float typingSpeed = 0.05f;                // seconds per character
    // The player's text speed: letters come this many times as fast (0: the whole text at once).
    // Only the shown typing changes; when a chat line arrives is the story's business.
    static inline float speedFactor = 1;
    std::function<void(const std::string&)> onTypingCompleted;
    bool needSound = false;
    std::shared_ptr<TypingJob> typingJob;

    void StartTypeText(const std::string& text, float initialDelay = 0);
    void ClearText();
    bool isTyping() const { return typingJob && !typingJob->finished; }

    void onCreated() override;
    void onUpdate(float dt) override;
    // Template values: "typingSpeed" (seconds), "needSound" (bool).
    void readProps(const eng::Props& props) override;

private:
    eng::Text* label();
    void begin(TypingJob& job);
    void finish();
};
