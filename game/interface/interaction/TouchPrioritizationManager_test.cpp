/*
 * Tests the touch prioritiser with scripted touches and the occlusion registry with direct calls.
 * The touch tests stack touchables under one screen point, step the runtime and compare the log of
 * offers and presses with the expected order, or read the touched-object flag. The occlusion tests
 * build selectable groups at chosen depths and ask which depths are covered as groups are switched
 * off, destroyed or enabled again.
 */
#include "game/interface/interaction/TouchPrioritizationManager.h"

#include "game/control/hub/ContextControl.h"
#include "game/interface/interaction/InteractionBlocker.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/interaction/TouchPrioLevel.h"
#include "game/ship/navigation/WalkCollider.h"

namespace interface_test {
namespace {

// A registered touchable that takes what hits it, or refuses when told to.
class Touchable : public RecordingSelectable {
public:
    // Read anew in each walk, so a test may set it after the touchable has registered, as Add
    // does.
    int32_t priority = 0;
    bool refuse = false;
    void OnEnable() override {
        RecordingSelectable::OnEnable();
        TouchPrioritizationManager::Instance()->Register(*this);
    }
    void OnDisable() override {
        // Must not create a manager: a touchable disabled after the manager is gone would
        // otherwise bring a new one to life during teardown.
        if (auto* m = TouchPrioritizationManager::InstanceDontCreate()) m->Unregister(*this);
        RecordingSelectable::OnDisable();
    }
    void ProcessInput() override {}
    int32_t GetTouchPriority() const override { return priority; }
    // The offer is noted before the refusal is checked, so a refusing touchable still shows its
    // place in the order. With `refuse` set the base handler is not called, and no press is
    // logged.
    bool OnTouch(const engine::Touch& touch) override {
        Note("Offered");
        return !refuse && UISelectable::OnTouch(touch);
    }
};

class PrioritiserTest : public InterfaceFixture {
protected:
    void SetUp() override {
        MakeCamera("Camera", engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"}));
        manager = TouchPrioritizationManager::Instance();
        // Empties the log, so each test starts with only its own entries.
        TakeLog();
    }
    // Each touchable gets the same centre and size, so that only priority, z and the order of
    // adding tell them apart. A larger z lies farther from the camera.
    Touchable* Add(const std::string& name, int32_t priority, float z = 0.0f) {
        auto* t = Make<Touchable>(name, {400, 300}, ui, {200, 200}, z);
        t->priority = priority;
        return t;
    }
    // The press falls in the first frame and the release in the second, so a touchable that takes
    // both is offered the touch twice.
    void Tap() {
        script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
        Step(2);
    }
    TouchPrioritizationManager* manager = nullptr;
};

// High has priority 100 but lies at z 50, behind Low at z 0. It is offered the touch first,
// refuses, and Low then takes the press. Refusing does not cost High its registration, so the
// count stays 2.
TEST_F(PrioritiserTest, HigherPriorityIsOfferedFirstAndARefusalPassesItOn) {
    Touchable* low = Add("Low", 0);
    Touchable* high = Add("High", 100, 50);  // behind the low one: priority wins over position
    high->refuse = true;
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"High.Offered", "Low.Offered", "Low.PressDown"}));
    EXPECT_EQ(manager->GetTouchableCount(), 2u);
    (void)low;
}

// The ties have priority 5 and lead, in the order they were added. Near at z 10 then goes before
// Far at z 40, although Far was registered first. Far is missing from the first log because Near
// has already taken the touch.
TEST_F(PrioritiserTest, EqualPrioritiesGoNearestToTheirCameraFirstThenByRegistration) {
    Add("Far", 0, 40);
    Add("Near", 0, 10);
    Add("TieA", 5, 20);
    Add("TieB", 5, 20);
    script.TouchDown(0, {400, 300});
    Step();
    // The ties come first, but only the nearest collider under the finger is hit.
    EXPECT_EQ(TakeLog(), (Log{"TieA.Offered", "TieB.Offered", "Near.Offered", "Near.PressDown"}));
    // The same order, walked in full when everyone refuses.
    for (auto* name : {"Far", "Near", "TieA", "TieB"})
        runtime.FindGameObject(name)->GetComponent<Touchable>()->refuse = true;
    // The release and the new press fall in separate frames, hence the two steps.
    script.TouchUp(0).Wait(1).TouchDown(0, {400, 300});
    Step(2);
    const Log expected{"TieA.Offered", "TieB.Offered", "Near.Offered", "Far.Offered"};
    const Log got = TakeLog();
    // The release frame logs offers as well, so only the last four entries, those of the new
    // press, are compared.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(Log(got.end() - 4, got.end()), expected);
}

