#pragma once
// The chat world of the chat tests plus the messenger: its views registered and templates
// copied, a text table where every text N reads "文N" (Traditional "文N繁"), a silent sound
// manager with the clips the messenger plays, the ads facade on the desktop platform (a
// rewarded video succeeds at once) and helpers to open a view and wait for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/ads/NativeBridge.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/SFXMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/text/LanguageUtils.h"
#include "game/config/AudioCF.h"
#include "game/config/LanguageType.h"
#include "tests/game/chat/ChatFixture.h"
#include "tests/engine/audio/TestSound.h"

namespace msgtest {

// Records the texts it is opened with (stands in for the toast and every view not under test).
class ViewProbe : public fw::IView {
public:
    void Init(const fw::Args& list) override { opened.push_back({uid, list}); }
    // Asked for again while open (a second toast): [3] holds the request's arguments.
    void RefreshView(const fw::Args& list) override {
        const fw::Args* args = list.getObject<fw::Args>(3);
        opened.push_back({uid, args ? *args : fw::Args{}});
    }
    struct Open {
        int uid;
        fw::Args args;
    };
    static inline std::vector<Open> opened;
};

inline std::string silentWav() {
    return testfx::makeWav(0.05, 8000);
}

class MessengerFixture : public chattest::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        fw::LanguageUtils::currentLan = LanguageType::Simplified_Chinese;
        ViewProbe::opened.clear();
        // The registry takes a name once per process; every test of the run shares it.
        static const bool registered = (eng::ComponentRegistry::get().registerType<ViewProbe>("ViewProbe"), true);
        (void)registered;
        for (const char* t : {"MainMenu", "messenger/MessageRow", "messenger/ContactRow", "messenger/GroupSeparator",
                              "messenger/CollectionRow"})
            copyTemplate(t);
        // Views the messenger opens but does not own are probes.
        for (const char* t : {"ChatAgain", "ChatFail", "Rewards", "UIRoleInfo", "LevelUpAni", "PromotionCard"}) copyTemplate(t);
        for (const char* t : {"Toast", "InGameLoading", "LoadingScene", "Lottery", "PalaceCircle"})
            writeAsset(std::string("Assets/Bundles/Templates/") + t + ".json",
                       std::string(R"({"name": ")") + t + R"(", "components": [{"type": "ViewProbe"}]})");
        TextStringData texts;
        for (int i = 1; i <= 340; ++i)  // past the last id the screens name
            texts.TextString.push_back(TextString{i, "文" + std::to_string(i), "文" + std::to_string(i) + "繁"});
        data->setRecords(config(), texts, MapTaskGameData{});
        for (const char* clip : {"message", "bgMain", "success", "typeWriter", "btnClick"})
            writeAsset(std::string("Assets/Bundles/SFX/") + clip + ".mp3", silentWav());
        sfx = fw::SFXMgr::Create();
        sfx->init(uiRoot, AudioCF());
        fw::NativeBridge::clearAnswers();
        fw::AdsManager::usePlatform(nullptr);
        fw::AdsManager::Create()->Init();
        fw::AdsUtils::Create();
        eng::AudioBackend::current().clearPlayed();
    }
    void TearDown() override {
        fw::AdsManager::usePlatform(nullptr);
        fw::NativeBridge::clearAnswers();
        fw::LanguageUtils::currentLan = LanguageType::Traditional_Chinese;
        ChatFixture::TearDown();
    }

    template <class V>
    V* open(VID vid, fw::Args args = {}, int frameCount = 6) {
        vm->OpenView(vid, VID::UINone, std::move(args));
        frames(frameCount);
        return dynamic_cast<V*>(vm->openView(static_cast<int>(vid)));
    }
    static std::string text(eng::Node* n, const char* path = ".") {
        eng::Node* t = n ? (std::string(path) == "." ? n : n->find(path)) : nullptr;
        auto* l = t ? t->getComponent<eng::Text>() : nullptr;
        return l ? l->text : "<none>";
    }
    static bool active(eng::Node* n, const char* path) {
        eng::Node* t = n ? n->find(path) : nullptr;
        return t && t->activeSelf();
    }
    int analytics(const std::string& name) {
        int n = 0;
        for (auto& e : settings->analytics()) n += e.name == name;
        return n;
    }
    int played(const std::string& clip) {
        int n = 0;
        for (auto& p : eng::AudioBackend::current().played()) n += p == clip;
        return n;
    }
    int probesOpened(VID vid) {
        int n = 0;
        for (auto& o : ViewProbe::opened) n += o.uid == static_cast<int>(vid);
        return n;
    }
    std::string lastToast() {
        for (auto it = ViewProbe::opened.rbegin(); it != ViewProbe::opened.rend(); ++it)
            if (it->uid == static_cast<int>(VID::Toast)) return it->args.getString(0);
        return "<none>";
    }
    // A role met at `updateTime` in `state`, its talk delivered up to line `index`.
    RoleData* meet(int role, int talk, std::int64_t updateTime, int state, int index = 0) {
        if (!user().GetCharaById(role)) user().CreateRoleById(role, talk);
        deliverUpTo(role, talk, index);
        RoleData* r = user().GetCharaById(role);
        r->UpdateTime = updateTime;
        r->State = state;
        return r;
    }

    fw::SFXMgr* sfx = nullptr;
};

}  // namespace msgtest
