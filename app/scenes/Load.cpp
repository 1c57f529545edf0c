/*
 * Sets up the start-up scene and carries the game from there into Main. buildScene hands its nodes
 * to a new Load component as plain pointers; onCreated makes the managers, and onFirstShown
 * reaches them through Instance(), so each has to exist by then. The root, the input node and the
 * cover are looked up by name before being made, so a second build reuses those it finds.
 */
#include "app/scenes/Load.h"

#include "app/scenes/Main.h"

#include "app/BuiltInTexts.h"

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/jobs/JobScheduler.h"
#include "framework/pools/NodePoolManager.h"
#include "framework/events/ObserverMgr.h"
#include "framework/assets/ResLoader.h"
#include "framework/audio/SFXMgr.h"
#include "framework/views/ViewMgr.h"
#include "framework/ads/AdsUtils.h"
#include "framework/analytics/FBUtils.h"
#include "framework/text/LanguageUtils.h"
#include "framework/jobs/LifeCallbackEX.h"
#include "framework/effects/LoadingAnimation.h"
#include "game/config/AudioCF.h"
#include "game/config/VIEWCF.h"
#include "game/mgr/DataMgr.h"
#include "game/mgr/UserSaveUtil.h"

void Load::buildScene() {
    eng::World& world = eng::World::get();
    eng::Node* root = world.findRoot("UIRoot");
    if (!root) {
        root = eng::Node::create("UIRoot");
        root->addComponent<eng::Canvas>();
        auto* scaler = root->addComponent<eng::CanvasScaler>();
        // Scaling follows the height alone, so the visible width varies: with 1334 units filling
        // the height, a 1080 x 2400 screen shows about 600 of the 750 across.
        scaler->referenceResolution = {750, 1334};
        scaler->matchWidthOrHeight = 1;  // portrait: the full height always shows
    }
    eng::Node* events = world.findRoot("EventSystem");
    if (!events) events = eng::Node::create("EventSystem");

    // The loading cover: paper, the game's name and an animated "loading" line.
    eng::Node* cover = root->findChild("UILoading");
    // A cover that is already there is used as it stands; its text and animation are not built
    // again.
    if (!cover) {
        cover = eng::Node::create("UILoading", root);
        cover->stretchToParent();
        cover->addComponent<eng::Canvas>()->overrideSorting = true;
        cover->getComponent<eng::Canvas>()->sortOrder = 1000;
        auto* bg = cover->addComponent<eng::Image>();
        bg->color = eng::Color::fromHex(0x7A1220);
        eng::Node* title = eng::Node::create("Title", cover);
        title->sizeDelta = {700, 120};
        title->anchoredPosition = {0, 120};
        auto* t = title->addComponent<eng::Text>();
        t->text = app::kGameName.shown();  // before the text table is read
        t->font = "kai";
        t->fontSize = 88;
        t->color = eng::Color::fromHex(0xF3D98B);
        t->alignment = eng::Text::Alignment::MiddleCenter;
        eng::Node* loading = eng::Node::create("Loading", cover);
        loading->sizeDelta = {500, 60};
        loading->anchoredPosition = {0, -200};
        auto* lt = loading->addComponent<eng::Text>();
        lt->fontSize = 32;
        lt->color = eng::Color::fromHex(0xFFFDF7);
        lt->alignment = eng::Text::Alignment::MiddleCenter;
        auto* anim = loading->addComponent<fw::LoadingAnimation>();
        anim->loadingText = lt;
    }

    eng::Node* boot = eng::Node::create("Load");
    auto* load = boot->addComponent<Load>();
    // onFirstShown dereferences these three without a check, so they have to be set before the
    // first frame; onCreated uses none of them.
    load->uiRoot = root;
    load->eventSystem = events;
    load->UILoading = cover;
}

void Load::onCreated() {
    fw::LanguageUtils::init();
    fw::ViewMgr::Create();
    fw::SFXMgr::Create();
    fw::ResLoader::Create();
    fw::ObserverMgr::Create();
    DataMgr::Create();
    // Set before onFirstShown starts LoadJsons, so that a failure in the very first file already
    // reaches the handler.
    if (onDataFailure) DataMgr::Instance()->setFailHandler(onDataFailure);
    UserSaveUtil::Create();
    fw::JobScheduler::Create();
    fw::NodePoolManager::Create();
    fw::AdsManager::Create();
    fw::AdsUtils::Create();
    eng::Time::targetFrameRate = 120;
}

void Load::onFirstShown() {
    fw::AdsManager::Instance()->Init();
    // Both roots have to outlast the change to Main that ends the task; the cover is a child of
    // uiRoot and stays with it.
    uiRoot->markPersistent();
    eventSystem->markPersistent();
    fw::ViewMgr::Instance()->init(uiRoot, UILoading, uiCamera, VIEWCF());
    fw::FBUtils::LotEvent("dau", true);
    fw::FBUtils::LotEvent("Loading", true);
    UILoading->setSiblingIndex(100000);
    fw::SFXMgr::Instance()->init(uiRoot, AudioCF());

    auto task = std::make_shared<fw::LifeCallbackEX>("Loading");
    // Each step is given a `done` to call when it has finished; this one passes it on to LoadJsons
    // instead of calling it itself.
    task->addAction([](std::function<void()> done) { DataMgr::Instance()->LoadJsons(done); });
    task->addAction([](std::function<void()> done) { done(); });
    // The save data is set up before Main loads, because Main reads the user record as soon as it
    // is first shown.
    task->addAction([](std::function<void()> done) {
        UserSaveUtil::Instance()->InitSaveLocalData();
        done();
        eng::World::get().loadScene(Main::kScene);
        fw::FBUtils::LotEvent("main", true);
    });
    task->asynRun(true);
    _task = task;
}
