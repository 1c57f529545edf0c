/*
 * Fills the sound table once, at construction, with one row per sound id, keyed by the id's
 * integer value and naming a file in the SFX bundle.
 */
#include "game/config/AudioCF.h"

#include <string>

#include "framework/assets/CustomBundle.h"

AudioCF::AudioCF() {
    auto row = [&](SFXID id, const std::string& name) { cfg.emplace(static_cast<int>(id), fw::AudioConf(fw::CustomBundle::SFX, name)); };
    row(SFXID::btnClick, "btnClick");
    row(SFXID::minigame_main, "minigame_main");
    row(SFXID::minigame_success, "minigame_success");
    row(SFXID::minigame_fail, "minigame_fail");
    row(SFXID::bgMain, "bgMain");
    row(SFXID::newmessage, "newmessage");
    // The file name is given separately because it can differ from the id, as here and for
    // susscess.
    row(SFXID::gold, "goldget");
    row(SFXID::zhuanpan, "zhuanpan");
    row(SFXID::susscess, "success");
    row(SFXID::lose, "lose");
    row(SFXID::message, "message");
    row(SFXID::typeWriter, "typeWriter");
    row(SFXID::minigame_drag, "minigame_drag");
    row(SFXID::minigame_bee, "minigame_bee");
    row(SFXID::changeColor, "changeColor");
    // zhoubian has no sound and so no row.
    row(SFXID::manage, "manage");
    row(SFXID::yourReward, "yourReward");
    row(SFXID::story1, "story1");
    row(SFXID::story2, "story2");
    row(SFXID::openDoor, "story/openDoor");
    // Relies on eight consecutive ids starting at dialog1: i = 1 gives dialog1 with "story/1", and
    // i = 8 gives dialog1 + 7 with "story/8".
    for (int i = 1; i <= 8; ++i) row(static_cast<SFXID>(static_cast<int>(SFXID::dialog1) + i - 1), "story/" + std::to_string(i));
    row(SFXID::car1, "story/car1");
    row(SFXID::car2, "story/car2");
    row(SFXID::car3, "story/car3");
    row(SFXID::clean, "clean");
    row(SFXID::buildPalace, "buildPalace");
}
