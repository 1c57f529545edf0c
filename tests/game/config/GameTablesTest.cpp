/*
 * Checks the built-in view and sound tables, which map an id to the place of its file. Each test
 * builds its own table, so they share no state. Some loops hold a rule over all rows, while the
 * case lists pin single rows whose layer or path must not change unnoticed.
 */
#include <gtest/gtest.h>

#include "app/commands/VidNames.h"
#include "framework/assets/Appcfg.h"
#include "game/config/AudioCF.h"
#include "game/config/OrderLayer.h"
#include "game/config/VIEWCF.h"

TEST(ViewTable, HasEveryViewButTheDogGift) {
    VIEWCF table;
    // Every row of ViewRows.def but UINone and UIDogGift (46 today).
    EXPECT_EQ(table.cfg.size(), app::vidNames().size() - 2);
    // The check above compares two sizes that could shrink together; this floor catches rows lost
    // from both.
    EXPECT_GE(table.cfg.size(), 46u);
    EXPECT_EQ(table.get(VID::UIDogGift), nullptr);
    EXPECT_EQ(table.get(VID::UINone), nullptr);
    for (auto& [id, row] : table.cfg) {
        EXPECT_EQ(row.address, "Templates") << id;
        EXPECT_FALSE(row.showMult) << id;
        // A name may hold a folder: "Levels/UILevel3" gives "/Levels/UILevel3.json".
        EXPECT_EQ(row.templatePath, "/" + row.name + ".json") << id;
    }
}

TEST(ViewTable, RowsKeepTheirNamesAndLayers) {
    VIEWCF table;
    struct Case { VID id; const char* name; OrderLayer layer; };
    const Case cases[] = {
        {VID::HomePage, "HomePage", OrderLayer::Main},
        {VID::UILevel3, "Levels/UILevel3", OrderLayer::pop},
        {VID::Toast, "Toast", OrderLayer::Log},  // above the dialogs of layer touch, which asked for it
        {VID::ChatFail, "ChatFail", OrderLayer::touch},
        {VID::TouchLayer, "TouchLayer", OrderLayer::top},
        {VID::UISelectColor, "house/UISelectColor", OrderLayer::pop},
        {VID::InGameLoading, "InGameLoading", OrderLayer::tip2},
        {VID::RemoveAds, "Iaps/RemoveAds", OrderLayer::pop2},
        {VID::IapRewards, "Iaps/IapRewards", OrderLayer::pop2},
    };
    for (const auto& c : cases) {
        const fw::ViewConf* row = table.get(c.id);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->zIndex, static_cast<int>(c.layer)) << c.name;
    }
    // The address has no slash at either end, so BundlePath must end with one and templatePath
    // begin with one.
    EXPECT_EQ(fw::Appcfg::BundlePath + table.get(VID::ChatView)->address + table.get(VID::ChatView)->templatePath,
              "Assets/Bundles/Templates/ChatView.json");
}

TEST(SoundTable, HasEverySoundButZhoubian) {
    AudioCF table;
    // An exact count: adding or removing a sound means changing this number.
    EXPECT_EQ(table.cfg.size(), 33u);
    EXPECT_EQ(table.get(SFXID::zhoubian), nullptr);
    for (auto& [id, row] : table.cfg) EXPECT_EQ(row.address, "SFX") << id;
}

TEST(SoundTable, FileNamesThatDifferFromTheirIds) {
    AudioCF table;
    struct Case { SFXID id; const char* path; };
    // A folder counts as part of the path, so openDoor keeps its name but lies under story.
    // btnClick and buildPalace match their ids and stand for the plain case.
    const Case cases[] = {
        {SFXID::btnClick, "/btnClick.mp3"},   {SFXID::gold, "/goldget.mp3"},
        {SFXID::susscess, "/success.mp3"},    {SFXID::openDoor, "/story/openDoor.mp3"},
        {SFXID::dialog1, "/story/1.mp3"},     {SFXID::dialog8, "/story/8.mp3"},
        {SFXID::car3, "/story/car3.mp3"},     {SFXID::buildPalace, "/buildPalace.mp3"},
    };
    for (const auto& c : cases) {
        // get gives null for an id without a row, so this stops the test before the next line
        // reads through it.
        ASSERT_NE(table.get(c.id), nullptr) << c.path;
        EXPECT_EQ(table.get(c.id)->path, c.path);
    }
}
