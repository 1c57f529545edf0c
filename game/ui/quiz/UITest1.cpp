/*
 * Runs a short quiz whose result is drawn at random. Each answer lowers _progress, fills the bar
 * and shows the next question, until the last one swaps the tips for the result button. That
 * button opens an alert with a callback, and the callback leads to ShowResult. The top bar's
 * objects are hidden on opening and restored by BeforeClose.
 */
#include "game/ui/quiz/UITest1.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/QuizRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UITest1)

const eng::FieldTable* UITest1::fields() const {
    using Need = eng::FieldTable::Need;
    static const eng::Fields<UITest1> table{
        {"closebtn", &UITest1::closebtn},
        {"choises", &UITest1::choises},
        {"xuanhaoBtn", &UITest1::xuanhaoBtn},
        {"tips", &UITest1::tips},
        {"roleProgress", &UITest1::roleProgress},
        {"contentGB", &UITest1::contentGB},
        {"resultGB", &UITest1::resultGB},
        {"roleResult", &UITest1::roleResult},
        {"roleName", &UITest1::roleName},
        {"questions", &UITest1::questions, Need::Optional},
    };
    return &table;
}

void UITest1::onFirstShown() {
    // The top bar's wheel and gift buttons would stand over the panel.
    NotifyObserver(events::DisplayObject{false});
    bindPopupButton(closebtn.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    bindPopupButton(xuanhaoBtn.get(), fw::Listener::bind(this, &UITest1::OnClickResult));
    // The choices share one handler, which ignores the node pressed: only the number of answers
    // counts.
    for (auto& c : choises) bindPopupButton(c.get(), fw::Listener::bind(this, &UITest1::OnClickAnswer));
    ShowQuestion(0);
}

// Shows the question at this index and hides the others. The list is optional in the template, and
// an empty one leaves nothing to switch.
void UITest1::ShowQuestion(int index) {
    for (int i = 0; i < static_cast<int>(questions.size()); ++i)
        if (eng::Node* q = questions[static_cast<std::size_t>(i)].get()) q->setActive(i == index);
}

void UITest1::OnClickAnswer(eng::Node*) {
    // Further presses after the last answer are ignored, so the count cannot fall below zero.
    if (_progress <= 0) return;
    // Must come before the decrement, because the fill is worked out from the count as it was
    // before this answer.
    if (eng::Image* bar = roleProgress.get()) bar->fillAmount = quiz::progressFillAfter(_progress);
    _progress -= 1;
    if (_progress == 0) {
        if (eng::Node* b = xuanhaoBtn.get()) b->setActive(true);
        if (eng::Node* t = tips.get()) t->setActive(false);
        // The last question stays on screen, answered, under the result button.
        return;
    }
    // Indexes start at 0: when _progress is one below kQuestions, one question is answered and
    // index 1, the second, is shown.
    ShowQuestion(quiz::kQuestions - _progress);
}

void UITest1::OnClickResult(eng::Node*) {
    eng::Weak<UITest1> self(this);
    fw::Callback show = [self] {
        // The quiz may be closed before the alert calls back, hence the weak reference and the
        // isClose check. The result is drawn only when the callback runs.
        if (UITest1* v = self.get(); v && !v->isClose) v->ShowResult(eng::Random::range(1, quiz::kResults + 1));
    };
    if (auto* vm = fw::ViewMgr::Instance()) vm->OpenView(VID::UITest1Alert, VID::UITest1, fw::Args{show});
}

void UITest1::ShowResult(int k) {
    if (eng::Node* c = contentGB.get()) c->setActive(false);
    if (eng::Image* img = roleResult.get()) {
        eng::Weak<eng::Image> ref(img);
        // The picture's node is switched on only once its sprite has arrived; the title, the sound
        // and the result panel do not wait for it.
        LoadImage(fw::CustomBundle::Images, quiz::resultPicturePath(k), [ref](const eng::SpritePtr& s) {
            if (eng::Image* i = ref.get()) {
                i->sprite = s;
                if (i->node()) i->node()->setActive(true);
            }
        });
    }
    if (eng::Text* t = roleName.get()) t->text = TextStrUtils::GetString(quiz::resultTitleText(k));
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::susscess);
    if (eng::Node* r = resultGB.get()) r->setActive(true);
}

// Undoes the DisplayObject{false} sent by onFirstShown; without it the top bar's buttons would
// stay hidden.
void UITest1::BeforeClose() { NotifyObserver(events::DisplayObject{true}); }
