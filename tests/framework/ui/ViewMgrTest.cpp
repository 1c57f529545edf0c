/*
 * Drives the view manager through opening, refreshing, closing and caching views, using JSON
 * templates written into a temporary asset folder. An open is a request: the template arrives on a
 * later frame, then the manager builds the node under the UI root, passes the arguments to Init
 * and announces the view as an event. A probe view records the calls it gets, and listeners record
 * the events. Loads and node destruction need frames, so moving an expectation across a frame()
 * changes what it checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "framework/views/IView.h"
#include "framework/views/ViewEvents.h"
#include "framework/views/ViewMgr.h"
#include "game/config/VID.h"
#include "game/config/VIEWCF.h"
#include "tests/framework/ui/UiFixture.h"

namespace {

struct Ping {
    static constexpr const char* eventName = "PING";
};

// A view that records what the manager asked of it.
class ProbeView : public fw::IView {
public:
    void Init(const fw::Args& list) override { inits.push_back(list); }
    void RefreshView(const fw::Args& list) override { refreshes.push_back(list); }
    void BeforeClose() override { ++beforeCloses; }
    std::vector<fw::Args> inits, refreshes;
    int beforeCloses = 0;
};

// The order of the children matters: tests reach bg as child(0) and panel as child(1). The type
// has to equal the name under which SetUp registers the probe, or the root would get no ProbeView.
std::string viewTemplate(const std::string& name, const std::string& popAni, bool autoCache = false) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "ViewMgrProbe", "popAni": ")" + popAni +
           R"(", "autoCache": )" + (autoCache ? "true" : "false") +
           R"(}], "children": [{"name": "bg"}, {"name": "panel", "pos": [0, 0]}]})";
}

class ViewMgrTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The registry takes a name once per process; every test of the run shares it.
        static const bool registered = (eng::ComponentRegistry::get().registerType<ProbeView>("ViewMgrProbe"), true);
        (void)registered;
        vm = fw::ViewMgr::Create();
        vm->init(uiRoot, nullptr, nullptr, VIEWCF());
        for (const char* n : {"ChatView", "MainMenu", "SignIn", "UIRoleInfo", "BuildPalace"}) addView(n, "NONE");
        addView("Toast", "NONE");
        opened = &listen<fw::ViewOpened>();
        closed = &listen<fw::ViewClosed>();
    }
    void addView(const std::string& name, const std::string& popAni, bool autoCache = false) {
        writeAsset("Assets/Bundles/Templates/" + name + ".json", viewTemplate(name, popAni, autoCache));
    }
    // openView() serves as a lookup here: it gives null while a view is loading and again once it
    // is closed, and the cast passes that null on.
    ProbeView* view(VID id) { return dynamic_cast<ProbeView*>(vm->openView(id)); }
    int order(VID id) {
        auto* v = vm->openView(id);
        return v ? v->node()->getComponent<eng::Canvas>()->sortOrder : -999;
    }
    // Opens and waits for the template.
    void open(VID id, fw::Args list = {}) {
        vm->OpenView(id, VID::UINone, std::move(list));
        frames(2);
    }

    fw::ViewMgr* vm = nullptr;
    std::vector<fw::ViewOpened>* opened = nullptr;
    std::vector<fw::ViewClosed>* closed = nullptr;
};

TEST_F(ViewMgrTest, OpensFromTemplateWithItsArgumentsAndAnnouncesIt) {
    vm->OpenView(VID::ChatView, VID::HomePage, fw::Args{7, "hello"});
    EXPECT_TRUE(vm->isopening);
    EXPECT_EQ(view(VID::ChatView), nullptr) << "templates arrive on a later frame";
    frames(2);
    ProbeView* v = view(VID::ChatView);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(vm->isopening);
    EXPECT_EQ(v->uid, static_cast<int>(VID::ChatView));
    EXPECT_EQ(v->fromId, static_cast<int>(VID::HomePage));
    ASSERT_EQ(v->inits.size(), 1u);
    EXPECT_EQ(v->inits[0].getInt(0), 7);
    EXPECT_EQ(v->inits[0].getString(1), "hello");
    EXPECT_EQ(v->node()->parent(), uiRoot);
    EXPECT_TRUE(v->node()->activeSelf());
    EXPECT_TRUE(v->node()->getComponent<eng::Canvas>()->overrideSorting);
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ((*opened)[0].uid, static_cast<int>(VID::ChatView));
}

// orderMap[60] holds the last order handed out in the layer that starts at 60. Three opens give
// 60, 61 and 62; closing SignIn takes the top back to 61, so UIRoleInfo gets 62 again. Toast
// counts from 130 in its own layer.
TEST_F(ViewMgrTest, SortOrdersClimbPerLayerAndComeBackOnClose) {
    open(VID::ChatView);
    open(VID::MainMenu);
    open(VID::SignIn);
    EXPECT_EQ(order(VID::ChatView), 60);
    EXPECT_EQ(order(VID::MainMenu), 61);
    EXPECT_EQ(order(VID::SignIn), 62);
    vm->CloseViewById(VID::SignIn);
    open(VID::UIRoleInfo);
    EXPECT_EQ(order(VID::UIRoleInfo), 62);
    open(VID::Toast);
    EXPECT_EQ(order(VID::Toast), 130) << "layers count separately";

    for (VID id : {VID::ChatView, VID::MainMenu, VID::UIRoleInfo}) vm->CloseViewById(id);
    frame();
    // An empty layer stands one below its first order: 62 less three closes is 59, and the next
    // open takes 59 + 1 = 60.
    EXPECT_EQ(vm->orderMap[60], 59);
    open(VID::SignIn);
    EXPECT_EQ(order(VID::SignIn), 60);
}

// Loads run one at a time. The second request sits in watingOpen with its opener and arguments and
// is taken up when the first view opens; hence one frame per view, and events in request order.
TEST_F(ViewMgrTest, SecondOpenInTheSameFrameWaitsForTheFirst) {
    vm->OpenView(VID::ChatView, VID::UINone);
    vm->OpenView(VID::MainMenu, VID::ChatView, fw::Args{3});
    EXPECT_EQ(vm->watingOpen.size(), 1u);
    frame();
    ASSERT_NE(view(VID::ChatView), nullptr);
    EXPECT_EQ(view(VID::MainMenu), nullptr) << "its load starts only once the first has opened";
    EXPECT_TRUE(vm->isopening);
    // The queue is already empty while isopening is still true, because the entry leaves it when
    // its load starts, not when its view opens.
    EXPECT_TRUE(vm->watingOpen.empty());
    frame();
    ASSERT_NE(view(VID::MainMenu), nullptr);
    EXPECT_EQ(view(VID::MainMenu)->fromId, static_cast<int>(VID::ChatView));
    EXPECT_EQ(view(VID::MainMenu)->inits[0].getInt(0), 3);
    ASSERT_EQ(opened->size(), 2u);
    EXPECT_EQ((*opened)[0].uid, static_cast<int>(VID::ChatView));
    EXPECT_EQ((*opened)[1].uid, static_cast<int>(VID::MainMenu));
}

TEST_F(ViewMgrTest, OpeningAnOpenToastRefreshesIt) {
    vm->ShowToast(fw::Args{"first"});
    frames(2);
    ProbeView* toast = view(VID::Toast);
    ASSERT_NE(toast, nullptr);
    int called = 0;
    vm->OpenView(VID::Toast, VID::UINone, [&] { ++called; }, fw::Args{"second"});
    EXPECT_FALSE(vm->isopening);
    ASSERT_EQ(toast->refreshes.size(), 1u);
    // The refresh list has four slots: the view's id, the opener's id (UINone reads as -1), the
    // callback, and the caller's own list nested as an object. The text "second" is thus one level
    // down, at slot 0 of slot 3.
    const fw::Args& r = toast->refreshes[0];
    EXPECT_EQ(r.getInt(0), static_cast<int>(VID::Toast));
    EXPECT_EQ(r.getInt(1), -1);
    ASSERT_TRUE(r.getCallback(2));
    EXPECT_EQ(called, 0) << "the manager only carries the callback";
    r.getCallback(2)();
    EXPECT_EQ(called, 1);
    const fw::Args* inner = r.getObject<fw::Args>(3);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getString(0), "second");
    EXPECT_EQ(toast->inits.size(), 1u);
    EXPECT_EQ(opened->size(), 1u) << "a refresh is not an open";
    EXPECT_EQ(order(VID::Toast), 130);
    int toasts = 0;
    for (int i = 0; i < uiRoot->childCount(); ++i) toasts += uiRoot->child(i)->name() == "Toast";
    EXPECT_EQ(toasts, 1);
}

TEST_F(ViewMgrTest, CloseAnimationsDecideWhenCloseUiIsSent) {
    // One view per case: a loaded template stays loaded, so a rewritten file would not be read.
    struct Case { VID id; const char* name; const char* popAni; bool sameFrame; };
    for (const Case c : {Case{VID::ChatView, "ChatView", "NONE", true}, Case{VID::MainMenu, "MainMenu", "POP_UP", false},
                         Case{VID::SignIn, "SignIn", "SLICE_UP", false}}) {
        SCOPED_TRACE(c.popAni);
        addView(c.name, c.popAni);
        open(c.id);
        frames(30);  // let the pop-in finish
        ProbeView* v = view(c.id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->node()->child(1)->localScale, (eng::Vec3{1, 1, 1}));
        EXPECT_EQ(v->node()->child(0)->anchoredPosition, (eng::Vec2{0, 0}));
        closed->clear();
        v->CloseView(fw::Args{5});
        EXPECT_EQ(v->beforeCloses, 1);
        EXPECT_EQ(view(c.id), nullptr);
        if (c.sameFrame) {
            ASSERT_EQ(closed->size(), 1u);
        } else {
            EXPECT_TRUE(closed->empty());
            // Brackets the delay of an animated close: 3 x 0.02 s gives 0.06 s with no event yet,
            // and 4 more frames give 0.14 s, by which time it has to be there. An animation length
            // outside these bounds breaks the test.
            frames(3, 0.02f);  // 0.06 s
            EXPECT_TRUE(closed->empty());
            frames(4, 0.02f);  // 0.14 s
            ASSERT_EQ(closed->size(), 1u);
        }
        EXPECT_EQ((*closed)[0].uid, static_cast<int>(c.id));
        EXPECT_EQ((*closed)[0].list.getInt(0), 5) << "the closer's own list goes with it";
        frame();
        EXPECT_EQ(uiRoot->findChild(c.name), nullptr) << "destroyed";
    }
}

TEST_F(ViewMgrTest, PopUpGrowsThePanelPastOnePointOne) {
    addView("MainMenu", "POP_UP");
    open(VID::MainMenu);
    eng::Node* panel = view(VID::MainMenu)->node()->child(1);
    float peak = 0;
    // 30 steps of 0.01 s cover 0.3 s, long enough for the panel to settle at 1. The step is small
    // because the peak is sampled once a frame: coarse frames could pass over the top and read too
    // low.
    for (int i = 0; i < 30; ++i) {
        frame(0.01f);
        peak = std::max(peak, panel->localScale.x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.02f);
    EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
}

// v stays readable after the closes because no frame runs before the last check, so the node has
// not yet been destroyed. The three calls cover both ways in, by pointer and by id.
TEST_F(ViewMgrTest, ClosingTwiceClosesOnce) {
    open(VID::ChatView);
    ProbeView* v = view(VID::ChatView);
    vm->CloseView(v);
    vm->CloseView(v);
    vm->CloseViewById(VID::ChatView);
    EXPECT_EQ(closed->size(), 1u);
    EXPECT_EQ(v->beforeCloses, 1);
    // One close takes 60 to 59; counting the two repeats as well would give 57.
    EXPECT_EQ(vm->orderMap[60], 59) << "the order goes down once";
}

// Closing a cached view detaches its node and switches it off instead of destroying it. The sort
// order is given back all the same, so the reopened view takes 60 anew.
TEST_F(ViewMgrTest, AutoCacheKeepsTheNodeAndReopensWithoutLoading) {
    addView("ChatView", "NONE", true);
    open(VID::ChatView);
    ProbeView* v = view(VID::ChatView);
    v->CloseView();
    frame();
    EXPECT_EQ(vm->uichace.count(static_cast<int>(VID::ChatView)), 1u);
    EXPECT_EQ(v->node()->parent(), nullptr);
    EXPECT_FALSE(v->node()->activeSelf());
    vm->OpenView(VID::ChatView, VID::MainMenu, fw::Args{9});
    // No frame has run since OpenView(), so the view can't have come from a load. Init runs again
    // on the same object, so the Init of a cached view has to cope with a second call.
    EXPECT_EQ(view(VID::ChatView), v) << "from the cache, in the same frame";
    EXPECT_EQ(v->node()->parent(), uiRoot);
    EXPECT_EQ(v->inits.size(), 2u);
    EXPECT_EQ(v->fromId, static_cast<int>(VID::MainMenu));
    EXPECT_EQ(order(VID::ChatView), 60);
    EXPECT_EQ(opened->size(), 2u);
}

TEST_F(ViewMgrTest, TemplateThatNeverArrivesEndsTheOpenAndTheNextGoesOn) {
    std::filesystem::remove(dir / "Assets/Bundles/Templates/ChatView.json");
    auto& failed = listen<fw::ViewOpenFailed>();
    vm->OpenView(VID::ChatView, VID::HomePage);
    vm->OpenView(VID::MainMenu, VID::UINone);
    frames(2);
    EXPECT_EQ(logCount("Failed to load asset at path: Assets/Bundles/Templates/ChatView.json"), 1);
    EXPECT_EQ(logCount("Could not open view 2: its template did not load"), 1);
    ASSERT_EQ(failed.size(), 1u) << "the opener hears of it";
    EXPECT_EQ(failed[0].uid, static_cast<int>(VID::ChatView));
    EXPECT_EQ(failed[0].fromId, static_cast<int>(VID::HomePage));
    frames(2);
    EXPECT_NE(view(VID::MainMenu), nullptr);
    EXPECT_FALSE(vm->isopening);
    EXPECT_EQ(vm->orderMap.count(60), 1u);
    EXPECT_EQ(order(VID::MainMenu), 60) << "the failed open took no sort order";
}

TEST_F(ViewMgrTest, TemplateWithoutAViewComponentIsRefused) {
    writeAsset("Assets/Bundles/Templates/ChatView.json", R"({"name": "ChatView"})");
    open(VID::ChatView);
    EXPECT_FALSE(vm->isopening);
    EXPECT_EQ(logCount("Could not open view 2: its template's root has no view component"), 1);
    frame();
    EXPECT_EQ(uiRoot->findChild("ChatView"), nullptr);
}

TEST_F(ViewMgrTest, DogGiftAndUnknownIdsChangeNothing) {
    auto& failed = listen<fw::ViewOpenFailed>();
    vm->OpenView(VID::UIDogGift, VID::UINone);
    // The overload with plain ints lets through an id that VID doesn't name. Both failures are
    // reported inside the call: no frame runs before the count below.
    vm->OpenView(999, -1);
    ASSERT_EQ(failed.size(), 2u) << "nothing opens, and each opener hears so";
    EXPECT_EQ(failed[1].uid, 999);
    EXPECT_FALSE(vm->isopening);
    EXPECT_TRUE(vm->watingOpen.empty());
    frames(3);
    EXPECT_EQ(uiRoot->childCount(), 0);
    EXPECT_TRUE(opened->empty());
}

TEST_F(ViewMgrTest, HasViewFollowsTheNodeUnderTheUiRoot) {
    EXPECT_FALSE(vm->HasView(VID::BuildPalace));
    open(VID::BuildPalace);
    EXPECT_TRUE(vm->HasView(VID::BuildPalace));
    vm->CloseViewById(VID::BuildPalace);
    frame();
    EXPECT_FALSE(vm->HasView(VID::BuildPalace));
    EXPECT_FALSE(vm->HasView(VID::UIDogGift));
}

TEST_F(ViewMgrTest, ViewOwnsItsSubscriptionsJobsAndImages) {
    open(VID::ChatView);
    ProbeView* v = view(VID::ChatView);
    int heard = 0, jobs = 0;
    v->RegisterObserver(fw::Listener::fromLambda(v, [&](const Ping&) { ++heard; }));
    // Due in 0.5 s, while the 60 frames after the close cover 1 s: the job would have run by then
    // had the close not ended it.
    v->ScheduleOnce(fw::Listener::fromLambda(v, [&] { ++jobs; }), 0.5f);
    fw::ObserverMgr::Instance()->DispatchEvent(Ping{});
    EXPECT_EQ(heard, 1);
    v->CloseView();
    frames(60);
    EXPECT_EQ(jobs, 0) << "jobs end with the close";
    fw::ObserverMgr::Instance()->DispatchEvent(Ping{});
    EXPECT_EQ(heard, 1) << "listeners end with the node";
    EXPECT_EQ(fw::ObserverMgr::Instance()->listenerCount("PING"), 0);
}

// A 1 x 1 PNG.
std::string tinyPng() {
    const unsigned char b[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
                               0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4,
                               0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0xf8, 0xcf, 0x50,
                               0x0f, 0x00, 0x03, 0x86, 0x01, 0x80, 0x5a, 0x34, 0x7d, 0x6b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45,
                               0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length has to be passed: the data contains zero bytes, and a string built from the
    // pointer alone would end at the first.
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// The view's caches keep the image loaded; once the node is gone the store lets it go. The second
// half closes in the same frame as the request, so the image can only arrive after the close.
TEST_F(ViewMgrTest, LoadedImagesAreKeptUntilDestroyAndDroppedAfterClose) {
    const std::string address = "Assets/Bundles/Images/Role/1.png";
    writeAsset(address, tinyPng());
    open(VID::ChatView);
    ProbeView* v = view(VID::ChatView);
    int shown = 0;
    v->LoadImage("Images", "/Role/1.png", [&](const eng::SpritePtr& s) { shown += s != nullptr; });
    frames(2);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(v->caches.size(), 1u);
    EXPECT_TRUE(store->isLoaded(address));
    v->CloseView();
    frame();
    EXPECT_FALSE(store->isLoaded(address)) << "released with the view";

    open(VID::MainMenu);
    ProbeView* menu = view(VID::MainMenu);
    // This callback counts a null sprite too, unlike the first, so shown staying at 1 proves that
    // it was not called at all.
    menu->LoadImage("Images", "/Role/1.png", [&](const eng::SpritePtr&) { ++shown; });
    menu->CloseView();
    frames(3);
    EXPECT_EQ(shown, 1) << "an image that arrives after the close is dropped";
    EXPECT_FALSE(store->isLoaded(address));
}

// A closed view gives its template back to the store, pictures and all; a cached one keeps it
// until its node goes; a refused template is given back at once.
TEST_F(ViewMgrTest, ClosedViewsGiveTheirTemplatesBack) {
    const std::string chat = "Assets/Bundles/Templates/ChatView.json";
    const std::string menu = "Assets/Bundles/Templates/MainMenu.json";
    addView("MainMenu", "NONE", true);
    open(VID::ChatView);
    open(VID::MainMenu);
    EXPECT_TRUE(store->isLoaded(chat));
    EXPECT_TRUE(store->isLoaded(menu));
    vm->CloseViewById(VID::ChatView);
    vm->CloseViewById(VID::MainMenu);
    frames(2);
    EXPECT_FALSE(store->isLoaded(chat)) << "a destroyed view's template is released";
    EXPECT_TRUE(store->isLoaded(menu)) << "a cached view still holds its template";
    // A hold left over from any round would keep the template loaded after the last close, so
    // three rounds show more than one.
    for (int round = 0; round < 3; ++round) {
        open(VID::ChatView);
        vm->CloseViewById(VID::ChatView);
        frames(2);
    }
    EXPECT_FALSE(store->isLoaded(chat)) << "each opening holds the template once, and each close gives it back";
    // Goes past the manager and destroys the node directly. uichace is the way to reach it, since
    // openView() no longer reports a closed view.
    eng::Node::destroy(vm->uichace.at(static_cast<int>(VID::MainMenu))->node());
    frame();
    EXPECT_FALSE(store->isLoaded(menu)) << "the cached view gives it back when its node goes";

    // The rewritten file is read only because the template was left unloaded above; with a hold
    // remaining, the store would still serve the old one.
    writeAsset(chat, R"({"name": "ChatView"})");
    open(VID::ChatView);
    frame();
    EXPECT_FALSE(store->isLoaded(chat)) << "a template refused for having no view is given back";
}

}  // namespace
