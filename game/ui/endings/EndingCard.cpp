/*
 * Shows the ending whose id was passed to Init. onFirstShown wires the close button, looks the
 * ending up in the story data, sets its name and text, then loads the picture and activates its
 * node once the sprite has arrived.
 */
#include "game/ui/endings/EndingCard.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/assets/CustomBundle.h"
#include "framework/events/Listener.h"
#include "game/datas/StoryRules.h"
#include "game/excel/EndingDef.h"
#include "game/mgr/DataMgr.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/messenger/MessengerUi.h"

PALACE_VIEW_CLASS(EndingCard)

const eng::FieldTable* EndingCard::fields() const {
    static const eng::Fields<EndingCard> table{
        {"title", &EndingCard::title},
        {"picture", &EndingCard::picture},
        {"text", &EndingCard::text},
        {"btnClose", &EndingCard::btnClose},
    };
    return &table;
}

void EndingCard::Init(const fw::Args& list) { _ending = list.getInt(0); }

void EndingCard::onFirstShown() {
    // Wired before the lookup, so the early return below still leaves a card that can be closed.
    msgui::onClick(btnClose.get(), fw::Listener::bind(this, &EndingCard::OnClickClose));
    DataMgr* data = msgui::data();
    // A missing manager or missing story data is treated like an unknown ending.
    const EndingDef* e = data && data->data ? story::endingOf(*data->data, _ending) : nullptr;
    // An ending the story does not have leaves the card empty with its close button.
    if (!e) return;
    msgui::setText(title.get(), e->name);
    msgui::setText(text.get(), e->text);
    eng::Weak<EndingCard> self(this);
    LoadImage(fw::CustomBundle::Images, "/Ending/" + e->picture + ".png", [self](const eng::SpritePtr& sprite) {
        EndingCard* v = self.get();
        // When the picture fails to load, its node is left as it was and the texts stand alone.
        if (!v || !sprite) return;
        if (eng::Image* img = msgui::image(v->picture.get())) img->sprite = sprite;
        msgui::setActive(v->picture, true);
    });
}

void EndingCard::OnClickClose(eng::Node*) {
    if (!isClose) CloseView();
}
