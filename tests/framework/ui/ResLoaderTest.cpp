/*
 * Loads texts, sprites and templates through ResLoader from files the fixture writes, and checks
 * when the callbacks run and who keeps the result alive. Loading is asynchronous: a callback runs
 * on a later frame, so each test steps frames before it looks. A missing asset is logged, and is
 * reported to the caller only where a failure callback was given.
 */
#include <gtest/gtest.h>

#include "framework/assets/CustomBundle.h"
#include "framework/assets/ResLoader.h"
#include "engine/render/PngIo.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

class ResLoaderTest : public uitest::UiFixture {};

TEST_F(ResLoaderTest, AddressesJoinRootGroupAndPath) {
    // The path brings its own leading slash; the group name has none.
    EXPECT_EQ(fw::ResLoader::address(fw::CustomBundle::Images, "/Levels/fz/3.png"), "Assets/Bundles/Images/Levels/fz/3.png");
    EXPECT_EQ(fw::ResLoader::address(fw::CustomBundle::Templates, "/Levels/UILevel1.json"),
              "Assets/Bundles/Templates/Levels/UILevel1.json");
}

TEST_F(ResLoaderTest, TextArrivesOnALaterFrame) {
    writeAsset("Assets/Bundles/Jsons/Main.json", R"({"encrypted": "x"})");
    std::string got;
    int calls = 0;
    fw::ResLoader::Instance()->LoadRes<std::string>("Jsons", "/Main.json", [&](const std::string& t) { got = t; ++calls; });
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, R"({"encrypted": "x"})");
}

TEST_F(ResLoaderTest, MissingAssetLogsItsLineOnceAndNeverCallsBack) {
    int calls = 0;
    // A caller without a failure callback hears nothing, so it must not wait for an answer. Four
    // frames leave room for a second log line, which would fail the counts.
    fw::ResLoader::Instance()->LoadSprite("Images", "/Pictures/7.png", [&](const eng::SpritePtr&) { ++calls; });
    fw::ResLoader::Instance()->LoadRes<std::string>("Jsons", "/House.json", [&](const std::string&) { ++calls; });
    frames(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logCount("Failed to load asset at path: Assets/Bundles/Images/Pictures/7.png"), 1);
    EXPECT_EQ(logCount("Failed to load asset at path: Assets/Bundles/Jsons/House.json"), 1);
}

TEST_F(ResLoaderTest, TemplateFailureIsReportedToTheCaller) {
    std::string failed;
    // FAIL() in the success callback catches a wrong call, while the failure callback receives the
    // full address, not the path passed in.
    fw::ResLoader::Instance()->LoadTemplate("Templates", "/Nope.json", [](const auto&) { FAIL(); },
                                            [&](const std::string& a) { failed = a; });
    frames(2);
    EXPECT_EQ(failed, "Assets/Bundles/Templates/Nope.json");
}

// What a screen's code loads for itself (row templates, figures, a node's picture) belongs to
// whoever holds it: the store keeps no reference, so it goes when the holder lets go, and no
// address is left to release.
TEST_F(ResLoaderTest, OwnedLoadsLiveAsLongAsTheirHolder) {
    // 2 by 2 pixels of 4 bytes make the 16 bytes. The encoded file is copied by range, since PNG
    // data contains NUL bytes.
    const auto png = eng::PngIo::encode(eng::Pixels{2, 2, std::vector<std::uint8_t>(16, 200)});
    writeAsset("Assets/Bundles/Images/Role/1.png", std::string(png.begin(), png.end()));
    // The row names the same picture that is loaded on its own below, so the two loads can share
    // one set of pixels.
    writeAsset("Assets/Bundles/Templates/Row.json", R"({"name": "Row", "components": [{"type": "Image", "sprite": "Images/Role/1.png"}]})");
    auto* loader = fw::ResLoader::Instance();
    eng::SpritePtr sprite;
    std::shared_ptr<eng::TemplateAsset> row;
    loader->LoadOwned<eng::SpritePtr>("Images", "/Role/1.png", [&](const eng::SpritePtr& s) { sprite = s; });
    loader->LoadOwnedTemplate("Templates", "/Row.json", [&](const std::shared_ptr<eng::TemplateAsset>& t) { row = t; });
    frames(2);
    ASSERT_TRUE(sprite && row);
    EXPECT_FALSE(store->isLoaded("Assets/Bundles/Images/Role/1.png"));
    EXPECT_FALSE(store->isLoaded("Assets/Bundles/Templates/Row.json"));
    EXPECT_EQ(row->sprites.at("Images/Role/1.png")->pixels, sprite->pixels) << "one decoded picture for both while both hold it";
    // A weak pointer observes the pixels without holding them. The sprite goes first and the
    // template second, which shows that either holder alone keeps them.
    const std::weak_ptr<eng::Pixels> pixels = sprite->pixels;
    sprite.reset();
    EXPECT_FALSE(pixels.expired()) << "the template still holds it";
    row.reset();
    EXPECT_TRUE(pixels.expired()) << "given back with its last holder";
}

}  // namespace
