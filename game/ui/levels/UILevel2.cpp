// Case 2, the first call on the noble consort: the player walks up to her gate and the
// consort's eunuch judges the gift. Right item: "item1", the box of pastries.
#include "game/ui/levels/UILevel2.h"

#include "engine/core/Node.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevel2)

void UILevel2::StartIntro() {
    MoveX(player.get(), -62, 2, false, [this] { MoveX(player.get(), -142, 0.5f, false); });
    After(1.8f, [this] {
        MoveX(npc1.get(), 230, 0.3f, false, [this] {
            MoveX(npc1.get(), 197, 0.3f, false, [this] {
                Show(Child(npc1.get(), 0), false);
                Show(Child(npc1.get(), 1), true);
                Type(dialog2, 1, 0.5f);
            });
        });
    });
}

void UILevel2::OnTextDone(int dialog, const std::string& text) {
    if (dialog == 2 && text == Str(1)) {
        Type(dialog2, 2, 1);
    } else if (dialog == 2 && text == Str(2)) {
        After(1, [this] {
            Clear(dialog2);
            Type(dialog1, 3, 0.5f);
        });
    } else if (dialog == 2 && text == Str(5)) {
        After(0.2f, [this] { Clear(dialog2); });
    } else if (dialog == 1 && text == Str(3)) {
        After(1.5f, [this] {
            Clear(dialog1);
            DisplayButton(true, true);
        });
    }
}

void UILevel2::React(int index) {
    _select = index;
    Show(Child(npc1.get(), 1), false);
    // Child 1 is the picture used since the intro, so the choices skip it: item 0 shows child 0,
    // item 1 child 2 and item 2 child 3.
    Show(Child(npc1.get(), index == 0 ? 0 : index + 1), true);
    After(0.5f, [this] { Verdict(); });
}

void UILevel2::Verdict() {
    const float wait = 2;
    if (_select == 0) {
        Type(dialog2, 4, 0.5f);
    } else if (_select == 1) {
        Type(dialog2, 5, 0.5f);
        // The eunuch turns his back and walks off.
        After(1.5f, [this] {
            if (eng::Node* turned = Child(npc1.get(), 2)) turned->localScale.x = -1;
            // Starts at 1.5 seconds and takes 1, so he arrives just as the result opens at 2.5.
            MoveX(npc1.get(), 550, 1, false);
        });
    } else {
        Type(dialog2, 6, 0.5f);
    }
    const bool win = _select == 0;
    After(wait + 0.5f, [this, win] { OpenResult(win); });
}
