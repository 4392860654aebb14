// Flying by tagging on the shipped mission: in tagging mode the view held on the navigation
// beacon fills its tag and the ship goes there; tagging another destination takes the first one's
// tag away; the player's waypoint is placed ahead of the view with a held input and removed with
// a tap.
#include <gtest/gtest.h>

#include <cmath>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "game/control/tagging/TagManager.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/control/tagging/UIInteractionFilterCreateCustomWaypoint.h"
#include "game/control/tagging/UIInteractionFilterTaggingTargetingModeSwitch.h"
#include "game/control/tagging/UIInteractionFilterUIInteractiveHotkeys.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/flight/tagging/CustomNavigationWaypoint.h"
#include "game/flight/tagging/CustomWaypointManager.h"
#include "game/flight/tagging/ShipNavigationTaggableItem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/camera/TargetingCameraAdjust.h"

namespace {

// 57.29578 is 180 / pi: std::atan2 and std::asin return radians, while HoldViewOn hands degrees to
// the camera.
constexpr float c_radToDeg = 57.29578f;

// The pointers in this fixture stay null until SetUpFlight has run, so a test that uses
// navigation, beacon or view has to call it first. The two tests that begin on the pad leave it
// out, because it takes off and turns tagging mode on, and fetch ContextControl themselves.
class MissionTagging : public HeadlessMissionFixture {
protected:
    MissionTagging() : HeadlessMissionFixture("veltranix-mission-tagging") {}

    // The order matters. Tagging is locked while the ship is landed, so the take-off comes before
    // SetTaggingMode, and the camera is read last, once the mode is on. The asserts return from
    // this function alone, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void SetUpFlight() {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        hub = ContextControl::Instance();
        navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        beacon = runtime.FindObjectOfType<ShipNavigationTaggableItem>();
        ASSERT_NE(navigation, nullptr);
        ASSERT_NE(beacon, nullptr);
        ASSERT_NE(hub->GetTaggingManager(), nullptr);
        hub->SetTaggingMode(true);
        ASSERT_TRUE(hub->IsInTaggingMode());
        // The cast gives null when the current camera is of another type, so the assert after it
        // also proves that tagging mode runs with the targeting camera.
        view =
            dynamic_cast<TargetingCameraAdjust*>(runtime.FindObjectOfType<ShipCameraController>()->GetCurrentCamera());
        ASSERT_NE(view, nullptr);
    }
    // The player turns the tagging view onto the point and keeps it there for `seconds`.
    void HoldViewOn(const engine::Vector3& point, float seconds) {
        // The step count is seconds times 30, cut to a whole number: 1.5 gives 45 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            // The direction is worked out anew each frame because the ship moves during the step.
            // Unit length keeps d.y between -1 and 1, the range std::asin accepts.
            const engine::Vector3 d = (point - ship->GetTransform().GetPosition()).Normalized();
            // The first angle is measured from +z towards +x and the second is the height above
            // the horizontal: d = (1, 0, 0) gives 90 and 0, and d.y = 0.5 gives a second angle of
            // 30.
            view->SetAngles(std::atan2(d.x, d.z) * c_radToDeg, std::asin(d.y) * c_radToDeg);
            runtime.Step(kFrame);
        }
    }
    float DistanceTo(const engine::Component& c) const {
        return engine::Vector3::Distance(ship->GetTransform().GetPosition(), c.GetTransform().GetPosition());
    }

    ContextControl* hub = nullptr;
    ShipNavigationSystem* navigation = nullptr;
    ShipNavigationTaggableItem* beacon = nullptr;
    TargetingCameraAdjust* view = nullptr;
};

