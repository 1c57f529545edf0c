/*
 * Builds a name from three picks and shows it after a rewarded video. currentIndex is the state
 * the steps share: each pick handler checks it, moves it on, lets ShowStep lay out the next set of
 * buttons and appends its text to currentName. The letters come first, as soon as their template
 * has loaded; the day pick ends the sequence and opens the result panel. The name is complete by
 * then, but it reaches the label only in the video's callback.
 */
#include "game/ui/quiz/UITest2.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/events/Listener.h"
#include "framework/audio/SFXMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "game/config/AdType.h"
#include "game/config/Events.h"
#include "game/config/SFXID.h"
#include "game/datas/QuizRules.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"

PALACE_VIEW_CLASS(UITest2)

namespace {
constexpr int kPickLetter = 25, kPickMonth = 26, kPickDay = 27;

// Counts down, so the indices still to visit stay valid even if a destroyed child leaves the list
// at once.
void clearChildren(eng::Node* n) {
    if (!n) return;
    for (int i = n->childCount() - 1; i >= 0; --i) eng::Node::destroy(n->child(i));
}
}  // namespace

const eng::FieldTable* UITest2::fields() const {
    static const eng::Fields<UITest2> table{
        {"closebtn", &UITest2::closebtn},   {"layout1", &UITest2::layout1},       {"layout2", &UITest2::layout2},
        {"layout3", &UITest2::layout3},     {"tipslabel", &UITest2::tipslabel},   {"contentGb", &UITest2::contentGb},
        {"resultGb", &UITest2::resultGb},   {"btnGetName", &UITest2::btnGetName}, {"btnClose", &UITest2::btnClose},
        {"resultName", &UITest2::resultName}, {"revealHint", &UITest2::revealHint},
    };
    return &table;
}