// The button lies at z 0, the blocker at z 20 and the walk area at z 30. With all three active the
// button takes both halves of the tap. With the button off, the blocker still keeps the walk area
// from going down. Only when the blocker is off too does the press reach the walk area.
TEST_F(PrioritiserTest, AButtonInFrontOfABlockerTakesTheTouchAndTheWalkAreaBehindSeesNothing) {
    // The floor lies on a world layer, seen by a camera of its own.
    MakeCamera("WorldCamera", engine::LayerMask::GetMask({"Default"}));
    auto* walk = Make<WalkCollider>("Walk", {400, 300}, 0, {800, 600}, 30);
    walk->SetCanWalk(true);
    int walkPresses = 0;
    walk->OnRelease.Subscribe([&] { ++walkPresses; });
    auto* blocker = Make<InteractionBlocker>("Blocker", {400, 300}, popUp, {800, 600}, 20);
    Touchable* button = Add("Button", static_cast<int32_t>(TouchPrioLevel::UIButtons));
    Tap();
    EXPECT_EQ(TakeLog(), (Log{"Button.Offered", "Button.PressDown", "Button.Offered", "Button.PressUp"}));
    button->GetGameObject().SetActive(false);
    Tap();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(walk->IsDown());
    blocker->GetGameObject().SetActive(false);
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_TRUE(walk->IsDown());
}

// Goes through the three cases in turn: no hub, a hub with nobody selected, and a hub with a crew
// member selected. The walk area takes the press in each, but only the last may raise the flag.
TEST_F(PrioritiserTest, ATouchOnTheWalkAreaCountsAsAnObjectOnlyWithACrewMemberSelected) {
    MakeCamera("WorldCamera", engine::LayerMask::GetMask({"Default"}));
    Make<WalkCollider>("Walk", {400, 300}, 0, {800, 600}, 30);
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_FALSE(TouchPrioritizationManager::HasTouchedObject());  // no mission hub at all
    script.TouchUp(0);
    Step();

    auto* hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
    ASSERT_EQ(ContextControl::Instance(), hub);
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_FALSE(TouchPrioritizationManager::HasTouchedObject());
    script.TouchUp(0);
    Step();

    hub->m_currentlySelectedAvatar = runtime.CreateGameObject("Crew")->AddComponent<CharacterAvatar>();
    // The check follows a frame of movement, which shows that the flag outlasts the Began that
    // raised it.
    script.TouchDown(0, {400, 300}).Wait(1).TouchMove(0, {410, 300});
    Step(2);
    EXPECT_TRUE(TouchPrioritizationManager::HasTouchedObject());
    script.TouchUp(0);
    Step();
    EXPECT_FALSE(TouchPrioritizationManager::HasTouchedObject());
}

TEST_F(PrioritiserTest, OtherTouchablesRaiseTheFlagWhicheverIsSelected) {
    Add("Item", 10);
    // The finger slides off the item in the second frame; the flag belongs to the touch, not to
    // what lies under it now.
    script.TouchDown(0, {400, 300}).Wait(1).TouchMove(0, {700, 550});
    Step(2);
    EXPECT_TRUE(TouchPrioritizationManager::HasTouchedObject());
    // It ends away from everything, taken by nobody, and the flag still drops.
    script.TouchUp(0);
    Step();
    EXPECT_FALSE(TouchPrioritizationManager::HasTouchedObject());
}

