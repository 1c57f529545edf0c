/*
 * Switches two child nodes on and off by the current language, once when first shown and again at
 * each language event until the component is destroyed. One flag pairs the registration with its
 * removal.
 */
#include "game/ui/common/ImgTranslate.h"

#include "engine/core/Node.h"
#include "framework/events/Listener.h"
#include "framework/events/ObserverMgr.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/Events.h"
#include "game/config/LanguageType.h"

void ImgTranslate::onFirstShown() {
    Refresh();
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &ImgTranslate::Refresh));
        _listening = true;
    }
}

void ImgTranslate::onDestroyed() {
    // Unset when the component was never shown or found no bus then, so there is nothing to
    // remove.
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance())
        bus->RemoveEventListener<events::RefreshLanguage>(fw::Listener::bind(this, &ImgTranslate::Refresh));
    _listening = false;
}

void ImgTranslate::Refresh() {
    if (!node()) return;
    const bool hans = fw::LanguageUtils::currentLan == LanguageType::Simplified_Chinese;
    if (eng::Node* zh = node()->findChild("zh")) zh->setActive(hans);
    if (eng::Node* fz = node()->findChild("fz")) fz->setActive(!hans);
}
