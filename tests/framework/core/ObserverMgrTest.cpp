/*
 * Checks an event bus that passes payload structs to the listeners stored under the payload's
 * eventName. The fixture gives each test a bus and an empty log, and Receiver handlers append to
 * that log, so the order and number of calls can be compared as text. Covered are listener
 * identity and removal, changes to the list during a dispatch, nested and throwing dispatches, and
 * the payload type checks, which act partly at compile time and partly at run time.
 */
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CoreFixture.h"
#include "framework/events/ObserverMgr.h"
#include "game/config/Events.h"

using fw::Listener;
using fw::ObserverMgr;
using fw::UEvent;

namespace {

struct Ping {
    static constexpr const char* eventName = "PING";
    int n = 0;
};
struct Pong {
    static constexpr const char* eventName = "PONG";
    int n = 0;
};
// Another shape under Ping's name: what a wrong payload would look like.
struct FakePing {
    static constexpr const char* eventName = "PING";
    std::string text;
};

// Handlers for different payloads that share one log; an entry such as "b:7" names the receiver
// and the number it read. The log pointer must be set before a handler runs, as it is used without
// a check.
struct Receiver {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(const Ping& e) { log->push_back(name + ":" + std::to_string(e.n)); }
    void OnOther(const Ping&) { log->push_back(name + "-other"); }
    void OnPong(const Pong&) { log->push_back(name + "-pong"); }
    void OnAny() { log->push_back(name + "-any"); }
};

// A handler of one payload cannot be added for another: it does not compile.
template <class P, class Handler>
concept Subscribable = requires(ObserverMgr& bus, Handler h) { bus.AddEventListener<P>(h); };
static_assert(Subscribable<Ping, fw::Delegate<const Ping&>>);
static_assert(Subscribable<Ping, fw::Delegate<>>, "a handler that reads nothing may follow any event");
static_assert(!Subscribable<Ping, fw::Delegate<const Pong&>>);
static_assert(!Subscribable<Ping, fw::Delegate<const FakePing&>>);
// Two payloads of the real event table are distinct types too, so a handler for one reply cannot
// be added for the other.
static_assert(!Subscribable<events::PlayerTalkReply, fw::Delegate<const events::RoleTalkReply&>>);

class ObserverMgrTest : public fwtest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Comes after the base set-up, and each test works on the bus it returns through this
        // pointer.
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
    auto f = [](const Ping&) {};
    // To remove a closure later, keep the listener that was added: wrapping the same f for the
    // same receiver again gives one that does not compare equal.
    auto c1 = Listener::fromLambda(&a, f);
    EXPECT_FALSE(c1 == Listener::fromLambda(&a, f));  // closures are each their own
    EXPECT_EQ(c1, c1);
    EXPECT_EQ(c1.receiver(), &a);

    // A fresh binding removes the one added earlier, typed or reading nothing.
    bus->AddEventListener(Listener::bind(&a, &Receiver::OnEvent));
    bus->AddEventListener(Listener::bind(&b, &Receiver::OnEvent));
    // The event has to be named here, because OnAny takes no argument from which it could be
    // deduced. The removal below must name it as well.
    bus->AddEventListener<Ping>(Listener::bind(&a, &Receiver::OnAny));
    bus->RemoveEventListener(Listener::bind(&a, &Receiver::OnEvent));
    bus->RemoveEventListener<Ping>(Listener::bind(&a, &Receiver::OnAny));
    bus->DispatchEvent(Ping{7});
    EXPECT_EQ(log, (std::vector<std::string>{"b:7"}));
}

TEST_F(ObserverMgrTest, DuplicatesRunTwiceAndRemovalTakesTheLastOccurrence) {
    Receiver a{&log, "a"}, b{&log, "b"};
    auto la = Listener::bind(&a, &Receiver::OnEvent);
    // The same listener goes in twice with b between, so the log shows both the order of adding
    // and which of the two copies a removal takes.
    bus->AddEventListener(la);
    bus->AddEventListener(Listener::bind(&b, &Receiver::OnEvent));
    bus->AddEventListener(la);
    bus->DispatchEvent(Ping{1});
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    log.clear();
    bus->RemoveEventListener(la);  // the last "a" goes, the first stays before "b"
    bus->DispatchEvent(Ping{2});
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));

    // Removing something never added, or from another event, changes nothing.
    bus->RemoveEventListener(Listener::bind(&a, &Receiver::OnOther));
    // The method takes a Pong, so the removal looks under PONG. It must not create an entry for
    // that name, as the HasListener check below shows.
    bus->RemoveEventListener(Listener::bind(&a, &Receiver::OnPong));
    EXPECT_EQ(bus->listenerCount("PING"), 2);
    EXPECT_FALSE(bus->HasListener("PONG"));
}