void UITest2::onFirstShown() {
    // The top bar's wheel and gift buttons would stand over the panel.
    NotifyObserver(events::DisplayObject{false});
    bindPopupButton(closebtn.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    if (eng::Text* t = tipslabel.get()) t->text = TextStrUtils::GetString(kPickLetter);
    // Both loads may finish after the view is gone, so their callbacks hold it weakly and check it
    // first.
    eng::Weak<UITest2> self(this);
    // The month template is only stored here; ShowStep makes its buttons once a letter has been
    // picked.
    TemplateRows::load(kMonthButton, [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        if (UITest2* v = self.get(); v && t) v->_month.set(t);
    });
    // This template serves twice: for the letters, built as soon as it arrives, and later for the
    // days.
    TemplateRows::load(kLetterButton, [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        UITest2* v = self.get();
        if (!v || !t) return;
        v->_small.set(t);
        v->BuildLetters();
    });
}

// Returns null when no copy could be made, so callers must check before placing the button. A copy
// without a "label" child is still returned, just without its caption.
eng::Node* UITest2::MakeButton(const TemplateRows& rows, eng::Node* parent, const std::string& caption) {
    eng::Node* b = rows.make(parent);
    if (!b) return nullptr;
    if (eng::Node* label = b->findChild("label"))
        if (auto* t = label->getComponent<eng::Text>()) t->text = caption;
    return b;
}

void UITest2::BuildLetters() {
    for (int i = 0; i < static_cast<int>(quiz::kLetters.size()); ++i) {
        eng::Node* b = MakeButton(_small, layout1.get(), quiz::kLetters[static_cast<std::size_t>(i)]);
        // The handler keeps its own copy of i, which counts from 0 here, while months and days
        // count from 1.
        bindPopupButton(b, fw::Listener::fromLambda(this, [this, i](eng::Node*) { OnClickLetter(i); }));
    }
}

void UITest2::OnClickLetter(int i) {
    if (currentIndex != 1) return;  // one letter only: a second tap in the same frame is ignored
    // Must come before ShowStep, which reads the index to choose what to lay out: picking a letter
    // turns 1 into 2, and 2 means months.
    currentIndex += 1;
    ShowStep();
    currentName += TextStrUtils::GetString(quiz::letterTextId(i));
}

void UITest2::OnClickMonth(int m) {
    // Lets one month through: the first tap makes the index 3, so another tap on a month button
    // returns here and adds no second text.
    if (currentIndex != 2) return;
    currentIndex += 1;
    ShowStep();
    currentName += TextStrUtils::GetString(quiz::monthTextId(m));
}

void UITest2::OnClickDay(int d) {
    if (currentIndex != 3) return;
    currentIndex += 1;
    // The index is 4 by now, for which ShowStep has no branch; the panel change is left to
    // OpenResult.
    ShowStep();
    currentName += TextStrUtils::GetString(quiz::dayTextId(d));
    OpenResult();
}

// Acts for steps 2 and 3 only, since BuildLetters has already filled step 1. It runs inside the
// tapped button's own handler, so the box holding that button is hidden and not emptied.
void UITest2::ShowStep() {
    if (currentIndex == 2) {
        if (eng::Node* n = layout1.get()) n->setActive(false);
        if (eng::Node* n = layout2.get()) n->setActive(true);
        clearChildren(layout2.get());
        if (eng::Text* t = tipslabel.get()) t->text = TextStrUtils::GetString(kPickMonth);
        for (int m = 1; m <= 12; ++m) {
            eng::Node* b = MakeButton(_month, layout2.get(), std::to_string(m));
            if (!b) continue;
            const quiz::MonthObj place = quiz::monthLayout(m);
            b->localScale = {place.scale, place.scale, place.scale};
            b->anchoredPosition = {place.x, place.y};
            bindPopupButton(b, fw::Listener::fromLambda(this, [this, m](eng::Node*) { OnClickMonth(m); }));
        }
    } else if (currentIndex == 3) {
        if (eng::Node* n = layout1.get()) n->setActive(true);
        if (eng::Node* n = layout3.get()) n->setActive(true);
        // The letter buttons have stayed in this box, hidden, since step 2. They must go before
        // the days are added, or both sets would show together.
        clearChildren(layout1.get());
        if (eng::Node* n = layout2.get()) n->setActive(false);
        if (eng::Text* t = tipslabel.get()) t->text = TextStrUtils::GetString(kPickDay);
        for (int d = 1; d <= quiz::kDays; ++d) {
            // Day kDaysInFirstBox itself still goes to layout1; the day after it is the first in
            // layout3.
            const bool late = d > quiz::kDaysInFirstBox;
            eng::Node* b = MakeButton(_small, late ? layout3.get() : layout1.get(), std::to_string(d));
            if (!b) continue;
            if (late) b->anchoredPosition = {0, 0};
            bindPopupButton(b, fw::Listener::fromLambda(this, [this, d](eng::Node*) { OnClickDay(d); }));
        }
    }
}

void UITest2::OpenResult() {
    if (eng::Node* n = contentGb.get()) n->setActive(false);
    if (eng::Node* n = resultGb.get()) n->setActive(true);
    // Bound only now, when the panel opens. OnClickDay lets a single tap through, so each handler
    // is added once.
    bindPopupButton(btnGetName.get(), fw::Listener::bind(this, &UITest2::OnClickGetName));
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
}

void UITest2::OnClickGetName(eng::Node*) {
    eng::Weak<UITest2> self(this);
    fw::AdsUtils::ShowRewardVideo(AdType::Any, [self] {
        UITest2* v = self.get();
        // The view may have been closed or destroyed while the video played; then nothing is
        // logged or revealed.
        if (!v || v->isClose) return;
        fw::FBUtils::LotEvent("ad_test2", false);
        if (eng::Text* t = v->resultName.get()) {
            t->text = v->currentName;
            if (t->node()) t->node()->setActive(true);
        }
        if (eng::Node* hint = v->revealHint.get()) hint->setActive(false);
        eng::Node* get = v->btnGetName.get();
        if (get) get->setActive(false);
        // The close button takes the place that the hidden get button has just left, and stays
        // where it is if either is missing.
        if (eng::Node* close = v->btnClose.get(); close && get) close->anchoredPosition = get->anchoredPosition;
        if (auto* sfx = fw::SFXMgr::Instance()) sfx->PlayEffect(SFXID::susscess);
    });
}

// Sends the opposite of the notice from onFirstShown, so that opening and closing stay paired.
void UITest2::BeforeClose() { NotifyObserver(events::DisplayObject{true}); }
