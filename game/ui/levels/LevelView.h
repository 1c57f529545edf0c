#pragma once
// What the five level scenes share: the characters and props the scripts show and hide, the
// three speech bubbles, the item bar, and the script's steps. Every delay is a job of this view
// and every movement a tween of its nodes, so closing the level stops the rest of its script.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Node;
}
namespace events {
struct RectangleContains;
}
class TypewriterEffect;

// What differs between the five levels besides their scripts.
struct LevelSettings {
    int caseNumber = 0;
    int firstLine = 0;    // text id of the script's line 1; lines 2... follow it
    int lineCount = 0;
    int itemCount = 0;    // items in the bar, "item1"...
    int introBubble = 0;  // the bubble (1 ... 3) that types line 1 to open the intro; 0: the level stages its own
};

class LevelView : public fw::IView {
public:
    // Item bar positions (anchored y of its two halves).
    static constexpr float kTopHiddenY = 149, kTopShownY = 0;
    static constexpr float kBottomHiddenY = 0, kBottomShownY = 200.5f;
    static constexpr float kBarSlide = 0.5f;

    eng::Weak<eng::Node> closeBtn, player, npc1, npc2, npc3, bird, bg2, top, bottom;
    std::vector<eng::Weak<eng::Node>> clothings;
    eng::Weak<TypewriterEffect> dialog1, dialog2, dialog3;
    int _select = 0;
    bool _played = false;  // an item was dropped: the level is played once per opening
    std::array<std::string, 7> dialog_Str;  // dialog_Str1 ... dialog_Str7

    // Slides the item bar in (isShow) or out, at once or over half a second.
    void DisplayButton(bool isShow, bool animated);
    void OnRectangleContains(const events::RectangleContains& e);

    void onFirstShown() override;
    // A bubble's picture shows only while it holds a line.
    void onUpdate(float dt) override;
    const eng::FieldTable* fields() const override;

    const LevelSettings& settings() const { return _settings; }

protected:
    explicit LevelView(const LevelSettings& settings) : _settings(settings) {}
    // The intro's first step (by default the intro bubble types line 1), a finished line of one
    // of the bubbles (1 ... 3), and the reaction to item `index` (0-based; names that are no
    // item never get here).
    virtual void StartIntro();
    virtual void OnTextDone(int dialog, const std::string& text) = 0;
    virtual void React(int index) = 0;

    // Script helpers.
    const std::string& Str(int n) const { return dialog_Str[static_cast<std::size_t>(n - 1)]; }
    void After(float seconds, std::function<void()> step);
    static eng::Node* Child(eng::Node* n, int index);
    static eng::Node* Child(eng::Node* n, const char* name);
    static void Show(eng::Node* n, bool on);
    eng::Node* Item(int index, int child) const;
    // Moves the anchored x (or y) over `duration`, then runs `done` while the level is open.
    void MoveX(eng::Node* n, float x, float duration, bool linear, std::function<void()> done = {});
    void MoveY(eng::Node* n, float y, float duration, bool linear, std::function<void()> done = {});
    void Type(const eng::Weak<TypewriterEffect>& d, int line, float delay);
    void Clear(const eng::Weak<TypewriterEffect>& d);
    // The opening the bee and the last case share: the first bubble's lines 1 and 2, then the
    // items; the second bubble's line 3 (a reaction) clears after a while.
    void PlayTwoLineOpening(int dialog, const std::string& text);
    // Opens the win or lose view over the level; its buttons close this level.
    void OpenResult(bool win);

private:
    const LevelSettings _settings;
    void Bind(const eng::Weak<TypewriterEffect>& d, int index);
    std::function<void()> Guarded(std::function<void()> step);
};
