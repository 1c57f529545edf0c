/*
 * Fills the settings panel and carries out its choices. The sound and music switches live in the
 * cache: a click writes the opposite value and the button is redrawn from what was stored. A
 * language choice goes further: it sets and saves the language, relabels this panel, tells the
 * other screens over the event bus, then loads the language records behind a loading view and
 * tells them again. The store's export and import are offered only where the platform has them.
 */
#include "game/ui/messenger/Panel4.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/StoreFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "framework/events/Listener.h"
#include "framework/assets/CustomBundle.h"
#include "framework/events/ObserverMgr.h"
#include "framework/audio/SFXMgr.h"
#include "framework/records/CacheUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/text/LanguageUtils.h"
#include "framework/views/ViewMgr.h"
#include "game/config/Events.h"
#include "game/config/LanguageType.h"
#include "game/config/SFXID.h"
#include "game/config/VID.h"
#include "game/datas/UserData.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/messenger/MessengerUi.h"

namespace {

constexpr int kTitle = 53, kInfoTitle = 67, kLevel = 68, kSound = 66, kLanguage = 65, kSimplifiedName = 69,
              kTraditionalName = 70;

// Any language other than Simplified Chinese, even an unknown one, counts as Traditional on this
// panel.
bool simplified() { return fw::LanguageUtils::currentLan == LanguageType::Simplified_Chinese; }

}  // namespace

const eng::FieldTable* Panel4::fields() const {
    static const eng::Fields<Panel4> table{
        {"titleLbl", &Panel4::titleLbl},
        {"titleLbl2", &Panel4::titleLbl2},
        {"levelLbl", &Panel4::levelLbl},
        {"levelNameLbl", &Panel4::levelNameLbl},
        {"soundLbl", &Panel4::soundLbl},
        {"languageLbl", &Panel4::languageLbl},
        {"curlanLbl", &Panel4::curlanLbl},
        {"imusicLbl", &Panel4::imusicLbl},
        {"headIcon", &Panel4::headIcon},
        {"dropdown", &Panel4::dropdown},
        {"btnSound", &Panel4::btnSound},
        {"btnMusic", &Panel4::btnMusic},
        {"storeRow", &Panel4::storeRow},
        {"btnExport", &Panel4::btnExport},
        {"btnImport", &Panel4::btnImport},
    };
    return &table;
}

eng::Dropdown* Panel4::choice() const {
    eng::Node* d = dropdown.get();
    return d ? d->getComponent<eng::Dropdown>() : nullptr;
}

bool Panel4::isOn(const char* key) {
    const auto v = fw::CacheUtils::getData(key);
    return !(v && *v == "false");
}

void Panel4::onFirstShown() {
    if (eng::Dropdown* d = choice()) {
        // The order must match kTraditional (0) and kSimplified (1), since OnLanguageSelect gets
        // only the entry's index. RefreshLabels builds the same list and has to keep the same
        // order.
        d->setOptions({TextStrUtils::GetString(kTraditionalName), TextStrUtils::GetString(kSimplifiedName)});
        // Set without notifying, so that opening the panel does not pass for a language choice.
        d->setValueWithoutNotify(simplified() ? kSimplified : kTraditional);
        eng::Weak<Panel4> self(this);
        d->onValueChanged = [self](int index) {
            if (Panel4* p = self.get()) p->OnLanguageSelect(index);
        };
    }
    RefreshLabels();
    UserData* u = msgui::user();
    const int lv = u ? u->GetRoleLevel() : 1;
    msgui::loadInto(headIcon.get(), fw::CustomBundle::ProfilePicture, "/z/z" + std::to_string(lv) + ".png");
    RefreshToggle(btnSound.get(), kSoundKey);
    RefreshToggle(btnMusic.get(), kMusicKey);
    msgui::onClick(btnSound.get(), fw::Listener::bind(this, &Panel4::OnClickSound));
    msgui::onClick(btnMusic.get(), fw::Listener::bind(this, &Panel4::OnClickMusic));
    const bool storeFile = eng::platform::storeFileOffered();
    msgui::setActive(storeRow.get(), storeFile);
    // The two buttons get their handlers only when the row that holds them is shown.
    if (storeFile) {
        msgui::onClick(btnExport.get(), fw::Listener::bind(this, &Panel4::OnClickExport));
        msgui::onClick(btnImport.get(), fw::Listener::bind(this, &Panel4::OnClickImport));
    }
}

