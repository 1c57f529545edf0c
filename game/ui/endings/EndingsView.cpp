/*
 * Lists the story's endings and offers to start the story over. onFirstShown wires the buttons and
 * loads the row template; when that arrives, build makes the rows and fills in the count. A
 * reached ending's row carries its id to OnClickRow, which opens the card. OnClickAgain only asks
 * UserData to restart; the views are closed in OnStoryBegunAgain, which answers the
 * StoryBegunAgain event.
 */
#include "game/ui/endings/EndingsView.h"

#include <any>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/assets/CustomBundle.h"
#include "framework/events/Listener.h"
#include "framework/widgets/BaseButton.h"
#include "game/config/Events.h"
#include "game/config/VID.h"
#include "game/datas/StoryRules.h"
#include "game/datas/UserData.h"
#include "game/excel/EndingDef.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/messenger/MessengerUi.h"

PALACE_VIEW_CLASS(EndingsView)

namespace {
constexpr int kReachedCountText = TextIds::endingsCount;
}

const eng::FieldTable* EndingsView::fields() const {
    static const eng::Fields<EndingsView> table{
        {"list", &EndingsView::list},
        {"btnClose", &EndingsView::btnClose},
        {"btnAgain", &EndingsView::btnAgain},
        {"count", &EndingsView::count},
    };
    return &table;
}

void EndingsView::onFirstShown() {
    msgui::onClick(btnClose.get(), fw::Listener::bind(this, &EndingsView::OnClickClose));
    msgui::onClick(btnAgain.get(), fw::Listener::bind(this, &EndingsView::OnClickAgain));
    RegisterObserver(fw::Listener::bind(this, &EndingsView::OnStoryBegunAgain));
    UserData* u = msgui::user();
    msgui::setActive(btnAgain, u && !u->GetEndingsReached().empty());
    eng::Weak<EndingsView> self(this);
    TemplateRows::load("endings/EndingRow", [self](const std::shared_ptr<eng::TemplateAsset>& t) {
        EndingsView* v = self.get();
        if (!v || !t) return;
        v->_rows.set(t);
        v->build();
    });
}

void EndingsView::build() {
    UserData* u = msgui::user();
    DataMgr* data = msgui::data();
    eng::Node* parent = list.get();
    // The rows are made once: after that _rowsMade is above zero and a further call leaves here.
    // If something needed is missing, the counter stays at zero and a later call can still build.
    if (_rowsMade > 0 || !u || !data || !data->data || !parent) return;
    const UserRunData& d = u->GetData();
    for (const EndingDef& e : data->data->Endings) {
        eng::Node* row = _rows.make(parent);
        if (!row) return;
        ++_rowsMade;
        const bool reached = story::reached(d, e.id);
        msgui::setText(row->findChild("name"), e.name);
        msgui::setText(row->findChild("hint"), reached ? e.text : e.hint);
        msgui::setActive(row->find("Thumb/lock"), !reached);
        if (eng::Node* icon = row->find("Thumb/icon")) {
            // Switched off first; only a reached ending goes on to load a picture into it.
            icon->setActive(false);
            if (reached) msgui::loadInto(icon, fw::CustomBundle::Images, "/Ending/" + e.picture + ".png", true);
        }
        fw::BaseButton* b = msgui::button(row);
        // Rows not reached get no id and no handler, so tapping one opens no card.
        if (b && reached) {
            b->customData = e.id;
            b->AddEvent(fw::Listener::bind(this, &EndingsView::OnClickRow));
        }
    }
    // With 2 of 5 endings reached, the text is given 2 and then 5.
    msgui::setText(count.get(), TextStrUtils::Format(TextStrUtils::GetString(kReachedCountText),
                                                     {std::to_string(d.endings.size()), std::to_string(data->data->Endings.size())}));
}

void EndingsView::OnClickRow(eng::Node* row) {
    auto* b = row ? row->getComponent<fw::BaseButton>() : nullptr;
    // Null when the row holds no int; the tap is then ignored.
    const int* id = b ? std::any_cast<int>(&b->customData) : nullptr;
    if (id) msgui::openView(static_cast<int>(VID::EndingCard), static_cast<int>(VID::EndingsView), fw::Args{*id});
}

void EndingsView::OnClickAgain(eng::Node*) {
    if (isClose) return;
    if (UserData* u = msgui::user()) u->BeginStoryAgain();
}

// The story starts over from its first talk: the menu is built anew the next time it opens.
void EndingsView::OnStoryBegunAgain(const events::StoryBegunAgain&) {
    // The main menu is closed even if this view is already on its way out; the check below guards
    // only this view's own closing.
    msgui::closeView(static_cast<int>(VID::MainMenu));
    if (!isClose) CloseView();
}

void EndingsView::OnClickClose(eng::Node*) {
    if (!isClose) CloseView();
}
