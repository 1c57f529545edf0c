/*
 * Checks when component hooks run and how activation, destruction, scene loads and engine phases
 * are ordered. Recorder components write each hook into one shared journal, and the tests compare
 * it, joined into a string, with the expected sequence. Adding a component to an active node runs
 * its created and shown hooks at once, while its first-shown hook waits for the next update.
 * Destruction and scene loads are only requested during a frame and carried out at its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Shared by all recorders, so the order of hooks across different nodes can be compared.
std::vector<std::string> journal;

// Writes every hook into the journal as "<tag>:<hook>" and can run a callback from a hook.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    // Each callback runs after its hook's own entry is written, so whatever it causes appears
    // later in the journal.
    std::function<void()> onUpdateDo, onDestroyedDo, onShownDo;
    void onCreated() override { journal.push_back(_tag + ":created"); }
    void onShown() override {
        journal.push_back(_tag + ":shown");
        if (onShownDo) onShownDo();
    }
    void onFirstShown() override { journal.push_back(_tag + ":first"); }
    void onUpdate(float) override {
        journal.push_back(_tag + ":update");
        if (onUpdateDo) onUpdateDo();
    }
    void onHidden() override { journal.push_back(_tag + ":hidden"); }
    void onDestroyed() override {
        journal.push_back(_tag + ":destroyed");
        if (onDestroyedDo) onDestroyedDo();
    }

private:
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is cleared before the journal, so entries written by leftover recorders are
        // dropped too.
        World::get().clear();
        journal.clear();
    }
    void TearDown() override { World::get().clear(); }
    // Runs component updates and then the deferred work, without engine systems or a clock step.
    static void frame() {
        World::get().updateComponents(1.0f / 60);
        World::get().endOfFrame();
    }
    static std::string joined() {
        std::string s;
        for (auto& e : journal) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndFirstShownOnlyOnce) {
    Node* n = Node::create("n");
    n->addComponent<Recorder>("a");
    frame();
    n->setActive(false);
    frame();
    n->setActive(true);
    frame();
    // The frame spent inactive adds no update, and the second shown is not followed by another
    // first.
    EXPECT_EQ(joined(), "a:created a:shown a:first a:update a:hidden a:shown a:update");
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsAncestors) {
    Node* p = Node::create("p");
    Node* c = Node::create("c", p);
    Node* g = Node::create("g", c);
    c->setActive(false);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FALSE(g->activeInHierarchy());
    p->setActive(false);
    // c is switched on again under an inactive p; its own flag alone is not enough to make g
    // active.
    c->setActive(true);
    EXPECT_FALSE(g->activeInHierarchy());
    p->setActive(true);
    EXPECT_TRUE(g->activeInHierarchy());
    // A node created under an inactive parent starts inactive in the hierarchy.
    p->setActive(false);
    Node* late = Node::create("late", p);
    EXPECT_FALSE(late->activeInHierarchy());
    // Moving it to an active parent activates it.
    late->setParent(nullptr);
    EXPECT_TRUE(late->activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentAddedWhileInactiveStartsWhenActivated) {
    Node* p = Node::create("p");
    p->setActive(false);
    Node* c = Node::create("c", p);
    auto* r = c->addComponent<Recorder>("a");
    frame();
    // The created hook does not wait for activation, but shown, first and update do.
    EXPECT_EQ(joined(), "a:created");
    EXPECT_FALSE(r->isActiveAndEnabled());
    p->setActive(true);
    frame();
    EXPECT_EQ(joined(), "a:created a:shown a:first a:update");
}

TEST_F(LifecycleTest, DisablingAComponentHidesItAndSkipsUpdates) {
    Node* n = Node::create("n");
    auto* r = n->addComponent<Recorder>("a");
    // Disabled before its first frame, the component is hidden at once and its first-shown hook is
    // put off until a frame finds it enabled.
    r->setEnabled(false);
    frame();
    r->setEnabled(true);
    frame();
    EXPECT_EQ(joined(), "a:created a:shown a:hidden a:shown a:first a:update");
}

TEST_F(LifecycleTest, HookThatDeactivatesItsOwnNodeLeavesChildrenInactive) {
    Node* p = Node::create("p");
    Node* c = Node::create("c", p);
    p->setActive(false);
    auto* r = p->addComponent<Recorder>("p");
    // The hook switches p off while p's activation is still under way; the activation must not go
    // on to switch on the child.
    r->onShownDo = [p] { p->setActive(false); };
    p->setActive(true);
    EXPECT_FALSE(p->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesExpireAtOnce) {
    Node* n = Node::create("n");
    auto* r = n->addComponent<Recorder>("a");
    Weak<Node> wn(n);
    Weak<Recorder> wr(r);
    frame();
    journal.clear();
    Node::destroy(n);
    // Weak handles turn empty at the request, although the objects live on until the end of the
    // frame.
    EXPECT_FALSE(wn);
    EXPECT_FALSE(wr);
    EXPECT_TRUE(journal.empty());  // nothing runs before the end of the frame
    EXPECT_EQ(World::get().findRoot("n"), nullptr);
    frame();
    EXPECT_EQ(joined(), "a:hidden a:destroyed");
    EXPECT_TRUE(World::get().roots().empty());
}

TEST_F(LifecycleTest, DestroyFromInsideUpdateIsSafe) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    auto* ra = a->addComponent<Recorder>("a");
    b->addComponent<Recorder>("b");
    // a destroys itself and b (which comes later in the same pass) from its update.
    ra->onUpdateDo = [a, b] {
        Node::destroy(a);
        Node::destroy(b);
    };
    // The created and shown entries were written when the components were added and are dropped
    // here.
    journal.clear();
    frame();
    // b is destroyed before its turn, so it gets neither first nor update. It was shown earlier,
    // so it is still hidden before it is destroyed.
    EXPECT_EQ(joined(), "a:first a:update a:hidden a:destroyed b:hidden b:destroyed");
    EXPECT_TRUE(World::get().roots().empty());
}

TEST_F(LifecycleTest, ParentAndChildDestroyedInTheSameFrame) {
    Node* p = Node::create("p");
    Node* c = Node::create("c", p);
    c->addComponent<Recorder>("c");
    p->addComponent<Recorder>("p");
    frame();
    journal.clear();
    Node::destroy(c);
    Node::destroy(p);
    Node::destroy(c);  // twice is harmless
    frame();
    // Each hook runs once; children before their parent.
    EXPECT_EQ(joined(), "p:hidden c:hidden c:destroyed p:destroyed");
}

TEST_F(LifecycleTest, NodesUnderADyingParent) {
    Node* p = Node::create("p");
    Node* c = Node::create("c", p);
    Node::destroy(p);
    // Destroying a child of a dying node, or creating one under it, is safe and dies with it.
    Node::destroy(c);
    Node* late = Node::create("late", p);
    Weak<Node> wl(late);
    // The new node shares its parent's pending destruction, so a weak handle to it is empty from
    // the start.
    EXPECT_FALSE(wl);
    // A child taken out of its dying parent was still asked to die.
    Node* keep = Node::create("keep");
    Node* moved = Node::create("moved", p);
    EXPECT_TRUE(moved->destroyRequested());
    // Moving the node under a living parent does not cancel the request; keep has no children
    // after the frame.
    moved->setParent(keep);
    frame();
    EXPECT_EQ(World::get().roots().size(), 1u);
    EXPECT_EQ(keep->childCount(), 0);
}

TEST_F(LifecycleTest, OnDestroyedMayDestroyMore) {
    Node* a = Node::create("a");
    Node* b = Node::create("b");
    auto* ra = a->addComponent<Recorder>("a");
    auto* rb = b->addComponent<Recorder>("b");
    ra->onDestroyedDo = [b, rb] {
        // The component and then its node are both asked to die while the end of the frame is
        // already running; its hooks must still run only once.
        b->destroyComponent(rb);  // on a live node: goes next round
        Node::destroy(b);
    };
    frame();
    journal.clear();
    Node::destroy(a);
    // A single call is enough: requests made by a hook during it are handled before it returns.
    World::get().endOfFrame();
    EXPECT_EQ(joined(), "a:hidden a:destroyed b:hidden b:destroyed");
    EXPECT_TRUE(World::get().roots().empty());
}

TEST_F(LifecycleTest, DestroyComponentKeepsTheNode) {
    Node* n = Node::create("n");
    auto* r = n->addComponent<Recorder>("a");
    frame();
    journal.clear();
    n->destroyComponent(r);
    // The lookup stops finding the component at once, while its hidden and destroyed hooks wait
    // for the end of the frame.
    EXPECT_EQ(n->getComponent<Recorder>(), nullptr);
    frame();
    EXPECT_EQ(joined(), "a:hidden a:destroyed");
    EXPECT_TRUE(n->components().empty());
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentRoots) {
    int built = 0;
    World::get().registerScene("Main", [&built] {
        ++built;
        Node::create("sceneRoot");
    });
    Node* ui = Node::create("ui");
    Node* boot = Node::create("boot");
    Node* service = Node::create("service", boot);
    // Making service persistent takes it out of boot and turns it into a root, so it survives when
    // the scene load removes boot.
    service->markPersistent();
    ui->markPersistent();
    World::get().loadScene("Main");
    EXPECT_TRUE(World::get().sceneLoadPending());
    EXPECT_EQ(built, 0);  // deferred to the end of the frame
    frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(World::get().sceneName(), "Main");
    EXPECT_EQ(World::get().findRoot("ui"), ui);
    EXPECT_EQ(World::get().findRoot("service"), service);
    EXPECT_EQ(World::get().findRoot("boot"), nullptr);
    EXPECT_NE(World::get().findRoot("sceneRoot"), nullptr);
    // An unknown scene is refused and the world stays as it is.
    World::get().loadScene("Nope");
    EXPECT_FALSE(World::get().sceneLoadPending());
}

TEST_F(LifecycleTest, EngineFrameRunsPhasesInOrder) {
    std::string order;
    // Registered in a different order from the one they run in, so the result shows that the phase
    // decides and not the registration.
    int a = Engine::addSystem(Phase::Layout, [&order] { order += "L"; });
    int b = Engine::addSystem(Phase::Input, [&order] { order += "I"; });
    int c = Engine::addSystem(Phase::Update, [&order] { order += "U"; });
    Node* n = Node::create("n");
    auto* r = n->addComponent<Recorder>("x");
    r->onUpdateDo = [&order] { order += "C"; };
    Engine::frame(1.0f / 60);
    // The systems hold a reference to the local string, so they must be removed before the test
    // returns.
    Engine::removeSystem(a);
    Engine::removeSystem(b);
    Engine::removeSystem(c);
    Engine::frame(1.0f / 60);
    // The first frame gives "ICUL": input systems, component updates, update systems, layout. The
    // second adds only "C", because the systems are gone and the component is not.
    EXPECT_EQ(order, "ICULC");
}
