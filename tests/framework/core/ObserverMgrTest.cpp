#include <string>
#include <vector>

#include "CoreFixture.h"
#include "framework/mgr/ObserverMgr.h"
#include "game/config/EventName.h"

using fw::Listener;
using fw::ObserverMgr;
using fw::UEvent;

namespace {

struct Receiver {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(const UEvent& e) { log->push_back(name + ":" + e.eventType); }
    void OnOther(const UEvent& e) { log->push_back(name + "-other"); }
};

class ObserverMgrTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        bus = ObserverMgr::Create();
    }
    ObserverMgr* bus = nullptr;
    std::vector<std::string> log;
};

TEST_F(ObserverMgrTest, IdentityIsReceiverAndMethod) {
    Receiver a{&log, "a"}, b{&log, "b"};
    EXPECT_EQ(Listener::bind(&a, &Receiver::OnEvent), Listener::bind(&a, &Receiver::OnEvent));
    EXPECT_FALSE(Listener::bind(&a, &Receiver::OnEvent) == Listener::bind(&b, &Receiver::OnEvent));
    EXPECT_FALSE(Listener::bind(&a, &Receiver::OnEvent) == Listener::bind(&a, &Receiver::OnOther));
    auto f = [](const UEvent&) {};
    auto c1 = Listener::fromLambda(&a, f);
    EXPECT_FALSE(c1 == Listener::fromLambda(&a, f));  // closures are each their own
    EXPECT_EQ(c1, c1);
    EXPECT_EQ(c1.receiver(), &a);

    // A fresh binding removes the one added earlier.
    bus->AddEventListener("E", Listener::bind(&a, &Receiver::OnEvent));
    bus->AddEventListener("E", Listener::bind(&b, &Receiver::OnEvent));
    bus->RemoveEventListener("E", Listener::bind(&a, &Receiver::OnEvent));
    bus->DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"b:E"}));
}

TEST_F(ObserverMgrTest, DuplicatesRunTwiceAndRemovalTakesTheLastOccurrence) {
    Receiver a{&log, "a"}, b{&log, "b"};
    auto la = Listener::bind(&a, &Receiver::OnEvent);
    bus->AddEventListener("E", la);
    bus->AddEventListener("E", Listener::bind(&b, &Receiver::OnEvent));
    bus->AddEventListener("E", la);
    bus->DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a:E", "b:E", "a:E"}));

    log.clear();
    bus->RemoveEventListener("E", la);  // the last "a" goes, the first stays before "b"
    bus->DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a:E", "b:E"}));

    // Removing something never added, or from an unknown name, changes nothing.
    bus->RemoveEventListener("E", Listener::bind(&a, &Receiver::OnOther));
    bus->RemoveEventListener("Unknown", la);
    EXPECT_EQ(bus->listenerCount("E"), 2);
    EXPECT_FALSE(bus->HasListener("Unknown"));
}

TEST_F(ObserverMgrTest, EntryStaysAfterLastRemoval) {
    Receiver a{&log, "a"};
    EXPECT_FALSE(bus->HasListener(EventName::ADD_ROLE));
    bus->AddEventListener(EventName::ADD_ROLE, Listener::bind(&a, &Receiver::OnEvent));
    bus->RemoveEventListener(EventName::ADD_ROLE, Listener::bind(&a, &Receiver::OnEvent));
    EXPECT_TRUE(bus->HasListener(EventName::ADD_ROLE));
    bus->DispatchEvent(EventName::ADD_ROLE, {3});
    bus->RemoveAll();
    EXPECT_TRUE(bus->HasListener(EventName::ADD_ROLE));
    EXPECT_TRUE(log.empty());
}

TEST_F(ObserverMgrTest, DispatchUsesTheListAsItWasWhenItBegan) {
    Receiver late{&log, "late"}, added{&log, "added"};
    auto lateL = Listener::bind(&late, &Receiver::OnEvent);
    auto addedL = Listener::bind(&added, &Receiver::OnEvent);
    bus->AddEventListener("E", Listener::fromLambda(nullptr, [&](const UEvent&) {
        log.push_back("first");
        bus->RemoveEventListener("E", lateL);
        bus->AddEventListener("E", addedL);
    }));
    bus->AddEventListener("E", lateL);

    bus->DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late:E"}));  // removed, still called; added, not yet

    log.clear();
    bus->DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added:E"}));  // its second copy waits a dispatch
}

TEST_F(ObserverMgrTest, ReentrantDispatchCompletesBeforeTheOuterGoesOn) {
    bus->AddEventListener("Outer", Listener::fromLambda(nullptr, [&](const UEvent& e) {
        log.push_back("outer1:" + std::to_string(e.eventParams.getInt(0)));
        bus->DispatchEvent("Inner", {e.eventParams.getInt(0) + 1});
    }));
    bus->AddEventListener("Outer", Listener::fromLambda(nullptr, [&](const UEvent&) { log.push_back("outer2"); }));
    bus->AddEventListener("Inner", Listener::fromLambda(nullptr, [&](const UEvent& e) {
        log.push_back("inner:" + std::to_string(e.eventParams.getInt(0)));
    }));
    bus->DispatchEvent("Outer", {1});
    EXPECT_EQ(log, (std::vector<std::string>{"outer1:1", "inner:2", "outer2"}));
}

TEST_F(ObserverMgrTest, SendersAndThrowingListener) {
    const void* seen = nullptr;
    int after = 0;
    bus->AddEventListener("E", Listener::fromLambda(nullptr, [&](const UEvent& e) {
        seen = e.target.empty() ? nullptr : e.target[0];
    }));
    bus->DispatchEvent("E");
    EXPECT_EQ(seen, bus);
    int sender = 0;
    bus->DispatchEvent(UEvent("E"), {&sender});
    EXPECT_EQ(seen, &sender);

    // A throwing listener stops the dispatch and the error reaches the sender.
    bus->AddEventListener("T", Listener::fromLambda(nullptr, [](const UEvent&) { throw std::runtime_error("x"); }));
    bus->AddEventListener("T", Listener::fromLambda(nullptr, [&](const UEvent&) { ++after; }));
    EXPECT_THROW(bus->DispatchEvent("T"), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST_F(ObserverMgrTest, CoinEventsAreTheGoldEvents) {
    int gold = 0;
    bus->AddEventListener(EventName::User_OnChangeUserGold,
                          Listener::fromLambda(nullptr, [&](const UEvent& e) { gold += e.eventParams.getInt(1); }));
    bus->DispatchEvent(EventName::User_OnChangeUserCoin, {true, 5});
    EXPECT_EQ(gold, 5);
    EXPECT_STREQ(EventName::User_OnUserCoinShortage, "User_OnUserGoldShortage");
    int count = 0;
    const char* const* names = EventName::all(count);
    EXPECT_EQ(count, 28);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) EXPECT_STRNE(names[i], names[j]);
}

TEST_F(ObserverMgrTest, DestroyedComponentIsNotCalled) {
    struct Widget : eng::Component {
        int* hits = nullptr;
        void OnEvent(const UEvent&) { ++*hits; }
    };
    int hits = 0;
    eng::Node* n = eng::Node::create("w");
    auto* w = n->addComponent<Widget>();
    w->hits = &hits;
    bus->AddEventListener("E", Listener::bind(w, &Widget::OnEvent));
    bus->DispatchEvent("E");
    eng::Node::destroy(n);
    frame(0.1f);  // the node is freed at the end of this frame
    bus->DispatchEvent("E");  // a listener left behind by a careless owner does nothing
    EXPECT_EQ(hits, 1);
}

}  // namespace
