/*
 * Runs the shared flow of a level: onFirstShown loads the lines, hides both bars, hooks up the
 * bubbles and starts the intro. A finished line comes back through OnTextDone, a dropped item
 * through OnRectangleContains, which passes its index to React. The helpers for nodes and bubbles
 * accept null, so optional parts can be absent. Delayed steps and tween completions go through
 * Guarded, which drops them once the view is closing or gone.
 */
#include "game/ui/levels/LevelView.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/CaseRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/TypewriterEffect.h"
#include "game/ui/levels/DragObject.h"

const eng::FieldTable* LevelView::fields() const {
    using Need = eng::FieldTable::Need;
    static const eng::Fields<LevelView> table{
        {"closeBtn", &LevelView::closeBtn},
        {"player", &LevelView::player},
        {"npc1", &LevelView::npc1},
        {"npc2", &LevelView::npc2, Need::Optional},
        {"npc3", &LevelView::npc3, Need::Optional},
        {"bird", &LevelView::bird, Need::Optional},
        {"bg2", &LevelView::bg2, Need::Optional},
        {"clothings", &LevelView::clothings},
        {"dialog1", &LevelView::dialog1},
        {"dialog2", &LevelView::dialog2},
        {"dialog3", &LevelView::dialog3, Need::Optional},
        {"top", &LevelView::top},
        {"bottom", &LevelView::bottom},
    };
    return &table;
}

void LevelView::onFirstShown() {
    // Stops at the smaller of lineCount and the array's size, so a large setting cannot write past
    // the end; entry i comes from string firstLine + i.
    for (int i = 0; i < _settings.lineCount && i < static_cast<int>(dialog_Str.size()); ++i)
        dialog_Str[static_cast<std::size_t>(i)] = TextStrUtils::GetString(_settings.firstLine + i);
    DisplayButton(false, false);
    // Binding comes before StartIntro, so the intro line already has its completion callback when
    // it is typed.
    Bind(dialog1, 1);
    Bind(dialog2, 2);
    Bind(dialog3, 3);
    RegisterObserver(fw::Listener::bind(this, &LevelView::OnRectangleContains));
    bindPopupButton(closeBtn.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    StartIntro();
}

void LevelView::StartIntro() {
    const eng::Weak<TypewriterEffect>* bubbles[] = {&dialog1, &dialog2, &dialog3};
    // introBubble is 1-based: 2 picks bubbles[1], which is dialog2. A value outside 1 to 3 starts
    // no line.
    if (_settings.introBubble >= 1 && _settings.introBubble <= 3) Type(*bubbles[_settings.introBubble - 1], 1, 0.8f);
}

void LevelView::onUpdate(float) {
    for (const auto* d : {&dialog1, &dialog2, &dialog3}) {
        TypewriterEffect* t = d->get();
        eng::Image* bubble = t ? t->node()->getComponent<eng::Image>() : nullptr;
        eng::Text* label = t ? t->textLabelComponent.get() : nullptr;
        // Polled on each update, so typing or clearing text shows or hides the bubble without a
        // call from the code that did it.
        if (bubble && label) bubble->setEnabled(!label->text.empty());
    }
}

void LevelView::Bind(const eng::Weak<TypewriterEffect>& d, int index) {
    if (TypewriterEffect* t = d.get()) {
        // The line is typed into the bubble's own label, or the label inside it.
        if (!t->textLabelComponent.get())
            if (auto* label = t->node()->getComponentInChildren<eng::Text>(true)) t->textLabelComponent = eng::Weak<eng::Text>(label);
        std::weak_ptr<char> token = aliveToken();
        t->onTypingCompleted = [this, index, token](const std::string& text) {
            // The token is tested first, because reading isClose needs a live view.
            if (!token.expired() && !isClose) OnTextDone(index, text);
        };
    }
}

void LevelView::DisplayButton(bool isShow, bool animated) {
    eng::Node* t = top.get();
    eng::Node* b = bottom.get();
    const float ty = isShow ? kTopShownY : kTopHiddenY;
    const float by = isShow ? kBottomShownY : kBottomHiddenY;
    if (!animated) {
        if (t) t->anchoredPosition.y = ty;
        if (b) b->anchoredPosition.y = by;
        return;
    }
    if (t) eng::Tweens::moveYTo(t, ty, kBarSlide)->setEase(eng::Ease::Linear);
    if (b) eng::Tweens::moveYTo(b, by, kBarSlide)->setEase(eng::Ease::Linear);
}

void LevelView::OnRectangleContains(const events::RectangleContains& e) {
    // One drop per opening: a second item let go while the bar slides out starts nothing.
    if (isClose || _played) return;
    // Set before the name is looked up, so an unknown name uses up the drop too.
    _played = true;
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::minigame_drag);
    DisplayButton(false, true);
    // The other items can no longer be picked up.
    if (eng::Node* bar = bottom.get())
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* drag = bar->child(i)->getComponent<DragObject>()) drag->setEnabled(false);
    // A name that is no item of this level changes nothing else: the player leaves by the close button.
    const int index = cases::itemIndexOf(e.nodeName, _settings.itemCount);
    if (index < 0) return;
    React(index);
}

