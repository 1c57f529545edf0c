/*
 * Checks the shared button and the node pools on a live scene driven frame by frame. The button
 * tests call click() and watch its effects: the handlers, then the static onAnyClick hook, a
 * pending sound load and a bounce of the node's scale. The pool tests take nodes from a pool by
 * name and hand them back, counting how many the factory had to make. Timed effects are reached by
 * running a fixed number of frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/assets/TemplateLoader.h"
#include "framework/widgets/BaseButton.h"
#include "framework/widgets/UiComponents.h"
#include "framework/pools/NodePoolInfo.h"
#include "framework/pools/NodePoolManager.h"
#include "framework/audio/SFXMgr.h"
#include "framework/effects/LoadingAnimation.h"
#include "framework/effects/SpriteAnimationController.h"
#include "game/config/AudioCF.h"
#include "game/ui/common/IGameGlobal.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

class WidgetsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        sfx = fw::SFXMgr::Create();
        sfx->init(uiRoot, AudioCF());
        writeAsset("Assets/Bundles/SFX/btnClick.mp3", "not a sound, but the request is what counts");
        button = eng::Node::create("Btn", uiRoot)->addComponent<fw::BaseButton>();
        resets = 0;
        fw::BaseButton::onAnyClick = [this] { ++resets; };
    }
    // These hooks and flags are static and outlive the fixture: onAnyClick captures this, so
    // leaving it set would let a later click write into a destroyed fixture.
    void TearDown() override {
        fw::BaseButton::onAnyClick = nullptr;
        IGameGlobal::isDrag = false;
        fw::LoadingAnimation::isTraditional = nullptr;
        UiFixture::TearDown();
    }
    // The log is captured by reference and the tag by value, so the test's log has to live as long
    // as the button may be clicked.
    fw::UIEventProxy handler(std::vector<std::string>& log, std::string tag) {
        return fw::Listener::fromLambda(nullptr, [&log, tag](eng::Node*) { log.push_back(tag); });
    }
    // Counts every pending load, not just the sound, so it means what its name says only when
    // nothing else is loading and before a frame lets the load finish.
    int clickSoundRequests() { return store->pendingCount(); }

    fw::SFXMgr* sfx = nullptr;
    fw::BaseButton* button = nullptr;
    int resets = 0;
};

TEST_F(WidgetsTest, ButtonClickRunsHandlersThenResetsTheAdCounter) {
    std::vector<std::string> log;
    button->_sound = true;
    button->OnClick += handler(log, "a");
    button->OnClick += fw::Listener::fromLambda(nullptr, [&](eng::Node* n) {
        EXPECT_EQ(n, button->node());
        EXPECT_EQ(resets, 0) << "the counter is reset after the handlers";
        log.push_back("b");
    });
    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(clickSoundRequests(), 1) << "btnClick was asked for";
}

TEST_F(WidgetsTest, ButtonBouncesUnlessTurnedOff) {
    button->click();
    // The scale is due at 1.05 after these 6 frames; 8 more make 14/60, about 0.23 s, by when it
    // has to be back at 1.
    frames(6, 1.0f / 60);  // 0.1 s
    EXPECT_NEAR(button->node()->localScale.x, 1.05f, 0.01f);
    frames(8, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->node()->localScale.x, 1.0f);

    button->setAni(false);
    button->click();
    // 3 frames fall inside the time a bounce would take, so a scale of 1 shows that none started.
    frames(3);
    EXPECT_FLOAT_EQ(button->node()->localScale.x, 1.0f);
}

TEST_F(WidgetsTest, ClickWhileDraggingIsIgnored) {
    std::vector<std::string> log;
    button->_sound = true;
    button->OnClick += handler(log, "a");
    IGameGlobal::isDrag = true;
    button->click();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(clickSoundRequests(), 0);
    frames(3);
    EXPECT_FLOAT_EQ(button->node()->localScale.x, 1.0f);
}

TEST_F(WidgetsTest, AddEventReplacesOnlyItsOwnHandler) {
    std::vector<std::string> log;
    button->OnClick += handler(log, "kept");
    // AddEvent() has one slot per button: "second" takes the place of "first", while the handler
    // added with += stays.
    button->AddEvent(handler(log, "first"));
    button->AddEvent(handler(log, "second"));
    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "second"}));
}

TEST_F(WidgetsTest, ButtonCatchesClickEnterAndExit) {
    using C = eng::Component;
    EXPECT_TRUE(button->catchesPointer());
    EXPECT_EQ(button->pointerMask(), unsigned(C::PClick | C::PEnter | C::PExit));
    std::vector<std::string> log;
    button->OnMouseEnter += handler(log, "enter");
    button->OnMouseExit += handler(log, "exit");
    eng::PointerEvent e;
    button->onPointerEnter(e);
    button->onPointerExit(e);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WidgetsTest, DestroyedButtonStopsBouncing) {
    button->click();
    frames(2);
    eng::Node::destroy(button->node());
    frame();
    EXPECT_EQ(eng::TweenManager::get().activeCount(), 0);
}

TEST_F(WidgetsTest, TemplatesSetTheButtonsSwitches) {
    fw::registerUiComponents();
    eng::TemplateAsset t;
    t.address = "Assets/Bundles/Templates/Probe.json";
    t.json = eng::Json::parse(R"({"name": "B", "components": [{"type": "BaseButton", "_sound": true, "_ani": false}]})");
    eng::Node* n = eng::TemplateLoader::instantiate(t, uiRoot);
    auto* b = n->getComponent<fw::BaseButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->_sound);
    EXPECT_FALSE(b->_ani);
}

class PoolTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        pools = fw::NodePoolManager::Create();
        pool = pools->CreatNodePool(fw::NodePoolName::Gold);
        // The template is a function here, not an asset; made counts how often the pool has to
        // build a node instead of reusing one.
        pool->setTemplate([this](eng::Node* parent) {
            ++made;
            return eng::Node::create("coin", parent);
        });
    }
    fw::NodePoolManager* pools = nullptr;
    fw::BaseNodePool* pool = nullptr;
    int made = 0;
};

TEST_F(PoolTest, KeepsElevenIdleNodesAndDestroysTheTwelfth) {
    std::vector<eng::Node*> out;
    for (int i = 0; i < 12; ++i) out.push_back(pools->GetNode("Gold", {10, 20}));
    EXPECT_EQ(made, 12);
    EXPECT_TRUE(out[0]->activeSelf());
    EXPECT_EQ(out[0]->worldPosition(), (eng::Vec2{10, 20}));
    EXPECT_EQ(out[0]->getComponent<fw::NodePoolInfo>()->poolName, "Gold");
    // Nodes go back in the order they came out, so out[0] to out[10] fill the 11 idle places and
    // out[11] is the one destroyed.
    for (auto* n : out) pools->RemoveNode("Gold", n);
    EXPECT_EQ(pool->idleCount(), 11);
    EXPECT_TRUE(out[11]->destroyRequested());
    EXPECT_FALSE(out[0]->activeSelf());
    pools->RemoveNode("Gold", out[0]);
    EXPECT_EQ(pool->idleCount(), 11) << "an idle node is not queued twice";
    EXPECT_EQ(pools->GetNode("Gold", {0, 0}), out[0]) << "oldest idle first";
    EXPECT_EQ(made, 12);
}

TEST_F(PoolTest, UnknownPoolsAndNegativeLifetimesGiveNothing) {
    EXPECT_EQ(pools->GetNode("Nope", {0, 0}), nullptr);
    // A negative lifetime is turned down before the factory runs, which is why made stays at 0.
    EXPECT_EQ(pools->GetNode("Gold", {0, 0}, -1), nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pools->CreatNodePool("Gold"), pool);
    EXPECT_EQ(pool->m_trans->parent()->name(), "NodePoolManager");
}

TEST_F(PoolTest, NodeWithALifetimeReturnsByItself) {
    eng::Node* n = pools->GetNode("Gold", {0, 0}, 0.5f);
    // This stops short of the 0.5 s lifetime; the 10 frames below bring the total to 30 x 0.02 s =
    // 0.6 s, past it.
    frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(n->activeSelf());
    frames(10, 0.02f);
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(pool->idleCount(), 1);
}


}  // namespace
