/*
 * Connects the play settings' switches and sliders to the window, the sound manager, self-voicing
 * and the reading preferences. On the first show each slider takes its stored value before its
 * handler is attached, and the switches and value texts are drawn last. From then on a control
 * follows one path: the handler hands the new value to its owner, then the display is read back.
 * No copy of a setting is kept in the view itself.
 */
#include "game/ui/messenger/PlaySettings.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "framework/audio/SFXMgr.h"
#include "framework/core/WindowControls.h"
#include "framework/events/Listener.h"
#include "framework/speech/SelfVoicing.h"
#include "framework/widgets/Slider.h"
#include "game/config/VID.h"
#include "game/mgr/TextIds.h"
#include "game/mgr/TextStrUtils.h"
#include "game/ui/common/ReadingSettings.h"
#include "game/ui/common/PopupButtons.h"
#include "game/ui/common/ViewClass.h"
#include "game/ui/messenger/MessengerUi.h"

PALACE_VIEW_CLASS(PlaySettings)

namespace {

constexpr int kVoiceLabel = 376;  // "语音朗读", said when the switch turns on

// Null both for a missing node and for a node without a slider; the callers skip such a control.
fw::Slider* sliderOf(const eng::Weak<eng::Node>& n) { return n.get() ? n->getComponent<fw::Slider>() : nullptr; }

// A switch shows its "on" child or its "off" child.
void showSwitch(eng::Node* btn, bool on) {
    // Both children are needed; an incomplete button keeps its look.
    if (!btn || btn->childCount() < 2) return;
    msgui::setActive(btn->child(0), on);
    msgui::setActive(btn->child(1), !on);
}

}  // namespace

const eng::FieldTable* PlaySettings::fields() const {
    static const eng::Fields<PlaySettings> table{
        {"btnClose", &PlaySettings::btnClose},
        {"btnFullscreen", &PlaySettings::btnFullscreen},
        {"rowFullscreen", &PlaySettings::rowFullscreen},
        {"btnVoice", &PlaySettings::btnVoice},
        {"btnQuit", &PlaySettings::btnQuit},
        {"musicSlider", &PlaySettings::musicSlider},
        {"musicValue", &PlaySettings::musicValue},
        {"effectSlider", &PlaySettings::effectSlider},
        {"effectValue", &PlaySettings::effectValue},
        {"speedSlider", &PlaySettings::speedSlider},
        {"speedValue", &PlaySettings::speedValue},
        {"sizeSlider", &PlaySettings::sizeSlider},
        {"sizeValue", &PlaySettings::sizeValue},
    };
    return &table;
}

std::string PlaySettings::volumeText(int percent) { return std::to_string(percent) + "%"; }

std::string PlaySettings::speedText(int step) {
    // Indexed by the slider's step, so the order here is the order on the slider: 0 is slow, 1
    // normal. The clamp keeps a stored step outside the range within the table; -1 reads entry 0.
    static constexpr int ids[prefs::kSpeedSteps] = {TextIds::speedSlow, TextIds::normal, TextIds::speedFast,
                                                     TextIds::speedFaster, TextIds::speedAtOnce};
    return TextStrUtils::GetString(ids[std::clamp(step, 0, prefs::kSpeedSteps - 1)]);
}

std::string PlaySettings::sizeText(int step) {
    // Here normal is step 0, unlike the speed table, where it is step 1.
    static constexpr int ids[prefs::kSizeSteps] = {TextIds::normal, TextIds::sizeLarge, TextIds::sizeLarger};
    return TextStrUtils::GetString(ids[std::clamp(step, 0, prefs::kSizeSteps - 1)]);
}