TEST_F(ObserverMgrTest, EntryStaysAfterLastRemoval) {
    Receiver a{&log, "a"};
    EXPECT_FALSE(bus->HasListener(EventName::ADD_ROLE));
    bus->AddEventListener<events::AddRole>(Listener::bind(&a, &Receiver::OnAny));
    bus->RemoveEventListener<events::AddRole>(Listener::bind(&a, &Receiver::OnAny));
    // HasListener tells whether the name has an entry, and the entry outlives its last listener
    // and even RemoveAll. A true result therefore does not mean that somebody is listening now.
    EXPECT_TRUE(bus->HasListener(EventName::ADD_ROLE));
    bus->DispatchEvent(events::AddRole{3});
    bus->RemoveAll();
    EXPECT_TRUE(bus->HasListener(EventName::ADD_ROLE));
    EXPECT_TRUE(log.empty());
}

TEST_F(ObserverMgrTest, DispatchUsesTheListAsItWasWhenItBegan) {
    Receiver late{&log, "late"}, added{&log, "added"};
    auto lateL = Listener::bind(&late, &Receiver::OnEvent);
    auto addedL = Listener::bind(&added, &Receiver::OnEvent);
    // Changes the list from inside the dispatch that is walking through it. Both listeners are
    // bound beforehand, so the closure can remove and add them by identity.
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const Ping&) {
        log.push_back("first");
        bus->RemoveEventListener(lateL);
        bus->AddEventListener(addedL);
    }));
    bus->AddEventListener(lateL);

    bus->DispatchEvent(Ping{1});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late:1"}));  // removed, still called; added, not yet

    log.clear();
    // This dispatch begins with "first" and one copy of "added". The closure adds another copy
    // while it runs, so "added:2" appears once here and would appear twice in a third dispatch.
    bus->DispatchEvent(Ping{2});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added:2"}));  // its second copy waits a dispatch
}

TEST_F(ObserverMgrTest, ReentrantDispatchCompletesBeforeTheOuterGoesOn) {
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const Ping& e) {
        log.push_back("outer1:" + std::to_string(e.n));
        // The nested event is delivered before this call returns, not queued: Ping 1 leads to Pong
        // 2, and "inner:2" is logged ahead of "outer2".
        bus->DispatchEvent(Pong{e.n + 1});
    }));
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const Ping&) { log.push_back("outer2"); }));
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const Pong& e) { log.push_back("inner:" + std::to_string(e.n)); }));
    bus->DispatchEvent(Ping{1});
    EXPECT_EQ(log, (std::vector<std::string>{"outer1:1", "inner:2", "outer2"}));
}