// This test fills the tag through the view itself; the later ones that need a full tag call
// InstantTag.
TEST_F(MissionTagging, HoldingTheViewOnTheBeaconTagsItAndTheShipFliesThere) {
    ASSERT_NO_FATAL_FAILURE(SetUpFlight());
    TaggableItem* item = beacon->GetTaggableItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsTaggable());
    ASSERT_NE(item->GetMarker(), nullptr) << "the beacon's marker is on the interface";
    ASSERT_NE(item->GetText(), nullptr);
    EXPECT_EQ(item->GetText()->GetString(), u"Nav Beacon");
    // Taken before the hold, since the ship may already be under way by the time the tag is full.
    const float before = DistanceTo(*beacon);

    // The view swings round in about half a second; the tag then fills in about 0.4 s.
    HoldViewOn(beacon->GetTransform().GetPosition(), 1.5f);
    EXPECT_LT(item->GetDistanceFromScreenCentre(), 120.0f) << "the marker sits near the screen centre";
    ASSERT_TRUE(item->IsTagComplete());
    EXPECT_EQ(navigation->GetCurrentlyTaggedNavigationOption(), beacon);
    // The final instruction is read, not the current one, so the check also holds while other
    // instructions run ahead of the orbit.
    auto* orbit = dynamic_cast<NavigationInstructionOrbit*>(navigation->GetInstructionRunner()->GetFinalInstruction());
    ASSERT_NE(orbit, nullptr) << "the beacon queues its orbit";

    // Leaving the mode before the flight shows that neither the journey nor the finished tag
    // depends on the view staying on the beacon.
    hub->SetTaggingMode(false);
    Seconds(40.0f);
    EXPECT_LT(DistanceTo(*beacon), before - 200.0f) << "from " << before;
    // The ship may be anywhere inside the orbit's outer limit plus 80 units of slack: a limit of
    // 300 would accept anything below 380.
    EXPECT_LT(DistanceTo(*beacon), beacon->m_maxOrbit + 80.0f);
    EXPECT_TRUE(item->IsTagComplete()) << "the current destination keeps its tag";
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTagging, ANewDestinationTakesTheBeaconsTagAway) {
    ASSERT_NO_FATAL_FAILURE(SetUpFlight());
    TaggableItem* item = beacon->GetTaggableItem();
    // Completes the tag without turning the view; the frame after it runs before navigation is
    // asked for its destination.
    item->InstantTag();
    runtime.Step(kFrame);
    ASSERT_EQ(navigation->GetCurrentlyTaggedNavigationOption(), beacon);
    // The start place's orbit is another destination.
    auto* place = runtime.FindObjectOfType<ShipLandingPlace>();
    ASSERT_NE(place, nullptr);
    // The new destination is set directly on the navigation system, with no second tag involved,
    // so the change of destination alone has to clear the beacon's tag.
    navigation->SetNavigationObject(place->GetStandardOrbitNavigation());
    runtime.Step(kFrame);
    // Both checks are needed: a tag that is merely not complete could still be partly filled.
    EXPECT_FALSE(item->IsTagComplete());
    EXPECT_TRUE(item->IsTagEmpty());
}

