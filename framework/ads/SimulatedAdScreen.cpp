/*
 * Builds a full-screen node tree, counts it down and reports a single time, on closing, whether
 * the countdown had ended. show wires the parts together and draws the first label; onUpdate then
 * lowers the remaining time and redraws. The close button works from the first moment, so closing
 * early is a normal path that reports false.
 */
#include "framework/ads/SimulatedAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Placeholders.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"

namespace fw {
namespace {
// The box is 600 wide and 1.6 times the font size high: size 40 gives a height of 64.
eng::Text* label(eng::Node* parent, const char* name, const std::string& text, float size, eng::Vec2 pos, eng::Color color) {
    eng::Node* n = eng::Node::create(name, parent);
    n->anchoredPosition = pos;
    n->sizeDelta = {600, size * 1.6f};
    auto* t = n->addComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = eng::Text::Alignment::MiddleCenter;
    return t;
}
}  // namespace

SimulatedAdScreen* SimulatedAdScreen::show(eng::Node* parent, float seconds, std::function<void(bool)> onClose) {
    eng::Node* root = eng::Node::create("SimulatedAd", parent);
    root->stretchToParent();
    auto* canvas = root->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = kSortOrder;
    auto* bg = root->addComponent<eng::Image>();
    bg->color = eng::Color::fromHex(0x1F2A44, 0.96f);  // night blue; catches every touch below
    auto* screen = root->addComponent<SimulatedAdScreen>();
    // The time, and the countdown label further down, must be set before refreshLabel reads them
    // at the end.
    screen->remaining = seconds;
    screen->_onClose = std::move(onClose);
    label(root, "Title", "", 48, {0, 200}, eng::Color::fromHex(0xF3D98B))->textId = titleTextId;
    screen->countdown = label(root, "Countdown", "", 40, {0, 0}, eng::Color::fromHex(0xFFFDF7));

    eng::Node* btn = eng::Node::create("BtnClose", root);
    btn->setAnchors({1, 1}, {1, 1});
    btn->anchoredPosition = {-70, -70};
    btn->sizeDelta = {80, 80};
    btn->addComponent<eng::Image>()->color = eng::Color::fromHex(0xD4A84B);
    // The default 600-wide box is cut down to the button's own 80 by 80.
    label(btn, "X", "×", 48, {0, 0}, eng::Color::fromHex(0x2B2B2B))->node()->sizeDelta = {80, 80};
    screen->closeButton = btn->addComponent<BaseButton>();
    screen->closeButton->OnClick.add(Listener::fromLambda(screen, [screen](eng::Node*) { screen->close(); }));
    // Draws the starting number now, so the label is not blank until the first update.
    screen->refreshLabel();
    return screen;
}

void SimulatedAdScreen::refreshLabel() {
    if (!countdown) return;
    // Rounded up, so a started second still counts: 4.2 left shows 5, and 0.3 shows 1. Zero is
    // never shown, because the closable text replaces the number then.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining)));
    if (finished()) {
        countdown->text = eng::Text::tableText(closableTextId).value_or("");
        return;
    }
    countdown->text = fillPlaces(eng::Text::tableText(secondsTextId).value_or("{0}"), {seconds});
}

void SimulatedAdScreen::onUpdate(float) {
    // Once the time is up the label is final. The update that crosses zero still reaches
    // refreshLabel, which switches the text.
    if (remaining <= 0) return;
    // Real seconds: a paused or sped-up game does not shorten the advertisement.
    remaining -= eng::Time::unscaledDeltaTime;
    refreshLabel();
}

void SimulatedAdScreen::close() {
    // A second click does nothing, so the callback runs at most once.
    if (_closed) return;
    _closed = true;
    const bool done = finished();
    eng::Node::destroy(node());
    auto cb = std::move(_onClose);
    if (cb) cb(done);
}

}  // namespace fw
