/*
 * Writes a looked-up string into the text component on the same node, when first shown and again
 * at each language event until the component is destroyed. The lookup is repeated each time, so
 * the label follows a change of script.
 */
#include "game/ui/common/LabelTranslate.h"

#include "engine/assets/Props.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"
#include "game/mgr/TextStrUtils.h"

// A template without the property keeps the id already set, 0 by default, and Refresh() then
// writes nothing.
void LabelTranslate::readProps(const eng::Props& props) { stringID = props.getInt("stringID", stringID); }

void LabelTranslate::onFirstShown() {
    Refresh();
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &LabelTranslate::Refresh));
        _listening = true;
    }
}

void LabelTranslate::onDestroyed() {
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance())
        bus->RemoveEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &LabelTranslate::Refresh));
    _listening = false;
}

void LabelTranslate::Refresh() {
    if (stringID <= 0 || !node()) return;
    if (auto* label = node()->getComponent<eng::Text>()) label->text = TextStrUtils::GetString(stringID);
}
