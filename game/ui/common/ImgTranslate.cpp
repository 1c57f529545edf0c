#include "game/ui/common/ImgTranslate.h"

#include "engine/core/Node.h"
#include "framework/base/Listener.h"
#include "framework/mgr/ObserverMgr.h"
#include "framework/utils/LanguageUtils.h"
#include "game/config/EventName.h"
#include "game/config/LanguageType.h"

void ImgTranslate::onFirstShown() {
    Refresh();
    if (auto* bus = fw::ObserverMgr::Instance()) {
        bus->AddEventListener(EventName::RefreshLanguage, fw::Listener::bind(this, &ImgTranslate::OnRefreshLanguage));
        _listening = true;
    }
}

void ImgTranslate::onDestroyed() {
    if (!_listening) return;
    if (auto* bus = fw::ObserverMgr::Instance())
        bus->RemoveEventListener(EventName::RefreshLanguage, fw::Listener::bind(this, &ImgTranslate::OnRefreshLanguage));
    _listening = false;
}

void ImgTranslate::OnRefreshLanguage(const fw::UEvent&) { Refresh(); }

void ImgTranslate::Refresh() {
    if (!node()) return;
    const bool hans = fw::LanguageUtils::currentLan == LanguageType::Simplified_Chinese;
    if (eng::Node* zh = node()->findChild("zh")) zh->setActive(hans);
    if (eng::Node* fz = node()->findChild("fz")) fz->setActive(!hans);
}
