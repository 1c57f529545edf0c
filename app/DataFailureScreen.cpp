/*
 * Reports a data file that cannot be used: a line on stderr first, then either the end of the
 * process with status 2 or a screen that covers the game's UI. The screen path returns to its
 * caller, so code after the call still runs in the window.
 */
#include "app/DataFailureScreen.h"

#include <cstdio>
#include <cstdlib>

#include "app/BuiltInTexts.h"
#include "app/GameBoot.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Placeholders.h"

namespace app {
void stopOnDataFailure(bool headless, const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "palace: the data file %s cannot be used: %s\n", file.c_str(), reason.c_str());
    if (headless) {
        std::fflush(stderr);
        std::exit(2);
    }
    eng::Node* root = gameUiRoot();
    // Without a UI root there is nowhere to draw, and the line on stderr stays the only report.
    if (!root) return;
    // Done before the new screen is created, since that one becomes a child of the same root and
    // would be hidden with the rest.
    for (int i = root->childCount() - 1; i >= 0; --i) root->child(i)->setActive(false);
    eng::Node* screen = eng::Node::create("DataFailure", root);
    screen->stretchToParent();
    auto* canvas = screen->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = 32000;
    screen->addComponent<eng::Image>()->color = eng::Color::fromHex(0xF5EBD7);
    eng::Node* label = eng::Node::create("Message", screen);
    label->stretchToParent();
    label->sizeDelta = {-120, -400};
    auto* t = label->addComponent<eng::Text>();
    // The text table may be the very file that failed: the message is built in, in both scripts.
    t->text = fw::fillPlaces(kDataFailure.shown(), {file, reason});
    t->fontSize = 30;
    t->wrap = true;
    t->color = eng::Color::fromHex(0x2B2B2B);
    t->alignment = eng::Text::Alignment::MiddleCenter;
}

}  // namespace app
