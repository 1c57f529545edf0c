#include <gtest/gtest.h>

#include "framework/assets/CustomBundle.h"
#include "framework/assets/ResLoader.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

class ResLoaderTest : public uitest::UiFixture {};

TEST_F(ResLoaderTest, AddressesJoinRootGroupAndPath) {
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
    fw::ResLoader::Instance()->LoadSprite("Images", "/Pictures/7.png", [&](const eng::SpritePtr&) { ++calls; });
    fw::ResLoader::Instance()->LoadRes<std::string>("Jsons", "/House.json", [&](const std::string&) { ++calls; });
    frames(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logCount("Failed to load asset at path: Assets/Bundles/Images/Pictures/7.png"), 1);
    EXPECT_EQ(logCount("Failed to load asset at path: Assets/Bundles/Jsons/House.json"), 1);
}

TEST_F(ResLoaderTest, TemplateFailureIsReportedToTheCaller) {
    std::string failed;
    fw::ResLoader::Instance()->LoadTemplate("Templates", "/Nope.json", [](const auto&) { FAIL(); },
                                            [&](const std::string& a) { failed = a; });
    frames(2);
    EXPECT_EQ(failed, "Assets/Bundles/Templates/Nope.json");
}

}  // namespace