void PlaySettings::onFirstShown() {
    bindPopupButton(btnClose.get(), fw::Listener::fromLambda(this, [this](eng::Node*) { CloseView(); }));
    // A window that cannot leave its size (none: the hook is empty) has no full-screen row.
    msgui::setActive(rowFullscreen, static_cast<bool>(fw::window::setFullscreen));
    bindPopupButton(btnFullscreen.get(), fw::Listener::fromLambda(this, [this](eng::Node*) {
        // Both hooks are tested, since calling an empty std::function throws. The switch is then
        // redrawn from the window's own answer, so a refused change does not show as done.
        if (fw::window::setFullscreen && fw::window::isFullscreen) fw::window::setFullscreen(!fw::window::isFullscreen());
        refreshSwitches();
    }));
    bindPopupButton(btnVoice.get(), fw::Listener::fromLambda(this, [this](eng::Node*) {
        const bool on = !fw::SelfVoicing::enabled();
        fw::SelfVoicing::setEnabled(on);
        refreshSwitches();
        // Said after the voice is enabled, and only then; turning it off is silent.
        if (on) fw::SelfVoicing::say(TextStrUtils::GetString(kVoiceLabel));
    }));
    // Where the quit hook is empty, the button is hidden.
    msgui::setActive(btnQuit, static_cast<bool>(fw::window::quit));
    bindPopupButton(btnQuit.get(), fw::Listener::fromLambda(this, [](eng::Node*) {
        if (fw::window::quit) fw::window::quit();
    }));
    // The manager gives a fraction and the slider takes whole percent. The half rounds to the
    // nearest: 0.8 becomes 80.5 and is cut to 80, while without it a product just under 80 would
    // show as 79.
    bindSlider(musicSlider, static_cast<int>(fw::SFXMgr::musicVolume() * 100 + 0.5f), &PlaySettings::onMusic);
    bindSlider(effectSlider, static_cast<int>(fw::SFXMgr::effectVolume() * 100 + 0.5f), &PlaySettings::onEffects);
    bindSlider(speedSlider, prefs::textSpeed(), &PlaySettings::onSpeed);
    bindSlider(sizeSlider, prefs::textSize(), &PlaySettings::onSize);
    refreshSwitches();
    // Must follow the bindSlider calls, because the volume texts are read from the sliders.
    refreshValues();
}

// One binding for all four sliders, with the handler passed as a member pointer. Setting the value
// without notifying keeps the opening of the view from writing settings or playing the effect
// sample. The weak reference covers a slider that outlives the view.
void PlaySettings::bindSlider(const eng::Weak<eng::Node>& n, int value, void (PlaySettings::*changed)(int)) {
    fw::Slider* s = sliderOf(n);
    if (!s) return;
    s->setValueWithoutNotify(value);
    eng::Weak<PlaySettings> self(this);
    s->onValueChanged = [self, changed](int v) {
        if (PlaySettings* p = self.get()) (p->*changed)(v);
    };
}

void PlaySettings::refreshSwitches() {
    showSwitch(btnFullscreen.get(), fw::window::isFullscreen && fw::window::isFullscreen());
    showSwitch(btnVoice.get(), fw::SelfVoicing::enabled());
}

void PlaySettings::refreshValues() {
    // Volumes are read from the sliders, speed and size from the stored preferences. onSpeed and
    // onSize therefore have to store before they call this.
    if (fw::Slider* s = sliderOf(musicSlider)) msgui::setText(musicValue.get(), volumeText(s->value()));
    if (fw::Slider* s = sliderOf(effectSlider)) msgui::setText(effectValue.get(), volumeText(s->value()));
    msgui::setText(speedValue.get(), speedText(prefs::textSpeed()));
    msgui::setText(sizeValue.get(), sizeText(prefs::textSize()));
}

void PlaySettings::onMusic(int v) {
    if (auto* sfx = fw::SFXMgr::Instance()) sfx->setMusicVolume(v);
    refreshValues();
}

void PlaySettings::onEffects(int v) {
    if (auto* sfx = fw::SFXMgr::Instance()) {
        // The volume is set before the click sounds, so the sample is heard at the new level.
        sfx->setEffectVolume(v);
        sfx->ButtonClickEffect();  // a sample of the new loudness
    }
    refreshValues();
}

void PlaySettings::onSpeed(int v) {
    prefs::setTextSpeed(v);
    refreshValues();
}

void PlaySettings::onSize(int v) {
    prefs::setTextSize(v);
    refreshValues();
}

// The component's own node is the button. The handler captures nothing and needs no state from
// this object.
void PlaySettingsButton::onFirstShown() {
    msgui::onClick(node(), fw::Listener::fromLambda(this, [](eng::Node*) {
        msgui::openView(static_cast<int>(VID::PlaySettings), static_cast<int>(VID::MainMenu));
    }));
}
