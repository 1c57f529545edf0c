// Case 3, the kite in the tree: the princess's kite hangs in a garden tree. Right item:
// "item2", the long bamboo pole; the stone tears the kite and shaking the tree wakes the bees.
#include "game/ui/levels/UILevel3.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/SFXMgr.h"
#include "game/config/SFXID.h"
#include "game/ui/common/ViewClass.h"
#include "framework/effects/SpriteAnimationController.h"

PALACE_VIEW_CLASS(UILevel3)

namespace {

// Starts every frame animation in the subtree (the bees' wings).
void playFramesUnder(eng::Node* n) {
    // Accepts a missing node, so React can pass a prop without testing it. The node's own
    // animation starts before those of its children, to any depth.
    if (!n) return;
    if (auto* a = n->getComponent<fw::SpriteAnimationController>()) a->Play();
    for (int i = 0; i < n->childCount(); ++i) playFramesUnder(n->child(i));
}

}  // namespace

void UILevel3::OnTextDone(int dialog, const std::string& text) { PlayTwoLineOpening(dialog, text); }

void UILevel3::React(int index) {
    _select = index;
    if (index == 0) {
        Show(Item(0, 1), true);
        After(0.5f, [this] {
            Show(Item(0, 0), true);
            Show(Child(player.get(), 0), false);
            eng::Node* throwing = Item(0, 0);
            if (!throwing) return;
            eng::Tweens::rotateTo(throwing, 0, 0.2f)->setOnComplete([this] {
                // This tween is started directly, without MoveX or MoveY, which run their last
                // step only while the level is open; the callback has to make that test itself.
                if (isClose) return;
                Show(Child(npc1.get(), 0), false);
                eng::Node* hurt = Child(npc1.get(), 1);
                Show(hurt, true);
                if (hurt) eng::Tweens::rotateTo(hurt, 9, 0.1f);
            });
        });
        // Runs beside the throw, not after it: the stone lands at 0.5 + 0.2 = 0.7 seconds, which
        // leaves 1.5 seconds to see the result.
        After(2.2f, [this] { OpenResult(false); });
    } else if (index == 1) {
        Show(Child(player.get(), 0), false);
        Show(Item(1, 0), true);
        After(0.5f, [this] {
            MoveX(player.get(), 40, 1, false);
            // Starts together with the one-second walk, so the player stands for half a second
            // before the kite comes down. The win view opens 0.5 + 1.5 + 3 = 5 seconds after the
            // drop.
            After(1.5f, [this] {
                Show(Item(1, 0), false);
                Show(Child(npc1.get(), 1), false);
                Show(Child(npc1.get(), 2), true);
                Type(dialog2, 3, 1);
                After(3, [this] { OpenResult(true); });
            });
        });
    } else {
        Show(Child(player.get(), 0), false);
        Show(Item(2, 0), true);
        After(1.5f, [this] {
            // Index 3 lies past the three items the settings declare, so React never receives it
            // as a choice; it only holds props for this scene.
            eng::Node* bees = Item(3, 1);
            Show(bees, true);
            playFramesUnder(bees);
            if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::minigame_bee);
            After(2, [this] {
                Show(Item(3, 1), false);
                Show(Item(2, 0), false);
                Show(Item(3, 0), true);
                Show(Child(npc1.get(), 0), false);
                Show(Child(npc1.get(), 3), true);
                After(1.5f, [this] { OpenResult(false); });
            });
        });
    }
}
