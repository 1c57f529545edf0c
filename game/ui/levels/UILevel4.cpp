// Case 4, the lost jade bracelet: a consort accuses her maid. Right item: "item3", the
// magnifying glass that finds the bracelet; the rod only makes the maid cry and the fish
// brings in a cat that turns the hall upside down.
#include "game/ui/levels/UILevel4.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevel4)

namespace {
constexpr int kCat = 5;        // npc1's child: the cat, three pictures
constexpr int kMagnifier = 4;  // npc1's child: the glass sweeping the floor
}  // namespace

void UILevel4::OnTextDone(int dialog, const std::string& text) {
    if (dialog == 1 && text == Str(1)) {
        Type(dialog2, 2, 0.8f);
        After(1, [this] { Clear(dialog1); });
    } else if (dialog == 2 && text == Str(2)) {
        Type(dialog3, 3, 0.8f);
        After(1, [this] { Clear(dialog2); });
    } else if (dialog == 3 && text == Str(3)) {
        Type(dialog3, 4, 0.8f);
    } else if (dialog == 3 && text == Str(4)) {
        After(1, [this] {
            Clear(dialog3);
            DisplayButton(true, true);
        });
    }
}

void UILevel4::React(int index) {
    _select = index;
    eng::Node* hall = npc1.get();
    if (index == 0) {
        Show(Child(hall, 0), true);
        After(0.5f, [this] { Show(Child(npc1.get(), 1), true); });
        After(2.2f, [this] { OpenResult(false); });
    } else if (index == 1) {
        eng::Node* cat = Child(hall, kCat);
        Show(cat, true);
        After(1, [this] {
            eng::Node* c = Child(npc1.get(), kCat);
            Show(Child(c, 0), false);
            Show(Child(c, 1), true);
            After(1, [this] {
                eng::Node* c2 = Child(npc1.get(), kCat);
                Show(Child(c2, 1), false);
                Show(Child(c2, 2), true);
                After(1, [this] {
                    Show(Child(player.get(), 0), false);
                    Show(Item(0, 0), true);
                    Show(Child(npc1.get(), 0), false);
                    Show(Child(npc1.get(), 2), true);
                    Show(Child(npc2.get(), 0), false);
                    Show(Child(npc2.get(), 1), true);
                });
                After(2.2f, [this] { OpenResult(false); });
            });
        });
    } else {
        After(1.5f, [this] {
            eng::Node* glass = Child(npc1.get(), kMagnifier);
            Show(glass, true);
            // The glass sweeps to and fro over the floor while it searches.
            if (glass) eng::Tweens::moveXTo(glass, glass->anchoredPosition.x + 120, 0.5f)->setLoops(4, eng::LoopType::Yoyo);
            After(2, [this] {
                Show(Child(npc1.get(), 0), false);
                Show(Child(npc1.get(), 3), true);
                After(0.5f, [this] {
                    Show(Child(player.get(), 0), false);
                    Show(Child(npc2.get(), 0), false);
                    Show(Child(npc2.get(), 2), true);
                    Show(Item(1, 0), true);
                });
                After(1.5f, [this] { OpenResult(true); });
            });
        });
    }
}
