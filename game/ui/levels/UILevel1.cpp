// Case 1, the banquet dress: the player picks a robe for the empress's banquet and the
// empress's maid judges it. Right item: "item1", the modest court robe.
#include "game/ui/levels/UILevel1.h"

#include "engine/core/Node.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevel1)

void UILevel1::OnTextDone(int dialog, const std::string& text) {
    if (dialog == 2 && text == Str(1)) {
        Type(dialog2, 2, 1);
    } else if (dialog == 2 && text == Str(2)) {
        After(1, [this] {
            Clear(dialog2);
            Type(dialog1, 3, 0.5f);
        });
    } else if (dialog == 1 && text == Str(3)) {
        After(1.5f, [this] {
            Clear(dialog1);
            DisplayButton(true, true);
            Show(npc1.get(), false);
        });
    }
}

void UILevel1::React(int index) {
    _select = index;
    Show(Child(player.get(), 0), false);
    Show(Item(_select, 0), true);
    // The verdict falls 1 + 0.8 + 1 = 2.8 seconds after the drop; _select carries the item until
    // then.
    After(1, [this] {
        Show(npc2.get(), true);
        MoveX(npc2.get(), 197, 0.8f, true, [this] { After(1, [this] { Verdict(); }); });
    });
}

void UILevel1::Verdict() {
    eng::Node* maid = npc2.get();
    // The default picture goes first, so that only the reaction shows; the right item brings it
    // back.
    Show(Child(maid, 0), false);
    float wait = 1.1f;
    switch (_select) {
        case 0:
            Type(dialog2, 7, 0.5f);
            Show(Child(maid, 0), true);
            break;
        case 1:
            Show(Child(maid, "scare"), true);
            Type(dialog2, 5, 0.5f);
            break;
        case 2:
            Show(Child(maid, "angry"), true);
            Type(dialog2, 4, 0.5f);
            wait = 1.5f;
            break;
        default:
            Show(Child(maid, "scare"), true);
            Type(dialog2, 6, 0.5f);
            break;
    }
    const bool win = _select == 0;
    if (_select == 2) {
        // The maid's hand comes down on the robe.
        After(wait, [this] {
            eng::Node* hand = Item(2, 2);
            Show(hand, true);
            MoveY(hand, 248, 0.3f, false, [this] {
                Show(Item(2, 2), false);
                Show(Item(2, 1), true);
            });
            // Counted from the hand's appearance, not from the end of its fall, so the lose view
            // opens 1.5 + 2.4 = 3.9 seconds into the verdict; the other items take 1.1 + 1 = 2.1.
            After(2.4f, [this] { OpenResult(false); });
        });
    } else {
        After(wait + 1, [this, win] { OpenResult(win); });
    }
}
