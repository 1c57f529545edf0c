/*
 * Checks the life cycle of three kinds of singleton and of a data asset that is built on first
 * use. The test services count OnInit and OnTerminate in global counters, which the fixture clears
 * before each test. The tests create services directly or place them in a scene, then run frames,
 * load scenes or terminate them, and compare the counts with what Instance() returns.
 */
#include "CoreFixture.h"
#include "framework/core/AllSceneSingletonVisible.h"
#include "framework/core/SceneSingleton.h"
#include "framework/core/SingleDataAsset.h"
#include "framework/core/Singleton.h"

namespace {

struct Counters {
    int inits = 0, terms = 0;
};
// Kept outside the services, because the counts are read after the instances have been terminated.
Counters svc, scene, plain;

class TestService : public fw::AllSceneSingletonVisible<TestService> {
public:
    void OnInit() override { ++svc.inits; }
    void OnTerminate() override { ++svc.terms; }
};

class LevelService : public fw::SceneSingleton<LevelService> {
public:
    void OnInit() override { ++scene.inits; }
    void OnTerminate() override { ++scene.terms; }
};

class PlainService : public fw::Singleton<PlainService> {
public:
    void OnInit() override { ++plain.inits; }
    void OnTerminate() override { ++plain.terms; }
    // A start-up of its own under the same name must not be what Create() runs.
    void Init() override { ++ownStarts; }
    int ownStarts = 0;
};

// Brings its own createDefault, while Plain below has none and is simply default-constructed. The
// 9 differs from the member's initial 0 and so shows which way was taken.
struct Titles {
    int level = 0;
    static std::unique_ptr<Titles> createDefault() {
        auto t = std::make_unique<Titles>();
        t->level = 9;
        return t;
    }
};
struct Plain {
    int v = 1;
};

class SingletonTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Globals keep their values from one test to the next in the same process, so the exact
        // counts below depend on this.
        svc = scene = plain = {};
    }
};

TEST_F(SingletonTest, ComponentServiceCreatesItsOwnPersistentNodeOnce) {
    EXPECT_EQ(TestService::Instance(), nullptr);
    TestService* a = TestService::Create();
    // A second Create returns the existing instance and must not run OnInit again.
    TestService* b = TestService::Create();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(svc.inits, 1);
    EXPECT_TRUE(a->Initialized());
    EXPECT_EQ(a->node()->name(), "TestService");
    EXPECT_TRUE(a->node()->persistent());
    EXPECT_EQ(a->hideFlag, 0);
    EXPECT_TRUE(a->DestoryOnLoad());

    // It survives a scene load.
    eng::World::get().registerScene("Next", [] {});
    eng::World::get().loadScene("Next");
    frame(0.1f);
    EXPECT_EQ(TestService::Instance(), a);
    EXPECT_EQ(svc.inits, 1);

    TestService::Terminate();
    EXPECT_EQ(svc.terms, 1);
    EXPECT_EQ(TestService::Instance(), nullptr);
    TestService::Terminate();  // a second time does nothing
    EXPECT_EQ(svc.terms, 1);
}

TEST_F(SingletonTest, ServicePlacedInTheSceneInitsOnItsFirstFrame) {
    eng::Node* n = eng::Node::create("Placed");
    TestService* placed = n->addComponent<TestService>();
    auto* second = eng::Node::create("Other")->addComponent<TestService>();  // does not replace the first
    // Create finds the component already in the scene and does not make another. It does not
    // initialise it either: that waits for the component's first frame.
    EXPECT_EQ(TestService::Create(), placed);
    EXPECT_EQ(svc.inits, 0);
    frame(0.1f);
    EXPECT_EQ(svc.inits, 1);
    EXPECT_TRUE(placed->Initialized());
    EXPECT_FALSE(second->Initialized());
    EXPECT_EQ(TestService::Instance(), placed);
}

TEST_F(SingletonTest, FirstFrameWithoutInstanceLogsTheCheck) {
    TestService* s = TestService::Create();
    // OnInit has already run inside Create, but with the instance gone the component's first frame
    // finds none and logs the check.
    TestService::Terminate();  // before its first frame
    frame(0.1f);
    EXPECT_TRUE(eng::Log::contains("TestService (TestService)not Init, please Check"));
    EXPECT_FALSE(s->Initialized());
}

TEST_F(SingletonTest, SceneServiceGoesWithItsSceneAndTerminates) {
    LevelService* s = LevelService::Create();
    EXPECT_FALSE(s->node()->persistent());
    EXPECT_EQ(scene.inits, 1);
    eng::World::get().registerScene("Next", [] {});
    // The node is not persistent, so the load takes it away. That alone must call OnTerminate and
    // clear the instance, without a Terminate from outside.
    eng::World::get().loadScene("Next");
    frame(0.1f);
    EXPECT_EQ(scene.terms, 1);
    EXPECT_EQ(LevelService::Instance(), nullptr);
    EXPECT_NE(LevelService::Create(), nullptr);  // a new one for the new scene
    EXPECT_EQ(scene.inits, 2);
}

TEST_F(SingletonTest, PlainSingletonAndTerminateAll) {
    PlainService* p = PlainService::Create();
    EXPECT_EQ(PlainService::Create(), p);
    EXPECT_EQ(plain.inits, 1);
    EXPECT_EQ(p->ownStarts, 0);
    EXPECT_TRUE(p->Initialized());
    // Adds a component service next to the plain one, so that terminateAll has to reach both
    // kinds.
    TestService::Create();

    fw::IManagerBase::terminateAll();
    EXPECT_EQ(plain.terms, 1);
    EXPECT_EQ(svc.terms, 1);
    EXPECT_EQ(PlainService::Instance(), nullptr);
    EXPECT_EQ(TestService::Instance(), nullptr);
    PlainService::Create();
    EXPECT_EQ(plain.inits, 2);  // a restart starts from scratch
}

TEST_F(SingletonTest, DataAssetUsesLoaderThenBuiltInDefault) {
    EXPECT_EQ(fw::SingleDataAsset<Titles>::Instance()->level, 9);
    EXPECT_EQ(fw::SingleDataAsset<Titles>::Instance(), fw::SingleDataAsset<Titles>::Instance());
    EXPECT_EQ(fw::SingleDataAsset<Plain>::Instance()->v, 1);
    fw::SingleDataAsset<Titles>::setLoader([] {
        auto t = std::make_unique<Titles>();
        t->level = 3;
        return t;
    });
    // The asset built above is cached, and terminateAll drops it, so the next Instance() goes
    // through the loader and finds level 3.
    fw::IManagerBase::terminateAll();
    EXPECT_EQ(fw::SingleDataAsset<Titles>::Instance()->level, 3);
    fw::SingleDataAsset<Titles>::setLoader([] { return std::unique_ptr<Titles>(); });  // finds nothing
    // Drops this one asset only. The loader now returns null, so the next Instance() falls back to
    // createDefault and its 9.
    fw::SingleDataAsset<Titles>::reset();
    EXPECT_EQ(fw::SingleDataAsset<Titles>::Instance()->level, 9);
    // The loader is static and outlasts terminateAll and reset, so it would otherwise still be set
    // for tests that run later.
    fw::SingleDataAsset<Titles>::setLoader(nullptr);
}

}  // namespace
