// The shipped mission starts with the ship landed at its start place: the take-off rig carries it
// up with the controls blocked and the interface hidden, and it leaves in normal flight circling
// the place, with every counted request it took given back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "engine/core/Transform.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipAnims.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/navigation/NavigationObjectTakeOff.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/flight/player/PlayerShipMotionInstructionTakeOff.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/LandingGearAnimationController.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"

namespace {

class MissionTakeOff : public HeadlessMissionFixture {
protected:
    MissionTakeOff() : HeadlessMissionFixture("veltranix-mission-takeoff") {}
};

// Follows one take-off through three stages: landed, carried by the rig, and in flight. The
// request counts are noted before it starts and compared during and after it, so a request that is
// not given back shows up as a difference.
TEST_F(MissionTakeOff, TheShipStartsLandedAndTakesOffOnItsRigGivingBackEveryCountedRequest) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ContextControl* hub = ContextControl::Instance();
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    auto* place = runtime.FindObjectOfType<ShipLandingPlace>();
    ASSERT_NE(flight, nullptr);
    ASSERT_NE(navigation, nullptr);
    ASSERT_NE(place, nullptr);
    // The rig is reached through the place itself: its take-off navigation object holds the rig
    // that will carry the ship.
    auto* takeOff = dynamic_cast<NavigationObjectTakeOff*>(place->m_takeOffNavigation.Get());
    ASSERT_NE(takeOff, nullptr);
    PlayerShipTrackingAnimation* rig = takeOff->m_takeOffRig.Get();
    ASSERT_NE(rig, nullptr);
    auto* gear = dynamic_cast<LandingGearAnimationController*>(ship->GetLandingGearAnimationController());
    ASSERT_NE(gear, nullptr);

    // Landed at the start place, with tagging locked until the take-off.
    EXPECT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
    EXPECT_EQ(navigation->GetLandedAt(), place);
    EXPECT_FALSE(navigation->HasEverTakenOff());
    // This one lock is the take-off's to release; the count is expected to be 0 once the ship
    // flies.
    EXPECT_EQ(hub->GetTaggingLockCount(), 1);
    hub->SetTaggingMode(true);
    EXPECT_FALSE(hub->IsInTaggingMode());
    const engine::Vector3 start = ship->GetTransform().GetPosition();
    Seconds(1.0f);
    EXPECT_LT(engine::Vector3::Distance(ship->GetTransform().GetPosition(), start), 0.01f) << "a landed ship stays";
    EXPECT_TRUE(gear->GetSetter()->IsExtended());

    // Noted as a baseline, because other holders may already have requests open; the checks below
    // look for one more than this, not for a fixed number.
    const int blocksBefore = hub->GetGameControlBlockReqs();
    const int hidesBefore = hub->GetHideUIRequests();
    // Empties the record so that the engine start event found below can only belong to this
    // take-off.
    audio.ClearPostedEvents();
    // Started directly on the motion control, and not with the fixture's TakeOff, so that the test
    // can stop one second in and look at the ship on its rig.
    flight->StartTakeOff();
    Seconds(1.0f);
    auto* running = dynamic_cast<PlayerShipMotionInstructionTakeOff*>(
        flight->m_shipMotionInstructionRunner->GetCurrentInstruction());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(flight->GetCurrentState(), CurrentShipState::Landed) << "landed until the rig lets it go";
    const TargetIdentifier* shipTarget = TargetManager::Instance()->GetPlayerShip();
    ASSERT_NE(shipTarget, nullptr);
    EXPECT_TRUE(shipTarget->IsStealthed()) << "enemies leave it be until it flies";
    // A second call while the take-off is running must change nothing: the two counts below must
    // stand at one above the baseline, not two, or the single return at the end would leave a
    // request open.
    flight->StartTakeOff();
    EXPECT_EQ(hub->GetGameControlBlockReqs(), blocksBefore + 1);
    EXPECT_EQ(hub->GetHideUIRequests(), hidesBefore + 1);
    // The ship moves because it is a child of the rig's tracking node, which the clip animates;
    // the parent must be gone again once it flies.
    EXPECT_EQ(ship->GetTransform().GetParent(), rig->m_shipTrackingNode.Get()) << "carried by the rig";
    EXPECT_TRUE(rig->m_animation->IsPlaying("TakeOff"));
    EXPECT_FALSE(gear->GetSetter()->IsExtended()) << "the legs come up";
    const auto posted = audio.GetPostedEventNames();
    EXPECT_NE(std::find(posted.begin(), posted.end(), PlayerShipMotionInstructionTakeOff::c_engineStartEvent),
              posted.end());
    EXPECT_GT(ship->GetTransform().GetPosition().y, start.y + 1.0f) << "rising with the clip";

