// Case 5, the letter home: the player must slip out through the palace gate before it is
// locked for the night. Right item: "item3", a eunuch's robe; the lantern gets her stopped
// and the bird rouses the gate guard.
#include "game/ui/levels/UILevel5.h"

#include "engine/core/Node.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UILevel5)

namespace {
// Sets the position at once, without a tween; a missing node is ignored.
void placeAt(eng::Node* n, float x, float y) {
    if (n) n->anchoredPosition = {x, y};
}
eng::Node* nodeOf(const eng::Weak<TypewriterEffect>& d) { return d.get() ? d.get()->node() : nullptr; }
}  // namespace

void UILevel5::OnTextDone(int dialog, const std::string& text) { PlayTwoLineOpening(dialog, text); }

void UILevel5::React(int index) {
    if (index == 0) {
        _select = 0;
        Show(Child(player.get(), 0), false);
        Show(Item(0, 0), true);
        Show(npc2.get(), true);
        After(0.5f, [this] {
            MoveX(player.get(), 170, 1, false, [this] {
                Show(npc1.get(), true);
                Type(dialog2, 3, 0.8f);
            });
        });
        After(3.5f, [this] { OpenResult(false); });
    } else if (index == 1) {
        eng::Node* b = bird.get();
        // The bird is placed before it is shown, so it never appears at its old position.
        placeAt(b, 50, 177);
        Show(b, true);
        After(0.5f, [this] {
            MoveX(bird.get(), 498, 1, false, [this] {
                Show(Child(player.get(), 0), false);
                Show(player.get(), false);
                _select = 1;
                Show(bg2.get(), true);
                Show(npc3.get(), true);
                // The scene has changed to the second background, so the bird is put back on the
                // left at the same height and flies on to the right, as if it had crossed from one
                // picture to the other.
                placeAt(bird.get(), -466, 177);
                MoveX(bird.get(), -76, 1, false, [this] {
                    Show(bird.get(), false);
                    Show(Child(npc3.get(), 0), false);
                    Show(Child(npc3.get(), 1), true);
                    Type(dialog3, 4, 0.8f);
                    After(1.5f, [this] { OpenResult(false); });
                });
            });
        });
    } else {
        _select = 2;
        placeAt(nodeOf(dialog1), 207, 314);
        Show(bg2.get(), true);
        Show(Child(player.get(), 0), false);
        Show(Item(2, 0), true);
        After(0.8f, [this] {
            Show(Item(2, 0), false);
            Show(Item(2, 1), true);
            Type(dialog1, 5, 0.8f);
            After(2, [this] {
                eng::Node* guard = npc3.get();
                // MoveX starts from where the node stands, so the guard is placed at -517 first
                // and walks right to -180, mirrored by the negative scale.
                placeAt(guard, -517, -41);
                if (guard) guard->localScale.x = -1;
                Show(guard, true);
                placeAt(nodeOf(dialog3), -159, 371);
                MoveX(guard, -180, 1, false, [this] {
                    Clear(dialog1);
                    Type(dialog3, 6, 0.2f);
                    After(2, [this] {
                        Show(npc3.get(), false);
                        Clear(dialog3);
                        Show(Item(2, 1), false);
                        Show(Item(2, 2), true);
                        After(1.5f, [this] { OpenResult(true); });
                    });
                });
            });
        });
    }
}
