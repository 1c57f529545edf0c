// Opening the palace circle on a long record: from the request to the feed built and laid out,
// with 2,000 and 20,000 posts (the feed builds only the posts near the screen).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Canvas.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Layout.h"
#include "framework/assets/ResLoader.h"
#include "framework/core/IManagerBase.h"
#include "framework/events/ObserverMgr.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/records/CacheUtils.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/GameComponents.h"
#include "game/ui/circle/PalaceCircle.h"

namespace {

// Three characters, each with one talk whose post has a picture-less text and three answers.
GameData benchConfig() {
    GameData g;
    for (int id = 1; id <= 3; ++id) {
        RoleCfgData r;
        r.id = std::to_string(id);
        r.name = "角色" + r.id;
        r.res_id = r.id;
        TalkContent t;
        t.talk_id = 1;
        FriendTalkList post;
        post.id = id;
        post.talk = "今日御花园的牡丹开得正好，妹妹可曾去看过？";
        post.give_content = "春桃、宋姑姑";
        post.comment_list = {"春桃：好看。"};
        post.choose_list = {ChooseList{"甲", 0, 0}, ChooseList{"乙", 0, 0}, ChooseList{"丙", 0, 0}};
        t.friend_talk_list = {post};
        r.role_talk_list.push_back(t);
        g.RoleCfgData.push_back(r);
    }
    return g;
}

class CircleWorld {
public:
    explicit CircleWorld(int posts) {
        std::random_device rd;
        _dir = std::filesystem::temp_directory_path() / ("palace-circle-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(_dir);
        eng::World::get().clear();
        eng::Time::reset();
        eng::Clock::install(std::make_unique<eng::VirtualClock>(1709805600000LL, 8 * 60));
        _assets = std::make_unique<eng::AssetStore>(_dir.string());
        _assets->install();
        _assets->setWaitEachFrame(true);
        fw::ResLoader::setStore(_assets.get());
        for (const char* n : {"PalaceCircle", "circle/TalkItem", "circle/ChooseFrame", "circle/CommentLine", "circle/SelectBtn"})
            copyTemplate(n);
        _settings.open((_dir / "data").string());
        fw::CacheUtils::setStore(&_settings);
        eng::TweenManager::install();
        eng::installLayout();
        fw::ObserverMgr::Create();
        fw::JobScheduler::Create();
        fw::ResLoader::Create();
        registerGameComponents();
        _ui = eng::Node::create("UIRoot");
        _ui->markPersistent();
        _ui->addComponent<eng::Canvas>();
        _ui->addComponent<eng::CanvasScaler>();
        eng::World::get().fitRootCanvases();
        DataMgr::Create()->setRecords(benchConfig(), TextStringData{}, MapTaskGameData{});
        _save = UserSaveUtil::Create();
        _save->InitSaveLocalData();
        fw::ViewMgr::Create()->init(_ui, nullptr, nullptr, VIEWCF());
        auto& list = _save->GetUserData()->GetFriendTalkList();
        for (int i = 0; i < posts; ++i) {
            FriendTalk p;
            p.RoleId = 1 + i % 3;
            p.Talk_id = 1;
            p.TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 1709805600 - i * 60, 0, false};
            list.push_back(p);
        }
    }
    ~CircleWorld() {
        fw::IManagerBase::terminateAll();
        eng::TweenManager::get().clear();
        eng::World::get().clear();
        fw::CacheUtils::setStore(nullptr);
        _settings.close();
        fw::ResLoader::setStore(nullptr);
        _assets.reset();
        eng::Clock::install(std::make_unique<eng::SystemClock>());
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    void copyTemplate(const std::string& name) {
        std::ifstream in(std::string(PALACE_SOURCE_DIR) + "/content/templates/" + name + ".json");
        std::stringstream ss;
        ss << in.rdbuf();
        const auto file = _dir / ("Assets/Bundles/Templates/" + name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << ss.str();
    }
    std::filesystem::path _dir;
    std::unique_ptr<eng::AssetStore> _assets;
    eng::SettingsStore _settings;
    eng::Node* _ui = nullptr;
    UserSaveUtil* _save = nullptr;
};

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_OpenCircle(benchmark::State& state) {
    CircleWorld world(static_cast<int>(state.range(0)));
    auto* vm = fw::ViewMgr::Instance();
    int built = 0;
    for (auto _ : state) {
        vm->OpenView(VID::PalaceCircle, VID::UINone, fw::Args{});
        PalaceCircle* v = nullptr;
        for (int i = 0; i < 100 && !(v && v->rows().rowCount() > 0); ++i) {
            eng::Engine::frame(1.0f / 60);
            v = dynamic_cast<PalaceCircle*>(vm->openView(static_cast<int>(VID::PalaceCircle)));
        }
        eng::Engine::frame(1.0f / 60);  // laid out
        if (!v || v->rows().rowCount() == 0) {
            state.SkipWithError("the circle did not open");
            break;
        }
        built = v->rows().endBuilt() - v->rows().firstBuilt();
        state.PauseTiming();
        v->CloseView();
        eng::Engine::frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["posts built"] = built;
    state.counters["resident MiB"] = residentMiB();
}
BENCHMARK(BM_OpenCircle)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