    // Steps until normal flight, for 300 frames (10 seconds) at most, so a take-off that never
    // ends fails at the assert below and doesn't hang the run.
    for (int frame = 0; frame < 30 * 10 && flight->GetCurrentState() != CurrentShipState::NormalFlight; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);
    // The target record fetched during the climb is read again here, so stealth is seen both on
    // and off for the same object.
    EXPECT_FALSE(shipTarget->IsStealthed());
    EXPECT_EQ(hub->GetGameControlBlockReqs(), blocksBefore);
    EXPECT_EQ(hub->GetHideUIRequests(), hidesBefore);
    EXPECT_EQ(hub->GetTaggingLockCount(), 0);
    EXPECT_EQ(ship->GetTransform().GetParent(), nullptr) << "off the rig";
    EXPECT_EQ(navigation->GetLandedAt(), nullptr);
    EXPECT_TRUE(navigation->HasEverTakenOff());
    hub->SetTaggingMode(true);
    EXPECT_TRUE(hub->IsInTaggingMode()) << "tagging is free again";
    // Switched off again so that the rest of the flight runs outside tagging mode.
    hub->SetTaggingMode(false);

    // Gives navigation a second to take up the orbit, which is then expected as the current
    // instruction and not merely a queued one.
    Seconds(1.0f);
    auto* circle =
        dynamic_cast<NavigationInstructionOrbit*>(navigation->GetInstructionRunner()->GetCurrentInstruction());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetNavigationObject(), place->GetStandardOrbitNavigation());
    EXPECT_TRUE(flight->IsSoftColliderEnabled()) << "in flight the soft collider is on";
    Seconds(15.0f);
    const float fromPlace =
        engine::Vector3::Distance(ship->GetTransform().GetPosition(), place->GetTransform().GetPosition());
    // The distance is compared with the orbit's own limits, widened by 60 units on each side:
    // limits of 200 and 300 would accept anything between 140 and 360.
    EXPECT_GT(fromPlace, circle->GetMinOrbit() - 60.0f);
    EXPECT_LT(fromPlace, circle->GetMaxOrbit() + 60.0f);
    // The speed check rules out a ship that hangs still inside that band.
    EXPECT_GT(flight->GetVelocity().Magnitude(), 5.0f);
    // Well after the take-off the real legs give way to the hull's fake ones.
    EXPECT_FALSE(gear->m_realLandingLegs->GetActiveSelf());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

namespace {

// The jump's rig is in the scene for the hyperdrive: departure first, then arrival.
TEST_F(MissionTakeOff, TheSceneHoldsTheHyperjumpRigWithItsDepartureAndArrival) {
    // Nothing is played here; the test reads how the rig is set up while the ship is still landed.
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PlayerShipAnims* anims = PlayerShipAnims::Instance();
    ASSERT_NE(anims, nullptr);
    PlayerShipTrackingAnimation* rig = anims->GetHyperjumpAnim();
    ASSERT_NE(rig, nullptr);
    // Asserted before the clips are indexed, since a shorter list would make the next two lines
    // read past its end.
    ASSERT_EQ(rig->m_animationClips.size(), 2u);
    EXPECT_EQ(rig->m_animationClips[0]->GetName(), "HyperjumpDeparture");
    EXPECT_EQ(rig->m_animationClips[1]->GetName(), "HyperjumpArrival");
    EXPECT_NE(rig->m_shipTrackingNode.Get(), nullptr);
    // The rig has to be present but inactive as long as no jump is running.
    EXPECT_FALSE(rig->IsActive());
}

}  // namespace

namespace {

// The purge needs the ship in flight, and holds the cargo-bay dock slot while it runs.
TEST_F(MissionTakeOff, OnceUpThePurgeHoldsTheCargoBayDockUntilItIsCalledOff) {
    // CanPurge is refused twice for different reasons, first because the ship is landed and then
    // because the slot is booked; the successful check between them separates the two.
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipPurgeAtmosphereSystem* purge = ship->GetPurgeSystem();
    auto* slots = dynamic_cast<ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking());
    ASSERT_NE(purge, nullptr);
    ASSERT_NE(slots, nullptr);
    EXPECT_FALSE(purge->CanPurge()) << "not while landed";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    // An assert, because the booking checks below mean nothing if the purge can't start.
    ASSERT_TRUE(purge->CanPurge());
    purge->PurgeRooms(0);
    // No frame has run since PurgeRooms, so the slot must be booked within the call itself.
    EXPECT_FALSE(slots->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    EXPECT_FALSE(purge->CanPurge()) << "the dock is taken";
    purge->CancelPurge();
    // The mission runs for a second after the cancel before the slot is expected back, so the
    // release need not happen inside CancelPurge.
    Seconds(1.0f);
    EXPECT_TRUE(slots->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock));
    // Goes beyond the dock check: no other alignment slot may be left booked either.
    EXPECT_EQ(slots->GetCurrentlyBookedAligns(), 0);
}

}  // namespace