std::function<void()> LevelView::Guarded(std::function<void()> step) {
    std::weak_ptr<char> token = aliveToken();
    return [this, token, step = std::move(step)] {
        if (!token.expired() && !isClose && step) step();
    };
}

void LevelView::After(float seconds, std::function<void()> step) {
    ScheduleOnce(fw::Listener::fromLambda(this, Guarded(std::move(step))), seconds);
}

eng::Node* LevelView::Child(eng::Node* n, int index) {
    return n && index >= 0 && index < n->childCount() ? n->child(index) : nullptr;
}

eng::Node* LevelView::Child(eng::Node* n, const char* name) { return n ? n->findChild(name) : nullptr; }

void LevelView::Show(eng::Node* n, bool on) {
    if (n) n->setActive(on);
}

eng::Node* LevelView::Item(int index, int child) const {
    // An index without an entry gives null, which Show, MoveX and MoveY accept.
    if (index < 0 || index >= static_cast<int>(clothings.size())) return nullptr;
    return Child(clothings[static_cast<std::size_t>(index)].get(), child);
}

void LevelView::MoveX(eng::Node* n, float x, float duration, bool linear, std::function<void()> done) {
    // Without a node, done is not called either, so steps chained on it do not run.
    if (!n) return;
    auto t = eng::Tweens::moveXTo(n, x, duration);
    // When linear is false the tween keeps the ease that moveXTo gave it.
    if (linear) t->setEase(eng::Ease::Linear);
    if (done) t->setOnComplete(Guarded(std::move(done)));
}

void LevelView::MoveY(eng::Node* n, float y, float duration, bool linear, std::function<void()> done) {
    if (!n) return;
    auto t = eng::Tweens::moveYTo(n, y, duration);
    if (linear) t->setEase(eng::Ease::Linear);
    if (done) t->setOnComplete(Guarded(std::move(done)));
}

void LevelView::Type(const eng::Weak<TypewriterEffect>& d, int line, float delay) {
    if (TypewriterEffect* t = d.get()) t->StartTypeText(Str(line), delay);
}

void LevelView::Clear(const eng::Weak<TypewriterEffect>& d) {
    if (TypewriterEffect* t = d.get()) t->ClearText();
}

void LevelView::PlayTwoLineOpening(int dialog, const std::string& text) {
    if (dialog == 1 && text == Str(1)) {
        Type(dialog1, 2, 0.8f);
    } else if (dialog == 1 && text == Str(2)) {
        After(1.5f, [this] {
            Clear(dialog1);
            DisplayButton(true, true);
        });
    } else if (dialog == 2 && text == Str(3)) {
        After(1.8f, [this] { Clear(dialog2); });
    }
}

void LevelView::OpenResult(bool win) {
    auto* vm = fw::ViewMgr::Instance();
    if (!vm) return;
    std::weak_ptr<char> token = aliveToken();
    // The result view is handed this callback and may outlast the level, hence the token test
    // before the view is touched.
    fw::Callback closeLevel = [this, token] {
        if (!token.expired() && !isClose) CloseView();
    };
    vm->OpenView(win ? VID::UILevelWin : VID::UILevelLose, uid, fw::Args{closeLevel});
}