// Three rounds run on the same filter and manager: hold and let go early, hold and complete the
// tag, then tap. Each starts from what the last one left, so their order can't be changed freely.
TEST_F(MissionTagging, AHeldInputPlacesTheWaypointAheadAndAQuickTapRemovesIt) {
    ASSERT_NO_FATAL_FAILURE(SetUpFlight());
    auto* waypoints = dynamic_cast<CustomWaypointManager*>(ship->GetCustomWaypointManager());
    ASSERT_NE(waypoints, nullptr);
    auto* filter = runtime.FindObjectOfType<UIInteractionFilterCreateCustomWaypoint>();
    ASSERT_NE(filter, nullptr) << "the waypoint input is live in tagging mode";
    // Ruled out first, so that a waypoint missing further down points to the input and not to the
    // ship's position.
    ASSERT_TRUE(waypoints->IsWithinBounds());

    using Stack = UIInteractionStack;
    // Hands the event straight to the waypoint filter, past the keyboard and the interaction
    // stack; the next test covers that route.
    auto send = [&](Stack::ButtonPressType type) {
        Stack::ButtonInputEvent event;
        event.m_buttonPressed = Stack::PressedButton::KeyboardC;
        event.m_actionType = type;
        filter->SendButtonEvent(event);
    };
    send(Stack::ButtonPressType::PressDown);
    // 45 frames at 30 a second are 1.5 seconds, far beyond the quarter second a hold needs. Held
    // is sent again before each step, as for a key kept down.
    for (int frame = 0; frame < 45; ++frame) {
        send(Stack::ButtonPressType::Held);
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(waypoints->DoesCustomWaypointExist()) << "held for more than a quarter second";
    auto* waypoint = waypoints->GetCustomWaypoint()->GetComponent<CustomNavigationWaypoint>();
    ASSERT_NE(waypoint, nullptr);
    EXPECT_FALSE(waypoint->GetTaggableItem()->IsTagComplete()) << "moved with the view, its tag does not fill";
    // Let go before it is fully tagged: it goes.
    send(Stack::ButtonPressType::Release);
    runtime.Step(kFrame);
    EXPECT_FALSE(waypoints->DoesCustomWaypointExist());

    // A waypoint completed by the player's hold stays, and the ship goes there; a tap removes it.
    send(Stack::ButtonPressType::PressDown);
    // 12 frames are 0.4 seconds; a quarter second is 7.5 frames, so this hold is long enough with
    // little to spare.
    for (int frame = 0; frame < 12; ++frame) {
        send(Stack::ButtonPressType::Held);
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(waypoints->DoesCustomWaypointExist());
    // Fetched again because the first waypoint was removed on release and the old pointer must not
    // be used.
    waypoint = waypoints->GetCustomWaypoint()->GetComponent<CustomNavigationWaypoint>();
    // The tag has to be full before the release is sent: the release decides, removing the
    // waypoint in the first round and keeping it here.
    waypoint->GetTaggableItem()->InstantTag();
    send(Stack::ButtonPressType::Release);
    runtime.Step(kFrame);
    ASSERT_TRUE(waypoints->DoesCustomWaypointExist()) << "a full tag survives the release";
    EXPECT_EQ(navigation->GetCurrentlyTaggedNavigationOption(), waypoint);
    // No Held event and no frame comes between press and release, so this can't count as a hold.
    send(Stack::ButtonPressType::PressDown);
    send(Stack::ButtonPressType::Release);
    runtime.Step(kFrame);
    EXPECT_FALSE(waypoints->DoesCustomWaypointExist()) << "a quick tap removes it and places none";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The keyboard itself, through the interface's key events: a held C places a waypoint ahead and
// letting go early removes it (press, hold and release all reach the stack).
TEST_F(MissionTagging, TheKeyboardsHeldCPlacesAWaypointAndItsReleaseRemovesIt) {
    ASSERT_NO_FATAL_FAILURE(SetUpFlight());
    auto* waypoints = dynamic_cast<CustomWaypointManager*>(ship->GetCustomWaypointManager());
    ASSERT_NE(waypoints, nullptr);
    // With none present at the start, the waypoint found after the hold must come from the key.
    ASSERT_FALSE(waypoints->DoesCustomWaypointExist());
    // The key stays down until the matching call with false; the test sends no Held events of its
    // own.
    script.Key(engine::KeyCode::C, true);
    for (int frame = 0; frame < 45; ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(waypoints->DoesCustomWaypointExist()) << "held for more than a quarter second";
    script.Key(engine::KeyCode::C, false);
    // Two frames let the release travel from the key through the stack to the filter; the direct
    // calls in the test above need one.
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_FALSE(waypoints->DoesCustomWaypointExist()) << "released before it was fully tagged";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTagging, TheTriggerHoldsTaggingModeTheSpaceKeyTogglesItAndTheLocksWin) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    hub = ContextControl::Instance();
    auto* modes = runtime.FindObjectOfType<UIInteractionFilterTaggingTargetingModeSwitch>();
    auto* hotkeys = runtime.FindObjectOfType<UIInteractionFilterUIInteractiveHotkeys>();
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(hotkeys, nullptr);
    using Stack = UIInteractionStack;
    // Returns the filter's response, which the hotkey checks at the end compare.
    auto press = [&](UIInteractionFilter& filter, Stack::PressedButton button, Stack::ButtonPressType type) {
        Stack::ButtonInputEvent event;
        event.m_buttonPressed = button;
        event.m_actionType = type;
        return filter.SendButtonEvent(event);
    };
    // No frame runs between press and release, nor before the checks, so the mode has to change
    // while the event is handled and not in a later update.
    auto tap = [&](Stack::PressedButton button) {
        press(*modes, button, Stack::ButtonPressType::PressDown);
        press(*modes, button, Stack::ButtonPressType::Release);
    };
    // Landed, tagging is locked: the trigger changes nothing.
    press(*modes, Stack::PressedButton::LeftTriggerDigital, Stack::ButtonPressType::PressDown);
    EXPECT_FALSE(hub->IsInTaggingMode());
    // Lets go while still landed, so that no held trigger is carried into the flight.
    press(*modes, Stack::PressedButton::LeftTriggerDigital, Stack::ButtonPressType::Release);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    tap(Stack::PressedButton::KeyboardSpace);
    EXPECT_TRUE(hub->IsInTaggingMode());
    tap(Stack::PressedButton::LeftTriggerDigital);
    EXPECT_FALSE(hub->IsInTaggingMode()) << "the trigger's release leaves the mode the space key entered";
    // No Release follows this press, so the highlight block alone must end the mode.
    press(*modes, Stack::PressedButton::LeftTriggerDigital, Stack::ButtonPressType::PressDown);
    EXPECT_TRUE(hub->IsInTaggingMode());
    modes->SendHighlightBlock();
    EXPECT_FALSE(hub->IsInTaggingMode()) << "a filter above taking the highlight ends the hold";

    EXPECT_EQ(press(*hotkeys, Stack::PressedButton::KeyboardH, Stack::ButtonPressType::PressDown),
              Stack::EventResponse::BlockEventPass)
        << "H is swallowed with nothing bound to it";
    // C has to pass through this filter because the custom waypoint filter acts on the same key.
    EXPECT_EQ(press(*hotkeys, Stack::PressedButton::KeyboardC, Stack::ButtonPressType::PressDown),
              Stack::EventResponse::PassEventThrough);
}

}  // namespace

namespace {

// The on-screen tag button in the corner: a tap enters tagging mode once the ship is off its pad,
// and the next leaves it; on the pad the lock keeps the mode off.
TEST_F(MissionTagging, TheTagButtonTogglesTaggingModeOnceTheShipIsOffItsPad) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ContextControl* control = ContextControl::Instance();
    auto tapButton = [&] {
        // These calls queue the touch; the loop steps the mission until the script has played out,
        // closing wait included, so each check reads the state after a whole tap.
        script.TouchDown(0, {1820, 70}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    };
    tapButton();
    EXPECT_FALSE(control->IsInTaggingMode()) << "landed, the station's lock holds";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    tapButton();
    EXPECT_TRUE(control->IsInTaggingMode());
    tapButton();
    EXPECT_FALSE(control->IsInTaggingMode());
}

}  // namespace
