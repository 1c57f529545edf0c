// The palace scene opened on a finished chain (every piece on the map), from the request to the
// first frame with every piece drawn, next to building the same number of plain picture nodes
// from the same pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "framework/core/IManagerBase.h"
#include "framework/records/RecordFields.h"
#include "framework/assets/CustomBundle.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"
#include "tests/support/TestWorld.h"
#include "framework/views/ViewMgr.h"
#include "framework/records/CacheUtils.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "game/datas/PalaceRules.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"
#include "game/ui/GameComponents.h"
#include "game/ui/palace/BuildPalace.h"

namespace {

// The built asset folder (templates and pictures) and the shipped chain, every entry done.
class PalaceWorld {
public:
    // Loads the chain from the source tree, hands it to the managers, then fills the player's
    // finished list and derives `pieces` from it. The view manager is set up on the test world's
    // own UI root, so views opened later land in the tree that the frames step.
    PalaceWorld() : _world(builtAssets()) {
        registerGameComponents();
        _ui = _world.uiRoot;
        std::ifstream in(std::string(PALACE_SOURCE_DIR) + "/content/data/House.json");
        std::stringstream ss;
        ss << in.rdbuf();
        MapTaskGameData house;
        rec::Notes notes;
        // False when the text can't be read as a house record; the opening benchmark checks it
        // before timing anything.
        ok = rec::readText(ss.str(), house, notes);
        DataMgr::Create()->setRecords(GameData{}, TextStringData{}, house);
        _save = UserSaveUtil::Create();
        _save->InitSaveLocalData();
        fw::ViewMgr::Create()->init(_ui, nullptr, nullptr, VIEWCF());
        UserData& u = *_save->GetUserData();
        for (const auto& t : house.MapTaskData) {
            TaskRunData r;
            r.id = t.id;
            r.isFinish = true;
            // A Color entry also needs a chosen style. Index 1 is the second name in `imgName`,
            // hence the size check: with two names the second is chosen, with one or none the
            // style fields keep their defaults.
            if (t.kind == palace::Color && t.imgName.size() > 1) {
                r.selectStyle = 1;
                r.selectStyleName = t.imgName[1];
            }
            u.GetData().finishTaskList.push_back(r);
        }
        u.SaveData();
        // Must come after the loop above, since the pieces are worked out from the completed list
        // it filled.
        pieces = palace::openingPieces(house.MapTaskData, u.GetTaskCompletedList());
    }
    eng::Node* ui() const { return _ui; }

    bool ok = false;
    std::vector<palace::MapPiece> pieces;

private:
    // Static because it runs in the initializer of `_world`, before the object is fully built.
    static testworld::Setup builtAssets() {
        testworld::Setup s = testworld::withViews();
        s.assets = std::string(PALACE_BUILD_DIR) + "/assets";
        return s;
    }
    testworld::TestWorld _world;
    eng::Node* _ui = nullptr;
    UserSaveUtil* _save = nullptr;
};

// Every piece of the map has its picture (the scene shows a piece once its picture is there).
bool allDrawn(BuildPalace* v, const std::vector<palace::MapPiece>& pieces) {
    // No map yet counts as not drawn, so this can be polled from the first frame on. An empty
    // `pieces` would give true at once, which is why the caller rules that out beforehand.
    eng::Node* map = v->targetMap.get();
    for (const auto& p : pieces) {
        eng::Node* n = map ? map->findChild(p.nodeName) : nullptr;
        auto* img = n ? n->getComponent<eng::Image>() : nullptr;
        if (!img || !img->sprite) return false;
    }
    return true;
}

void BM_OpenFinishedPalace(benchmark::State& state) {
    PalaceWorld world;
    if (!world.ok || world.pieces.empty()) {
        state.SkipWithError("House.json did not load");
        return;
    }
    auto* vm = fw::ViewMgr::Instance();
    int frames = 0;
    for (auto _ : state) {
        vm->OpenView(VID::BuildPalace, VID::UINone);
        BuildPalace* v = nullptr;
        frames = 0;
        // The test runs before each frame on the view found after the previous one, so at least
        // one frame is stepped. If the last picture arrives in the fifth frame, `frames` ends at
        // 5. The cap of 200 frames, about 3.3 seconds of game time, stops a scene that never
        // completes.
        for (; frames < 200 && !(v && allDrawn(v, world.pieces)); ++frames) {
            eng::Engine::frame(1.0f / 60);
            v = dynamic_cast<BuildPalace*>(vm->openView(VID::BuildPalace));
        }
        // Checked again because the loop also ends at the cap; a scene completed in the 200th
        // frame still passes.
        if (!v || !allDrawn(v, world.pieces)) {
            state.SkipWithError(v ? "a piece of the palace was not drawn" : "the palace did not open");
            break;
        }
        // Closing and the three frames after it stay out of the measured time.
        state.PauseTiming();
        v->CloseView();
        for (int i = 0; i < 3; ++i) eng::Engine::frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(world.pieces.size());
    // Holds the count from the last iteration, not an average.
    state.counters["frames"] = frames;
}
// Wall-clock time, so time spent waiting for pictures counts as well as CPU time.
BENCHMARK(BM_OpenFinishedPalace)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: as many plain picture nodes, each loading the same picture, until all are drawn.
void BM_PlainPictureNodes(benchmark::State& state) {
    PalaceWorld world;
    auto* loader = fw::ResLoader::Instance();
    for (auto _ : state) {
        eng::Node* root = eng::Node::create("plain", world.ui());
        std::vector<eng::Image*> images;
        for (const auto& p : world.pieces) {
            eng::Node* n = eng::Node::create(p.nodeName, root);
            auto* img = n->addComponent<eng::Image>();
            images.push_back(img);
            // The callback may run after the node is gone, so it holds a weak reference and does
            // nothing once the image has been destroyed.
            eng::Weak<eng::Image> ref(img);
            loader->LoadSprite(fw::CustomBundle::Furniture, "/hh_" + p.picture + ".png", [ref](const eng::SpritePtr& s) {
                if (eng::Image* i = ref.get()) {
                    i->sprite = s;
                    i->setNativeSize();
                }
            });
        }
        for (int f = 0; f < 200; ++f) {
            eng::Engine::frame(1.0f / 60);
            bool all = true;
            // One image still without a sprite keeps the frames going.
            for (auto* i : images) all = all && i->sprite;
            if (all) break;
        }
        state.PauseTiming();
        // The picture nodes all hang under `root`, so destroying it clears the whole round before
        // the next one.
        eng::Node::destroy(root);
        eng::Engine::frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(world.pieces.size());
}
BENCHMARK(BM_PlainPictureNodes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
