// The palace circle on a long record: opening it (from the request to the feed built and laid
// out) with 2,000 and 20,000 posts, and one frame of the open, still feed with 3, 19 and 200
// posts (the feed builds only the posts near the screen).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "framework/events/ObserverMgr.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/datas/ChatRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/circle/PalaceCircle.h"
#include "tests/support/GameWorld.h"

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
    explicit CircleWorld(int posts) : _world(testworld::withViews()) {
        for (const char* n : {"PalaceCircle", "circle/TalkItem", "circle/ChooseFrame", "circle/CommentLine", "circle/SelectBtn"})
            _world.copyTemplate(n);
        eng::installLayout();
        // The game's root: a canvas scaled to the design.
        _world.uiRoot->addComponent<eng::Canvas>();
        _world.uiRoot->addComponent<eng::CanvasScaler>();
        eng::World::get().fitRootCanvases();
        _save = std::get<UserSaveUtil*>(testworld::startGame(_world, benchConfig(), TextStringData{}));
        auto& list = _save->GetUserData()->GetFriendTalkList();
        for (int i = 0; i < posts; ++i) {
            FriendTalk p;
            p.RoleId = 1 + i % 3;
            p.Talk_id = 1;
            p.TalkRecord = ::TalkRecord{0, chat::kPostNotAnswered, 1709805600 - i * 60, 0, false};
            list.push_back(p);
        }
    }

private:
    testworld::TestWorld _world;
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

// One frame (updates, tweens, layout; headless, nothing drawn) of the open feed once it has
// settled: nobody touches it, so nothing on it changes.
void BM_CircleFrame(benchmark::State& state) {
    CircleWorld world(static_cast<int>(state.range(0)));
    auto* vm = fw::ViewMgr::Instance();
    vm->OpenView(VID::PalaceCircle, VID::UINone, fw::Args{});
    PalaceCircle* v = nullptr;
    for (int i = 0; i < 100 && !(v && v->rows().rowCount() > 0); ++i) {
        eng::Engine::frame(1.0f / 60);
        v = dynamic_cast<PalaceCircle*>(vm->openView(static_cast<int>(VID::PalaceCircle)));
    }
    if (!v || v->rows().rowCount() == 0) {
        state.SkipWithError("the circle did not open");
        return;
    }
    for (int i = 0; i < 120; ++i) eng::Engine::frame(1.0f / 60);
    for (auto _ : state) eng::Engine::frame(1.0f / 60);
    state.counters["posts built"] = v->rows().endBuilt() - v->rows().firstBuilt();
}
BENCHMARK(BM_CircleFrame)->Arg(3)->Arg(19)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
