#include "app/GameBoot.h"

#include <cstdio>
#include <cstdlib>

#include "app/App.h"
#include "app/ScenarioRunner.h"
#include "app/commands/ChatCommands.h"
#include "app/commands/VidNames.h"
#include "app/demo/EngineDemo.h"
#include "app/scenes/Load.h"
#include "app/scenes/Main.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "framework/base/BaseButton.h"
#include "framework/base/IManagerBase.h"
#include "framework/base/IView.h"
#include "framework/mgr/AdsManager.h"
#include "framework/mgr/ViewMgr.h"
#include "framework/utils/LanguageUtils.h"
#include "framework/utils/LoadingAnimation.h"
#include "game/ui/GameComponents.h"
#include "game/ui/home/HomePage.h"
#include "game/ui/story/StoryAnimation.h"
#include "game/mgr/DataMgr.h"

namespace app {
namespace {
using OJson = nlohmann::ordered_json;

// The four save records; `dump` and `expect-record` read them from the settings store.
const char* const kRecordKeys[] = {"UserData", "LotteryData", "OnlineData", "CaseData"};

int gFatal = 0;
size_t gSoundCursor = 0;

std::string rest(const std::string& line, size_t skipWords) {
    size_t pos = 0;
    for (size_t i = 0; i < skipWords; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

// Opens a view the way every caller does: from UINone, with integer arguments.
std::string openCommand(const std::vector<std::string>& a) {
    if (a.empty()) return "expected arguments VIDNAME [INT ...], got none";
    auto vid = vidFromName(a[0]);
    if (!vid) return "expected a view name, got \"" + a[0] + "\"";
    fw::Args args;
    for (size_t i = 1; i < a.size(); ++i) {
        try {
            size_t used = 0;
            int v = std::stoi(a[i], &used);
            if (used != a[i].size()) throw std::invalid_argument("");
            args.push(v);
        } catch (...) {
            return "expected integer arguments, got \"" + a[i] + "\"";
        }
    }
    auto* views = fw::ViewMgr::Instance();
    if (!views) return "expected the view manager, got none (the game has not booted)";
    views->OpenView(*vid, -1, args);
    return "";
}

bool viewOpen(int vid) {
    auto* views = fw::ViewMgr::Instance();
    return views && views->openView(vid) != nullptr;
}

OJson openViews() {
    OJson out = OJson::array();
    auto* views = fw::ViewMgr::Instance();
    if (!views) return out;
    for (auto& [vid, weak] : views->uistatck) {
        fw::IView* v = weak.get();
        if (!v) continue;
        auto* canvas = v->node()->getComponent<eng::Canvas>();
        OJson row = OJson::object();
        row["vid"] = vidName(vid);
        row["sortOrder"] = canvas ? canvas->sortOrder : 0;
        out.push_back(row);
    }
    return out;
}

}  // namespace

void installGameSystems() {
    // Every button click restarts the count towards the timed interstitial.
    fw::BaseButton::onAnyClick = [] {
        if (Main::Instance) Main::Instance->adCount = 0;
    };
}

namespace {
// A data file that cannot be used stops the game: headless with a line and status 2, in the
// window with a plain screen that names the file and the reason. Nothing has been saved yet.
void stopOnDataFailure(bool headless, const std::string& file, const std::string& reason) {
    gFatal = 2;
    std::fprintf(stderr, "palace: the data file %s cannot be used: %s\n", file.c_str(), reason.c_str());
    if (headless) {
        std::fflush(stderr);
        std::exit(2);
    }
    eng::Node* root = gameUiRoot();
    if (!root) return;
    for (int i = root->childCount() - 1; i >= 0; --i) root->child(i)->setActive(false);
    eng::Node* screen = eng::Node::create("DataFailure", root);
    screen->stretchToParent();
    auto* canvas = screen->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortOrder = 32000;
    screen->addComponent<eng::Image>()->color = eng::Color::fromHex(0xF5EBD7);
    eng::Node* label = eng::Node::create("Message", screen);
    label->stretchToParent();
    label->sizeDelta = {-120, -400};
    auto* t = label->addComponent<eng::Text>();
    t->text = "游戏数据无法读取，游戏已停止。\n\n文件：" + file + "\n原因：" + reason + "\n\n请重新安装游戏，或联系我们。";
    t->fontSize = 30;
    t->wrap = true;
    t->color = eng::Color::fromHex(0x2B2B2B);
    t->alignment = eng::Text::Alignment::MiddleCenter;
}
}  // namespace

void registerGameScenes(App& app) {
    const bool headless = app.options().headless;
    Load::onDataFailure = [headless](const std::string& file, const std::string& reason) {
        stopOnDataFailure(headless, file, reason);
    };
    // A restart boots again; the components stay registered from the first boot.
    static const bool registered = [] {
        registerGameComponents();
        auto& reg = eng::ComponentRegistry::get();
        reg.registerType<Load>("Load");
        reg.registerType<Main>("Main");
        EngineDemo::registerTypes();
        return true;
    }();
    (void)registered;
    fw::LoadingAnimation::isTraditional = [] { return fw::LanguageUtils::currentLan == "zh-Hant"; };
    // The home page closes the story instead of lifting the loading cover on a story launch.
    HomePage::startedWithStory = [] { return Main::Instance && Main::Instance->hasStory; };
    // The story ends (or is skipped) by starting the game in the main scene.
    StoryAnimation::startGame = [] {
        if (Main::Instance) Main::Instance->StartGame();
    };
    EngineDemo::registerScene();
    if (!app.options().ads.empty()) fw::AdsManager::usePlatformByName(app.options().ads);
    eng::World::get().registerScene(Load::kScene, [] { Load::buildScene(); });
    eng::World::get().registerScene(Main::kScene, [] { Main::buildScene(); });
}

std::string bootSceneName() { return Load::kScene; }

void shutdownGameServices() {
    fw::IManagerBase::terminateAll();
    Main::Instance = nullptr;
    gSoundCursor = 0;
}

bool gameBusy() {
    auto* views = fw::ViewMgr::Instance();
    if (views && (views->isopening || !views->watingOpen.empty())) return true;
    auto* data = DataMgr::Instance();
    return data && data->loadState() == DataMgr::LoadState::Loading;
}

eng::Node* gameUiRoot() { return eng::World::get().findRoot("UIRoot"); }

void addGameCommands(App& app, ScenarioRunner& runner) {
    runner.addDumpSection("views", [] { return openViews(); });
    runner.addDumpSection("settings", [] {
        OJson j = OJson::object();
        auto& store = eng::SettingsStore::get();
        for (const auto& k : store.keys()) {
            if (auto s = store.findString(k)) j[k] = *s;
            else if (auto i = store.findInt(k)) j[k] = *i;
            else if (auto f = store.findFloat(k)) j[k] = *f;
        }
        return j;
    });
    runner.addDumpSection("records", [] {
        OJson j = OJson::object();
        for (const char* key : kRecordKeys) {
            auto text = eng::SettingsStore::get().findString(key);
            if (!text) continue;
            OJson parsed = OJson::parse(*text, nullptr, false);
            j[key] = parsed.is_discarded() ? OJson(*text) : parsed;
        }
        return j;
    });
    runner.addDumpSection("sounds", [] { return OJson(eng::AudioBackend::current().played()); });
    runner.addDumpSection("analytics", [] {
        OJson out = OJson::array();
        for (const auto& e : eng::SettingsStore::get().analytics()) {
            OJson row = OJson::object();
            row["name"] = e.name;
            row["time"] = e.unixSeconds;
            out.push_back(row);
        }
        return out;
    });

    addChatCommands(runner);
    runner.addCommand("demo", [](auto&, auto&) -> std::string {
        eng::World::get().loadScene(EngineDemo::kScene);
        return "";
    });
    runner.addCommand("open", [](auto& a, auto&) { return openCommand(a); });
    runner.addCommand("expect-view", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments VIDNAME, got none";
        auto vid = vidFromName(a[0]);
        if (!vid) return "expected a view name, got \"" + a[0] + "\"";
        return viewOpen(*vid) ? "" : "expected view " + a[0] + " open, got closed";
    });
    runner.addCommand("expect-no-view", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments VIDNAME, got none";
        auto vid = vidFromName(a[0]);
        if (!vid) return "expected a view name, got \"" + a[0] + "\"";
        return viewOpen(*vid) ? "expected view " + a[0] + " closed, got open" : "";
    });
    runner.addCommand("expect-sound", [](auto& a, auto&) -> std::string {
        if (a.empty()) return "expected arguments NAME, got none";
        const auto& played = eng::AudioBackend::current().played();
        // A table row's file may sit in a folder ("story/1"); clips are named by their file.
        const std::string want = a[0].substr(a[0].rfind('/') == std::string::npos ? 0 : a[0].rfind('/') + 1);
        std::string seen;
        for (size_t i = gSoundCursor; i < played.size(); ++i) {
            if (played[i] == want) {
                gSoundCursor = played.size();
                return "";
            }
            seen += (seen.empty() ? "" : ", ") + played[i];
        }
        gSoundCursor = played.size();
        return "expected sound \"" + a[0] + "\" played, got " + (seen.empty() ? std::string("none") : seen);
    });
    runner.addCommand("expect-analytics", [](auto& a, auto&) -> std::string {
        if (a.size() < 2) return "expected arguments NAME COUNT, got " + std::to_string(a.size()) + " argument(s)";
        int want = 0;
        try { want = std::stoi(a[1]); } catch (...) { return "expected a count, got \"" + a[1] + "\""; }
        int got = 0;
        for (const auto& e : eng::SettingsStore::get().analytics()) got += e.name == a[0] ? 1 : 0;
        if (got == want) return "";
        return "expected analytics name \"" + a[0] + "\" reported " + a[1] + " time(s), got " + std::to_string(got);
    });
    // Changes a stored record; the game reads it at its next start (use `restart`).
    runner.addCommand("set-record", [](auto& a, const std::string& line) -> std::string {
        if (a.size() < 3) return "expected arguments KEY POINTER VALUE, got " + std::to_string(a.size()) + " argument(s)";
        auto& store = eng::SettingsStore::get();
        auto text = store.findString(a[0]);
        OJson rec = text ? OJson::parse(*text, nullptr, false) : OJson::object();
        if (rec.is_discarded()) return "expected record \"" + a[0] + "\" to be JSON, got unreadable text";
        OJson value = OJson::parse(rest(line, 2), nullptr, false);
        if (value.is_discarded()) return "expected a JSON value, got \"" + rest(line, 2) + "\"";
        try {
            rec[OJson::json_pointer(a[1])] = value;
        } catch (...) {
            return "expected a JSON pointer, got \"" + a[1] + "\"";
        }
        if (!store.setString(a[0], rec.dump())) return "expected the record stored, got a failed write";
        return "";
    });
    runner.addCommand("expect-record", [](auto& a, const std::string& line) -> std::string {
        if (a.size() < 3) return "expected arguments KEY POINTER VALUE, got " + std::to_string(a.size()) + " argument(s)";
        auto text = eng::SettingsStore::get().findString(a[0]);
        if (!text) return "expected a stored record \"" + a[0] + "\", got none";
        OJson rec = OJson::parse(*text, nullptr, false);
        if (rec.is_discarded()) return "expected record \"" + a[0] + "\" to be JSON, got unreadable text";
        OJson::json_pointer ptr;
        try {
            ptr = OJson::json_pointer(a[1]);
        } catch (...) {
            return "expected a JSON pointer, got \"" + a[1] + "\"";
        }
        if (!rec.contains(ptr)) return "expected " + a[0] + a[1] + " to exist, got no such member";
        const OJson& got = rec.at(ptr);
        const std::string wantText = rest(line, 2);
        OJson want = OJson::parse(wantText, nullptr, false);
        if (want.is_discarded()) want = wantText;  // a bare word compares as a string
        if (got == want) return "";
        return "expected " + a[0] + a[1] + " = " + want.dump() + ", got " + got.dump();
    });
    (void)app;
}

int runQuery(const Options& options) {
    auto& store = eng::SettingsStore::get();
    const std::string dir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    if (!store.open(dir)) {
        std::fprintf(stderr, "palace: cannot open the settings store in %s: %s\n", dir.c_str(), store.lastError().c_str());
        return 2;
    }
    if (options.analytics) {
        for (const auto& e : store.analytics()) std::printf("%lld\t%s\n", static_cast<long long>(e.unixSeconds), e.name.c_str());
        return 0;
    }
    auto text = store.findString(options.printRecord);
    if (!text) {
        std::fprintf(stderr, "palace: no record \"%s\" in %s\n", options.printRecord.c_str(), dir.c_str());
        return 1;
    }
    std::printf("%s\n", text->c_str());
    return 0;
}

int fatalStatus() { return gFatal; }

void gameQuit() { fw::IManagerBase::appQuitAll(); }

}  // namespace app
