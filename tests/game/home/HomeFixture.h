#pragma once
// A small home world: the UI fixture's asset folder with the real home templates and the built
// pictures they need, a fixed wall clock (UTC+8), the services the home page and the top bar
// use, a text table made in code and a fresh player record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Canvas.h"
#include "engine/core/Clock.h"
#include "framework/text/LanguageUtils.h"
#include "framework/pools/NodePoolManager.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/AudioCF.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/definitions/OnlineRewardDefinition.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/home/HomePage.h"
#include "game/ui/GameComponents.h"
#include "game/ui/home/TopLayer.h"
#include "tests/framework/ui/UiFixture.h"
#include "tests/engine/audio/TestSound.h"

namespace hometest {

namespace fs = std::filesystem;

// A short silent mono 16-bit WAV: the silent backend only needs a clip it can read.
inline std::string silentWav() {
    return testfx::makeWav(0.05, 8000);
}

class HomeFixture : public uitest::UiFixture {
protected:
    // 2024-03-07 10:00:00 UTC, 18:00 in UTC+8.
    static constexpr std::int64_t kStartMs = testworld::kStartMs;

    void SetUp() override {
        if (!fs::exists(fs::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles/Backgrounds/type1/1.png"))
            GTEST_SKIP() << "the art is not built (make palace_art palace_skeletons)";
        UiFixture::SetUp();
        _ready = true;
        clockPtr = world->clock;
        registerGameComponents();
        for (const char* t : {"HomePage", "TopLayer", "LoadingScene", "TouchLayer"}) copyTemplate(t);
        // The shipped reward table: 5, 8, 10, 15, 20 gold after 2, 5, 10, 20, 30 minutes.
        OnlineRewardDefinition::reset();
        OnlineRewardDefinition::setLoader([] {
            auto d = std::make_unique<OnlineRewardDefinition>();
            d->RewardsArray = {0, 5, 8, 10, 15, 20};
            d->TimesArray = {0, 2, 5, 10, 20, 30};
            return d;
        });
        fw::LanguageUtils::currentLan = "zh-Hans";
        copyBuilt("Backgrounds/type1/1.png");
        copyBuilt("Backgrounds/type1/10.png");
        copyBuilt("ProfilePicture/z/z1.png");
        writeAsset("Assets/Bundles/SFX/goldget.mp3", silentWav());
        uiRoot->addComponent<eng::Canvas>();
        uiRoot->addComponent<eng::CanvasScaler>()->matchWidthOrHeight = 1;
        cover = eng::Node::create("UILoading", uiRoot);
        data = DataMgr::Create();
        TextStringData texts;
        for (int i = 1; i <= 150; ++i) texts.TextString.push_back(TextString{i, "文" + std::to_string(i), ""});
        texts.TextString[4].zh = "后可领取";
        texts.TextString[5].zh = "点击领取";
        data->setRecords(GameData{}, texts, MapTaskGameData{});
        save = UserSaveUtil::Create();
        ASSERT_TRUE(save->InitSaveLocalData());
        vm = fw::ViewMgr::Create();
        vm->init(uiRoot, cover, nullptr, VIEWCF());
        fw::NodePoolManager::Create();
        sfx = fw::SFXMgr::Create();
        sfx->init(uiRoot, AudioCF());
        eng::AudioBackend::current().clearPlayed();
        HomePage::startedWithStory = nullptr;
    }
    void TearDown() override {
        if (!_ready) return;
        HomePage::startedWithStory = nullptr;
        OnlineRewardDefinition::reset();
        OnlineRewardDefinition::setLoader(nullptr);
        UiFixture::TearDown();
    }

    // A file or folder of the built asset folder, below "Assets/Bundles/".
    void copyBuilt(const std::string& path) {
        const fs::path from = fs::path(PALACE_BUILD_DIR) / "assets/Assets/Bundles" / path;
        const fs::path to = dir / "Assets/Bundles" / path;
        fs::create_directories(to.parent_path());
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    UserData& user() { return *save->GetUserData(); }
    OnlineData& onlineData() { return *save->GetOnlineData(); }
    // Opens a view and runs frames until it is open (or gives up).
    template <class V>
    V* open(VID vid, fw::Args args = {}) {
        vm->OpenView(vid, VID::UINone, std::move(args));
        for (int i = 0; i < 20; ++i) {
            frame();
            if (auto* v = dynamic_cast<V*>(vm->openView(vid))) {
                frame();  // its first frame: onFirstShown
                return v;
            }
        }
        return nullptr;
    }
    // Frames of a tenth of a second; the engine moves the wall clock with game time.
    void pass(double seconds) { frames(static_cast<int>(seconds * 10 + 0.5), 0.1f); }
    int played(const std::string& name) const {
        int n = 0;
        for (const auto& p : eng::AudioBackend::current().played()) n += p == name;
        return n;
    }

    bool _ready = false;
    eng::VirtualClock* clockPtr = nullptr;
    eng::Node* cover = nullptr;
    DataMgr* data = nullptr;
    UserSaveUtil* save = nullptr;
    fw::ViewMgr* vm = nullptr;
    fw::SFXMgr* sfx = nullptr;
};

}  // namespace hometest
