#pragma once
// The settings panel: the player's rank, the language choice, the sound and music switches and,
// where the store lives inside the game (the browser), its export and import as a file.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace eng {
class Dropdown;
class Node;
}  // namespace eng

class Panel4 : public eng::Component {
public:
    static constexpr const char* kSoundKey = "CanPlaySound";
    static constexpr const char* kMusicKey = "CanPlayMusic";
    static constexpr const char* kLanguageKey = "i_currentLanguage";
    static constexpr float kMusicVolume = 0.5f;
    // Dropdown entries.
    static constexpr int kTraditional = 0;
    static constexpr int kSimplified = 1;

    eng::Weak<eng::Node> titleLbl, titleLbl2, levelLbl, levelNameLbl, soundLbl, languageLbl, curlanLbl, imusicLbl,
        headIcon, dropdown, btnSound, btnMusic, storeRow, btnExport, btnImport;

    // A switch is on unless it holds "false" (as the sound manager reads it; a key never
    // written counts as on).
    static bool isOn(const char* key);
    void RefreshToggle(eng::Node* btn, const char* key);
    void RefreshLabels();

    void OnClickSound(eng::Node*);
    void OnClickMusic(eng::Node*);
    void OnLanguageSelect(int index);
    void OnClickExport(eng::Node*);
    void OnClickImport(eng::Node*);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    eng::Dropdown* choice() const;
};
