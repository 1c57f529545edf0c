#pragma once
// The play settings, opened from the settings panel: full screen, the music and effects
// volumes, the text speed and size, self-voicing, and quitting (where the build can quit).
// Each change is stored and applied at once; the stored values apply again at each start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/views/IView.h"

namespace eng { class Node; }
namespace fw { class Slider; }

class PlaySettings : public fw::IView {
public:
    eng::Weak<eng::Node> btnClose, btnFullscreen, rowFullscreen, btnVoice, btnQuit;
    eng::Weak<eng::Node> musicSlider, musicValue, effectSlider, effectValue, speedSlider, speedValue, sizeSlider, sizeValue;

    // The text a slider's value shows ("80%", "快", "大").
    static std::string volumeText(int percent);
    static std::string speedText(int step);
    static std::string sizeText(int step);

    void onFirstShown() override;
    const eng::FieldTable* fields() const override;

private:
    void refreshSwitches();
    void refreshValues();
    void bindSlider(const eng::Weak<eng::Node>& n, int value, void (PlaySettings::*changed)(int));
    void onMusic(int v);
    void onEffects(int v);
    void onSpeed(int v);
    void onSize(int v);
};

// The settings panel's way to the play settings: a button that opens them over the messenger.
class PlaySettingsButton : public eng::Component {
public:
    void onFirstShown() override;
};