TEST_F(ObserverMgrTest, SendersAndThrowingListener) {
    const void* seen = nullptr;
    int after = 0;
    // Adding by name gives the listener the UEvent wrapper with its target list, which a typed
    // handler does not get to see.
    bus->AddEventListener("PING", Listener::fromLambda(nullptr, [&](const UEvent& e) {
        seen = e.target.empty() ? nullptr : e.target[0];
    }));
    bus->DispatchEvent(Ping{});
    // Without explicit senders the bus names itself as the first target.
    EXPECT_EQ(seen, bus);
    int sender = 0;
    bus->DispatchEvent(Ping{}, {&sender});
    EXPECT_EQ(seen, &sender);

    // A throwing listener stops the dispatch and the error reaches the sender.
    bus->AddEventListener(Listener::fromLambda(nullptr, [](const Pong&) { throw std::runtime_error("x"); }));
    // Added behind the throwing listener, so a count of zero shows that the rest of the list is
    // skipped.
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const Pong&) { ++after; }));
    EXPECT_THROW(bus->DispatchEvent(Pong{}), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST_F(ObserverMgrTest, AMismatchedPayloadNeverReachesAHandler) {
    Receiver a{&log, "a"};
    bus->AddEventListener(Listener::bind(&a, &Receiver::OnEvent));
    // The name is Ping's: another shape under it is refused at the sender...
    EXPECT_THROW(bus->DispatchEvent(FakePing{"hello"}), fw::PayloadMismatch);
    // ...and at a listener that would read it.
    EXPECT_THROW(bus->AddEventListener(Listener::fromLambda(nullptr, [&](const FakePing&) { log.push_back("fake"); })),
                 fw::PayloadMismatch);
    EXPECT_TRUE(log.empty()) << "no handler ran";
    // The refused listener must not be left in the list; only the one added at the start of the
    // test counts.
    EXPECT_EQ(bus->listenerCount("PING"), 1);

    // An observer of the name sees the payload's type and reads it only as what it is.
    const Ping* asPing = nullptr;
    const FakePing* asFake = nullptr;
    // A listener added by name is not tied to one payload type, so it has to ask for one:
    // payload<T>() gives null when T is not the type that was sent.
    bus->AddEventListener("PING", Listener::fromLambda(nullptr, [&](const UEvent& e) {
        asPing = e.payload<Ping>();
        asFake = e.payload<FakePing>();
    }));
    bus->DispatchEvent(Ping{4});
    EXPECT_EQ(log, (std::vector<std::string>{"a:4"}));
    // The dispatched Ping was a temporary and is gone by now, so the pointers are only compared
    // with null and not read through.
    EXPECT_NE(asPing, nullptr);
    EXPECT_EQ(asFake, nullptr);

    // A wrong payload wrapped by hand reaches the typed handler's guard, not its body.
    const fw::EventDelegate guarded = ObserverMgr::typed(Listener::bind(&a, &Receiver::OnEvent));
    const FakePing fake{"x"};
    // Calling the wrapper directly goes round the bus and its checks, which leaves the type check
    // inside typed() as the one that throws. The log still holds just "a:4".
    EXPECT_THROW(guarded(UEvent(fake)), fw::PayloadMismatch);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ObserverMgrTest, EveryEventOfTheTableHasOnePayloadAndTheCoinEventsAreTheGoldEvents) {
    std::multiset<std::string> payloadNames;
    // Walks through the tuple of all payloads and collects their names. A multiset keeps repeated
    // names, so one that is used twice makes the comparison fail instead of vanishing. A new event
    // needs its payload in the tuple, its name in the table and a new count below.
    std::apply([&](auto... p) { (payloadNames.insert(decltype(p)::eventName), ...); }, events::All{});
    int count = 0;
    const char* const* names = EventName::all(count);
    EXPECT_EQ(count, 29);
    std::multiset<std::string> tableNames(names, names + count);
    EXPECT_EQ(payloadNames, tableNames) << "one payload struct per event name, no name twice";

    int gold = 0;
    bool coin = false;
    bus->AddEventListener(Listener::fromLambda(nullptr, [&](const events::UserGoldChanged& e) {
        gold += e.amount;
        coin = e.coin;
    }));
    bus->DispatchEvent(events::UserGoldChanged{true, 5, true});
    EXPECT_EQ(gold, 5);
    EXPECT_TRUE(coin);
    // Both constants hold the same string, so a listener for gold also receives coin changes and
    // must read the coin field to tell them apart.
    EXPECT_STREQ(EventName::User_OnChangeUserCoin, events::UserGoldChanged::eventName);
    EXPECT_STREQ(EventName::User_OnUserCoinShortage, "User_OnUserGoldShortage");
}

TEST_F(ObserverMgrTest, DestroyedComponentIsNotCalled) {
    struct Widget : eng::Component {
        // Points to a counter outside the component, so the count can still be read after the
        // widget is freed.
        int* hits = nullptr;
        void OnEvent(const Ping&) { ++*hits; }
    };
    int hits = 0;
    eng::Node* n = eng::Node::create("w");
    auto* w = n->addComponent<Widget>();
    w->hits = &hits;
    bus->AddEventListener(Listener::bind(w, &Widget::OnEvent));
    bus->DispatchEvent(Ping{});
    eng::Node::destroy(n);
    frame(0.1f);  // the node is freed at the end of this frame
    bus->DispatchEvent(Ping{});  // a listener left behind by a careless owner does nothing
    EXPECT_EQ(hits, 1);
}

}  // namespace
