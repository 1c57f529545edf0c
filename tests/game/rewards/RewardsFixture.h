#pragma once
// A small world for the reward screens: the UI fixture's asset folder with the real templates
// of the reward views, a fixed wall clock (UTC+8), the view and sound services, a text table
// made in code and a fresh player record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/widgets/BaseButton.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/AudioCF.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/GameComponents.h"
#include "tests/framework/ui/UiFixture.h"
#include "tests/support/GameWorld.h"

namespace rewardtest {

class RewardsFixture : public uitest::UiFixture {
protected:
    // 2024-03-07 10:00:00 UTC, 18:00 in the game's UTC+8.
    static constexpr std::int64_t kStartMs = testworld::kStartMs;

    void SetUp() override {
        UiFixture::SetUp();
        clockPtr = world->clock;
        eng::installLayout();
        fw::LanguageUtils::currentLan = "zh-Hans";
        TextStringData texts;
        // Each text says its id ("文14"), so a test can tell which one a label shows.
        for (int i = 1; i <= 400; ++i) texts.TextString.push_back(TextString{i, "文" + std::to_string(i), "文" + std::to_string(i)});
        std::tie(data, save, vm) = testworld::startGame(*world, GameData{}, texts);
        sfx = fw::SFXMgr::Create();
        sfx->init(uiRoot, AudioCF());
        eng::AudioBackend::current().clearPlayed();
    }
    // Opens a view and runs frames until it is open.
    template <class V>
    V* open(VID vid, fw::Args args = {}) {
        vm->OpenView(vid, VID::UINone, std::move(args));
        for (int i = 0; i < 20; ++i) {
            frame();
            if (auto* v = dynamic_cast<V*>(vm->openView(static_cast<int>(vid)))) return v;
        }
        return nullptr;
    }
    bool isOpen(VID vid) const { return vm->openView(static_cast<int>(vid)) != nullptr; }
    // Runs frames for that many seconds of game time.
    void run(float seconds) {
        const int n = static_cast<int>(seconds * 60 + 0.5f);
        frames(n);
    }
    static std::string textAt(eng::Node* n) {
        auto* t = n ? n->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no label>";
    }
    static void click(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        auto* b = n->getComponent<fw::BaseButton>();
        ASSERT_NE(b, nullptr) << n->name();
        b->click();
    }
    int analyticsCount(const std::string& name) const {
        int k = 0;
        for (const auto& e : settings->analytics()) k += e.name == name;
        return k;
    }
    const std::vector<std::string>& played() const { return eng::AudioBackend::current().played(); }
    UserData& user() { return *save->GetUserData(); }

    eng::VirtualClock* clockPtr = nullptr;
    DataMgr* data = nullptr;
    UserSaveUtil* save = nullptr;
    fw::ViewMgr* vm = nullptr;
    fw::SFXMgr* sfx = nullptr;
};

}  // namespace rewardtest