// Covers two ways of leaving the list: a touchable that unregisters in its disable goes at once,
// while one that does not leaves a dead handle until a touch causes the next walk.
TEST_F(PrioritiserTest, ADestroyedTouchableIsDroppedByTheNextWalk) {
    Touchable* gone = Add("Gone", 5);
    Add("Stays", 0, -5);
    // Switching the object off and on must leave one registration, not two; a leftover would show
    // in the count of 1 below.
    gone->GetGameObject().SetActive(false);  // unregisters
    gone->GetGameObject().SetActive(true);
    runtime.DestroyImmediate(gone);  // destroyed without its object: the component's disable unregisters
    EXPECT_EQ(manager->GetTouchableCount(), 1u);

    // A touchable that is simply gone, without unregistering, is dropped when the walk reaches it.
    struct Forgetful : Touchable {
        // Bypasses Touchable::OnDisable, and with it the call to Unregister.
        void OnDisable() override { RecordingSelectable::OnDisable(); }
    };
    auto* forgetful = Make<Forgetful>("Forgetful", {400, 300}, ui, {200, 200});
    // At 50 it would be offered the touch before Stays, so its absence from the log shows that the
    // dead handle was dropped.
    forgetful->priority = 50;
    EXPECT_EQ(manager->GetTouchableCount(), 2u);
    runtime.DestroyImmediate(&forgetful->GetGameObject());
    script.TouchDown(0, {400, 300});
    Step();
    EXPECT_EQ(manager->GetTouchableCount(), 1u);
    EXPECT_EQ(TakeLog(), (Log{"Stays.Offered", "Stays.PressDown"}));
}

TEST_F(PrioritiserTest, TheInstanceIsMadeOnceAndFoundAgain) {
    EXPECT_EQ(TouchPrioritizationManager::Instance(), manager);
    EXPECT_EQ(manager->GetGameObject().GetName(), "TouchPrioritizationManager");
    runtime.DestroyImmediate(&manager->GetGameObject());
    // This check has to come before the next one, because Instance() makes a new manager.
    // `manager` points at a destroyed object from here on and must not be used.
    EXPECT_EQ(TouchPrioritizationManager::InstanceDontCreate(), nullptr);
    EXPECT_NE(TouchPrioritizationManager::Instance(), nullptr);
}

class OcclusionTest : public InterfaceFixture {
protected:
    // The object is inactive while its depth and interaction flag are set, so the enable at the
    // end already sees both.
    RecordingSelectable* Group(const std::string& name, int32_t depth) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->SetActive(false);
        auto* s = o->AddComponent<RecordingSelectable>();
        s->SetVisualGroupDepth(depth);
        s->SetInteractionEnabled(true);
        o->SetActive(true);
        return s;
    }
};

// A depth is occluded when an active, enabled group lies strictly deeper: Three at 3 covers 2 but
// not 3. With Three's interaction off, 2 is free again, while 0 is still covered by One at 1.
TEST_F(OcclusionTest, OnlyDeeperActiveEnabledGroupsOcclude) {
    EXPECT_FALSE(occlusion->IsOccluded(0));
    RecordingSelectable* one = Group("One", 1);
    RecordingSelectable* three = Group("Three", 3);
    EXPECT_TRUE(occlusion->IsOccluded(0));
    EXPECT_TRUE(occlusion->IsOccluded(2));
    EXPECT_FALSE(occlusion->IsOccluded(3));  // depths up to 3 are ignored
    three->SetInteractionEnabled(false);
    EXPECT_FALSE(occlusion->IsOccluded(2));
    EXPECT_TRUE(occlusion->IsOccluded(0));
    one->GetGameObject().SetActive(false);
    EXPECT_FALSE(occlusion->IsOccluded(0));
    Group("Zero", 0);
    // Three stays registered although its interaction is off, and the group at depth 0 is not
    // counted.
    EXPECT_EQ(occlusion->GetRegisteredCount(), 1u);  // "Three"; "One" left with its disable
}

// Destroying the object ends its registration, and an off and on cycle gives back exactly one.
// Again at depth 2 then covers depth 1.
TEST_F(OcclusionTest, RegistrationsEndWithTheirSelectables) {
    RecordingSelectable* two = Group("Two", 2);
    EXPECT_EQ(occlusion->GetRegisteredCount(), 1u);
    runtime.DestroyImmediate(&two->GetGameObject());
    EXPECT_EQ(occlusion->GetRegisteredCount(), 0u);
    EXPECT_FALSE(occlusion->IsOccluded(0));
    RecordingSelectable* again = Group("Again", 2);
    again->GetGameObject().SetActive(false);
    again->GetGameObject().SetActive(true);
    EXPECT_EQ(occlusion->GetRegisteredCount(), 1u);
    EXPECT_TRUE(occlusion->IsOccluded(1));
}

}  // namespace
}  // namespace interface_test
