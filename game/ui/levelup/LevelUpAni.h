#pragma once
// The scene of a new rank: the rank's character moves on the palace background while her words
// are typed out; after a moment the close button leads on to the rank card.
#include <string>

#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng {
class Image;
class Node;
class SkeletonGraphic;
}  // namespace eng

class LevelUpAni : public fw::IView {
public:
    static constexpr int _dialogList[9] = {102, 103, 104, 105, 106, 107, 108, 109, 110};
    static constexpr float kCloseDelay = 3;
    static constexpr float kTypeSoundInterval = 0.65f;
    static constexpr float kTypeDelay = 0.2f;

    eng::Weak<eng::Node> closebtn, talklabel, rolesprite, bg;
    int _level = 1;

    // The rank's character below the Characters group (rank 8's file has another name).
    static std::string characterPath(int lv);
    // The words of a rank; ranks past the table say the last rank's words.
    static int dialogText(int lv);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

    void ShowClose();
    void PlayTypeSound();
    void OnTypingDone();
    void OnClickClose(eng::Node*);
    bool isTyping() const;
};
