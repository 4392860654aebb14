/*
 * Drives Event through its public calls and judges it by what the handlers log or count, and by
 * Count, Empty and the ids returned. The plain tests change an event only between dispatches,
 * EventMemberTest identifies subscriptions by object and member function, and EventDispatchTest
 * has handlers change, nest, destroy or throw out of the dispatch that is running them. Handlers
 * mostly capture locals or the fixture by reference, so those must outlive the last Invoke that
 * reaches them.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Borrows the log, which must outlive it. Both methods share one signature, so only the function
// pointer tells their subscriptions apart; with name "first" and value 7 they log "first7" and
// "firstother7".
struct Listener {
    Log* log;
    std::string name;
    void OnValue(int value) { log->push_back(name + std::to_string(value)); }
    void OnOther(int value) { log->push_back(name + "other" + std::to_string(value)); }
};

TEST(Event, InvokesSubscribersInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> event;
    Log log;
    event.Subscribe([&](int v, const std::string& s) { log.push_back("a" + std::to_string(v) + s); });
    event.Subscribe([&](int v, const std::string& s) { log.push_back("b" + std::to_string(v) + s); });
    event.Subscribe([&](int v, const std::string& s) { log.push_back("c" + std::to_string(v) + s); });

    event.Invoke(1, "x");
    event(2, "y");

    EXPECT_EQ(log, (Log{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
}

TEST(Event, InvokeWithoutSubscribersDoesNothing) {
    Event<> event;
    event.Invoke();
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(event.Count(), 0u);
}

// Room made ahead of use is only room: the event reads and dispatches as one never reserved.
TEST(Event, AReservedEventReadsAsANewOne) {
    Event<int> event;
    event.Reserve(2);
    EXPECT_TRUE(event.Empty());
    event.Invoke(1);
    Log log;
    const SubscriptionId a = event.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    event.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });  // past the room
    // Reserve creates the state but uses up no id, so the first subscription still gets 1.
    EXPECT_EQ(a, 1u);
    event.Unsubscribe(a);
    event.Reserve(1);  // less than it holds: nothing changes
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"b2", "c2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, UnsubscribeByIdRemovesOnlyThatHandler) {
    Event<> event;
    Log log;
    const SubscriptionId a = event.Subscribe([&] { log.push_back("a"); });
    const SubscriptionId b = event.Subscribe([&] { log.push_back("b"); });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(event.Count(), 2u);

    EXPECT_TRUE(event.Unsubscribe(a));
    // Outside a dispatch the entry is erased at once, so a second search for the same id finds
    // nothing.
    EXPECT_FALSE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(0));
    // The ids given out are 1 and 2, so 102 matches no entry.
    EXPECT_FALSE(event.Unsubscribe(b + 100));
    event.Invoke();

    EXPECT_EQ(log, (Log{"b"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, RefusesEmptyHandlers) {
    Event<int> event;
    EXPECT_EQ(event.Subscribe(std::function<void(int)>{}), 0u);
    // The cast gives the member overload a class to deduce; a bare nullptr would not compile.
    EXPECT_EQ(event.Subscribe(static_cast<Listener*>(nullptr), &Listener::OnValue), 0u);
    EXPECT_TRUE(event.Empty());
    event.Invoke(1);
}

TEST(Event, ClearRemovesEverything) {
    Event<> event;
    int calls = 0;
    event.Subscribe([&] { ++calls; });
    event.Subscribe([&] { ++calls; });
    event.Clear();
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.Empty());

    // Clear empties the lists but keeps the state, so the event goes on taking subscriptions. One
    // call, not three, shows that the earlier two are gone.
    event.Subscribe([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Event, MovedEventKeepsItsSubscribers) {
    Event<> source;
    int calls = 0;
    const SubscriptionId id = source.Subscribe([&] { ++calls; });
    // The move hands over the pointer to the shared state, so handlers and ids carry across and
    // the id issued by source is valid on target.
    Event<> target = std::move(source);
    target.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target.Unsubscribe(id));
}

class EventMemberTest : public ::testing::Test {
protected:
    Log log;
    Listener first{&log, "first"};
    Listener second{&log, "second"};
    Event<int> event;
};

TEST_F(EventMemberTest, SamePairTwiceGivesTwoEntriesAndUnsubscribeRemovesTheMostRecent) {
    event.Subscribe(&first, &Listener::OnValue);
    event.Subscribe([&](int v) { log.push_back("lambda" + std::to_string(v)); });
    event.Subscribe(&first, &Listener::OnValue);
    EXPECT_EQ(event.Count(), 3u);

    // The search runs from the back, so the third entry goes. Had the oldest gone instead, the log
    // would read "lambda1", "first1".
    EXPECT_TRUE(event.Unsubscribe(&first, &Listener::OnValue));
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"first1", "lambda1"}));

    EXPECT_TRUE(event.Unsubscribe(&first, &Listener::OnValue));
    EXPECT_FALSE(event.Unsubscribe(&first, &Listener::OnValue));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventMemberTest, UnsubscribeMatchesBothObjectAndFunction) {
    event.Subscribe(&first, &Listener::OnValue);
    event.Subscribe(&second, &Listener::OnValue);
    event.Subscribe(&first, &Listener::OnOther);

    // This object and this function are each subscribed, but never together; matching on only one
    // of them would wrongly succeed here.
    EXPECT_FALSE(event.Unsubscribe(&second, &Listener::OnOther));
    EXPECT_TRUE(event.Unsubscribe(&second, &Listener::OnValue));
    event.Invoke(7);

    EXPECT_EQ(log, (Log{"first7", "firstother7"}));
}

TEST_F(EventMemberTest, SubscribeOnEnableUnsubscribeOnDisableRoundTrip) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        event.Subscribe(&first, &Listener::OnValue);
        event.Invoke(cycle);
        EXPECT_TRUE(event.Unsubscribe(&first, &Listener::OnValue));
    }
    event.Invoke(9);
    EXPECT_EQ(log, (Log{"first0", "first1", "first2"}));
    EXPECT_TRUE(event.Empty());
}

// Changes made by handlers while a dispatch is under way.
class EventDispatchTest : public ::testing::Test {
protected:
    Log log;
    Event<> event;
    // The name is captured by value because the handler runs long after the caller's string is
    // gone.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
};

// Room asked for from inside a handler must not move the handler that is running.
TEST_F(EventDispatchTest, RoomAskedForDuringDispatchLeavesTheRunningHandlersInPlace) {
    event.Subscribe([this] {
        // The dispatch depth is 1 here, so the room goes to the pending list and the entries keep
        // their buffer.
        event.Reserve(64);
        log.push_back("reserving");
    });
    event.Subscribe(Note("second"));
    event.Invoke();
    event.Subscribe(Note("third"));
    event.Invoke();
    EXPECT_EQ(log, (Log{"reserving", "second", "reserving", "second", "third"}));
}

TEST_F(EventDispatchTest, HandlerSubscribedDuringDispatchRunsFromTheNextInvoke) {
    bool added = false;
    event.Subscribe([&] {
        log.push_back("a");
        // Without the flag the second Invoke would subscribe yet another "late".
        if (!added) {
            added = true;
            event.Subscribe(Note("late"));
        }
    });
    event.Subscribe(Note("b"));

    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(event.Count(), 3u);

    log.clear();
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "b", "late"}));
}

TEST_F(EventDispatchTest, HandlerUnsubscribedDuringDispatchIsNotCalled) {
    // Captured by reference, since the id is known only after the first handler has been
    // subscribed.
    SubscriptionId victim = 0;
    event.Subscribe([&] {
        log.push_back("a");
        EXPECT_TRUE(event.Unsubscribe(victim));
    });
    victim = event.Subscribe(Note("victim"));
    event.Subscribe(Note("c"));

    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "c"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventDispatchTest, HandlerMayUnsubscribeItselfAndSubscribeAgain) {
    SubscriptionId self = 0;
    self = event.Subscribe([&] {
        log.push_back("self");
        // This only marks the entry, so the running closure and its captures stay alive for the
        // next line. When the dispatch ends the marked entry is dropped first and the pending one
        // appended after it, which puts "replacement" behind "b".
        event.Unsubscribe(self);
        event.Subscribe(Note("replacement"));
    });
    event.Subscribe(Note("b"));

    event.Invoke();
    event.Invoke();
    EXPECT_EQ(log, (Log{"self", "b", "b", "replacement"}));
}

TEST_F(EventDispatchTest, ObjectOfAHandlerUnsubscribedAndDestroyedDuringDispatchIsNotTouched) {
    Event<int> valueEvent;
    auto listener = std::make_unique<Listener>(Listener{&log, "doomed"});
    valueEvent.Subscribe([&](int) {
        // Unsubscribing has to come before the reset: the entry holds a raw pointer to the
        // listener, and afterwards get() would return null, which Unsubscribe refuses. The marked
        // entry is then skipped, so the freed object is not reached.
        valueEvent.Unsubscribe(listener.get(), &Listener::OnValue);
        listener.reset();
    });
    valueEvent.Subscribe(listener.get(), &Listener::OnValue);

    valueEvent.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(valueEvent.Count(), 1u);
}

TEST_F(EventDispatchTest, ClearDuringDispatchStopsTheRemainingHandlers) {
    event.Subscribe([&] {
        log.push_back("a");
        event.Clear();
        // The first Clear marks both entries, and this subscription waits in the pending list.
        // Without the second Clear it would join the entries after the dispatch and run on the
        // next Invoke.
        event.Subscribe(Note("never"));
        event.Clear();
    });
    event.Subscribe(Note("b"));

    event.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_TRUE(event.Empty());
    event.Invoke();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(EventDispatchTest, EventDestroyedByItsHandlerStopsTheDispatch) {
    auto owned = std::make_unique<Event<>>();
    // The capture must outlive the event, which dies while this very handler runs.
    auto text = std::make_shared<std::string>("still alive");
    owned->Subscribe([&, text] {
        // Destroying the event marks its state dead, while the reference held by Invoke keeps this
        // closure, and so text, alive. Invoke checks the mark once the handler returns and stops
        // before "after".
        owned.reset();
        log.push_back(*text);
    });
    owned->Subscribe(Note("after"));

    owned->Invoke();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(log, (Log{"still alive"}));
}

TEST_F(EventDispatchTest, NestedInvokeRunsTheCurrentHandlers) {
    int depth = 0;
    event.Subscribe([&] {
        log.push_back("a" + std::to_string(depth));
        // Only the outer call nests, which bounds the recursion to two levels.
        if (depth == 0) {
            ++depth;
            event.Invoke();
            --depth;
        }
    });
    SubscriptionId b = 0;
    b = event.Subscribe([&] {
        log.push_back("b" + std::to_string(depth));
        event.Unsubscribe(b);
    });

    event.Invoke();
    // b removed itself inside the nested dispatch, so the outer one skips it.
    EXPECT_EQ(log, (Log{"a0", "a1", "b1"}));
    // The entry stays marked until the outer dispatch ends; only then is it erased.
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventDispatchTest, HandlerThrowingLeavesTheEventUsable) {
    SubscriptionId removed = 0;
    event.Subscribe([&] {
        event.Unsubscribe(removed);
        event.Subscribe(Note("late"));
        throw std::runtime_error("handler failed");
    });
    removed = event.Subscribe(Note("removed"));

    EXPECT_THROW(event.Invoke(), std::runtime_error);
    // Unwinding still ends the dispatch scope, so "removed" is dropped and "late" joins: the
    // throwing handler and "late" make two.
    EXPECT_EQ(event.Count(), 2u);

    event.Clear();
    // This runs only if the depth went back to zero after the throw; otherwise "x" would wait in
    // the pending list and the log would stay empty.
    event.Subscribe(Note("x"));
    event.Invoke();
    EXPECT_EQ(log, (Log{"x"}));
}

}  // namespace
}  // namespace engine