// Runs at the first show and again after a language change, so a text that depends on the script
// belongs here rather than in onFirstShown.
void Panel4::RefreshLabels() {
    msgui::setText(titleLbl.get(), TextStrUtils::GetString(kTitle));
    msgui::setText(titleLbl2.get(), TextStrUtils::GetString(kInfoTitle));
    msgui::setText(levelLbl.get(), TextStrUtils::GetString(kLevel));
    msgui::setText(soundLbl.get(), TextStrUtils::GetString(kSound));
    msgui::setText(languageLbl.get(), TextStrUtils::GetString(kLanguage));
    msgui::setText(curlanLbl.get(), TextStrUtils::GetString(simplified() ? kSimplifiedName : kTraditionalName));
    msgui::setText(imusicLbl.get(), TextStrUtils::GetString(TextIds::musicLabel));
    UserData* u = msgui::user();
    if (DataMgr* data = msgui::data()) msgui::setText(levelNameLbl.get(), data->GetCharacterTitle(u ? u->GetRoleLevel() : 1));
    // The list's entries are in the script shown, like every other text.
    if (eng::Dropdown* d = choice()) {
        // The selection is read before the options are replaced and put back afterwards without
        // notifying; relabelling must neither move the choice nor start another language change.
        const int v = d->value();
        d->setOptions({TextStrUtils::GetString(kTraditionalName), TextStrUtils::GetString(kSimplifiedName)});
        d->setValueWithoutNotify(v);
    }
}

// Child 0 is the "on" picture and child 1 the "off" picture. A button with fewer than two children
// is left as it is.
void Panel4::RefreshToggle(eng::Node* btn, const char* key) {
    if (!btn || btn->childCount() < 2) return;
    const bool on = isOn(key);
    msgui::setActive(btn->child(0), on);
    msgui::setActive(btn->child(1), !on);
}

void Panel4::OnClickSound(eng::Node*) {
    // A key never written counts as on, so the very first click stores "false".
    fw::CacheUtils::saveData(kSoundKey, isOn(kSoundKey) ? "false" : "true");
    RefreshToggle(btnSound.get(), kSoundKey);
}

void Panel4::OnClickMusic(eng::Node*) {
    // Read before the save, because isOn would afterwards give the new state and the branch below
    // would start the music when it should stop. With the switch on, "false" is stored and the
    // music stops.
    const bool wasOn = isOn(kMusicKey);
    fw::CacheUtils::saveData(kMusicKey, wasOn ? "false" : "true");
    if (auto* sfx = fw::SFXMgr::Instance()) {
        if (wasOn) sfx->stopMusic(SFXID::bgMain);
        else sfx->playMusic(SFXID::bgMain, true, kMusicVolume);
    }
    RefreshToggle(btnMusic.get(), kMusicKey);
}

namespace {

void toast(int textId) {
    if (auto* vm = fw::ViewMgr::Instance()) vm->ShowToast(fw::Args{TextStrUtils::GetString(textId)});
}

}  // namespace

void Panel4::OnClickExport(eng::Node*) {
    // Only a failure is announced here; a successful export shows no toast.
    if (!eng::platform::exportStoreFile()) toast(TextIds::storeNotExported);
}

// A taken file starts the game again on it; a refused one leaves the store as it was.
void Panel4::OnClickImport(eng::Node*) {
    // The callback captures nothing, so it does not depend on this panel still being there when
    // the answer comes. The detailed reason goes to the log and the player gets a general text.
    eng::platform::importStoreFile([](const std::string& why) {
        eng::Log::warning("Store: the picked file was not taken: " + why);
        toast(TextIds::storeFileRefused);
    });
}

void Panel4::OnLanguageSelect(int index) {
    std::string lan;
    if (index == kSimplified) lan = LanguageType::Simplified_Chinese;
    else if (index == kTraditional) lan = LanguageType::Traditional_Chinese;
    else return;
    // Picking the language already in use ends here, without a save, a reload or an event.
    if (lan == fw::LanguageUtils::currentLan) return;
    // The switch comes before RefreshLabels, which reads the current language for its labels.
    fw::LanguageUtils::SetDeviceLanguage(lan);
    fw::CacheUtils::saveData(kLanguageKey, lan);
    RefreshLabels();
    // The screens refresh at once from the text table, and again once the talks and tasks of the
    // new script are in place: the names and lines they show come from those records.
    auto refresh = [] {
        if (auto* bus = fw::ObserverMgr::Instance()) bus->DispatchEvent(events::RefreshLanguage{});
    };
    refresh();
    msgui::openView(static_cast<int>(VID::InGameLoading), static_cast<int>(VID::UINone));
    if (DataMgr* data = msgui::data())
        data->LoadLanguageCfg([refresh] {
            refresh();
            msgui::closeView(static_cast<int>(VID::InGameLoading));
        });
    fw::FBUtils::LotEvent(lan == LanguageType::Simplified_Chinese ? "language_zh" : "language_fz", false);
}
