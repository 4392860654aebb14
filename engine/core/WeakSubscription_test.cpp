/*
 * Checks that handles and event subscriptions never reach a destroyed engine object. A siren
 * component publishes an event and listener components record what they hear, so a test can tell
 * from the recorded values and the event's handler count who was called and who dropped out.
 * Objects are destroyed in two ways: deferred, which takes effect once a frame is stepped, and
 * immediate, which also allows destruction in the middle of a firing.
 */
#include "engine/core/WeakSubscription.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Publishes "fired" to whoever listens; it outlives its listeners in these tests.
class Siren final : public Component {
public:
    Event<int> OnFired;
};

class Listener final : public Component {
public:
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

class WeakReferenceTest : public ::testing::Test {
protected:
    Listener* MakeListener(const char* name) { return runtime.CreateGameObject(name)->AddComponent<Listener>(); }

    // Must be declared before the siren, whose initializer already creates an object in it.
    Runtime runtime;
    Siren* siren = runtime.CreateGameObject("Siren")->AddComponent<Siren>();
};

TEST_F(WeakReferenceTest, AListOfReferencesReadsADestroyedEntryAsMissing) {
    std::vector<Handle<GameObject>> wave;
    for (const char* name : {"Fighter1", "Fighter2", "Fighter3"}) wave.emplace_back(runtime.CreateGameObject(name));
    // Kept only to compare addresses; it is not dereferenced after the object is gone.
    GameObject* second = wave[1].Get();

    runtime.Destroy(second);
    EXPECT_EQ(wave[1].Get(), second) << "a deferred destruction still answers until the frame ends";
    runtime.StepFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(wave[1]) << "destroyed: missing";
    EXPECT_TRUE(wave[0] && wave[2]);
    // A new object may take the freed slot; the old handle must not read it as the old entry.
    GameObject* next = runtime.CreateGameObject("Fighter4");
    EXPECT_FALSE(wave[1]);
    EXPECT_NE(wave[1].Get(), next);
    // The dead entry stays in the list until it is erased here, leaving two of the three.
    std::erase_if(wave, [](const Handle<GameObject>& h) { return !h; });
    EXPECT_EQ(wave.size(), 2u);
}

TEST_F(WeakReferenceTest, ASubscriberDestroyedBeforeItsPublisherFiresIsNotCalled) {
    // Each way an object can subscribe, none of which unsubscribes before its object goes.
    struct Way {
        const char* what;
        void (*subscribe)(Siren& siren, Listener& listener);
    };
    // The second way captures a plain reference to the listener, which dangles after destruction.
    // That works because the subscription checks the owner's slot before it runs the handler.
    const Way ways[] = {
        {"a member function", [](Siren& s, Listener& l) { SubscribeWhileAlive(s.OnFired, &l, &Listener::Hear); }},
        {"a handler with its owner",
         [](Siren& s, Listener& l) { SubscribeWhileAlive(s.OnFired, &l, [&l](int v) { l.Hear(v); }); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Listener* kept = MakeListener("Kept");
        Listener* gone = MakeListener("Gone");
        way.subscribe(*siren, *kept);
        way.subscribe(*siren, *gone);
        siren->OnFired.Invoke(1);
        EXPECT_EQ(gone->heard, std::vector<int>{1});

        runtime.DestroyImmediate(&gone->GetGameObject());
        siren->OnFired.Invoke(2);  // under the sanitizers a call into the freed listener would show
        EXPECT_EQ(kept->heard, (std::vector<int>{1, 2}));
        EXPECT_EQ(siren->OnFired.Count(), 1u) << "the destroyed subscriber dropped out as the event fired";
        // The siren serves every round, so the kept listener's subscription is removed before the
        // next way is tried.
        siren->OnFired.Clear();
        runtime.DestroyImmediate(&kept->GetGameObject());
    }
}

TEST_F(WeakReferenceTest, ASubscriberDestroyedByAnEarlierHandlerOfTheSameFiringIsNotCalled) {
    Listener* first = MakeListener("First");
    Listener* second = MakeListener("Second");
    Handle<GameObject> secondObject = &second->GetGameObject();
    SubscribeWhileAlive(siren->OnFired, first, [this, secondObject](int) {
        // The second firing finds the handle empty, so the object is destroyed only once.
        if (GameObject* o = secondObject.Get()) runtime.DestroyImmediate(o);
    });
    // Subscribed after the destroying handler; the test relies on handlers running in that order.
    SubscribeWhileAlive(siren->OnFired, second, &Listener::Hear);
    siren->OnFired.Invoke(7);  // must not reach the listener just deleted
    EXPECT_EQ(siren->OnFired.Count(), 1u);
    siren->OnFired.Invoke(8);
    EXPECT_EQ(siren->OnFired.Count(), 1u);
}

TEST_F(WeakReferenceTest, ALiveSubscriberUnsubscribesByItsIdAndNoOwnerIsRefused) {
    Listener* listener = MakeListener("Listener");
    const SubscriptionId id = SubscribeWhileAlive(siren->OnFired, listener, &Listener::Hear);
    ASSERT_NE(id, 0u);
    siren->OnFired.Invoke(3);
    EXPECT_TRUE(siren->OnFired.Unsubscribe(id));
    siren->OnFired.Invoke(4);
    EXPECT_EQ(listener->heard, std::vector<int>{3});
    // A null owner yields id 0 and must add nothing. The listener has unsubscribed by now, so the
    // event has to be empty.
    EXPECT_EQ(SubscribeWhileAlive(siren->OnFired, static_cast<const Object*>(nullptr), [](int) {}), 0u);
    EXPECT_TRUE(siren->OnFired.Empty());
}

}  // namespace
}  // namespace engine
