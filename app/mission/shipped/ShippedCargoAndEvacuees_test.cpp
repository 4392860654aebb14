// The cargo drop (C02_M24) and the evacuation (C02_M25) as shipped. The container adrift off Haven
// comes aboard by the tractor beam and, landed at the cargo spaceport in Orrin Reach, is taken off
// the ship by the station's beams while the scene holds; the evacuees walk aboard at Orrin Reach's
// way station to the passenger seats and are brought home; a missing crew member's pod is fetched
// from a generated rescue's target area (C02_M27). The missions end won.
#include <gtest/gtest.h>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/screens/TopBarRequest.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/flight/tagging/TractorBeamTaggableItem.h"
#include "game/missions/objectives/MissionObjectiveDefendFriendlyShip.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/MissionEventActionDisembarkCargoAtStation.h"
#include "game/missions/passengers/EscapePodNewCrewmember.h"
#include "game/missions/passengers/MissionObjectiveCollectRescueEscapePodDynamic.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/passengers/MissionObjectiveReturnRescuedCrewFromPod.h"
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/setpieces/ColonySpaceport.h"
#include "game/missions/stations/ColonySpaceportLandable.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/SimpleTractorBeamEffect.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

// The tractor beam worked as a player does: a crew member at its console, the object tagged.
class TractorBeamMissionFixture : public CapitalShipMissionFixture {
protected:
    using CapitalShipMissionFixture::CapitalShipMissionFixture;

    // Tagged, the ship lines its cargo bay up with the object; the beam then pulls it in.
    void TakeAboard(TractorBeamGrabbableObject* object) {
        // The beam is looked up on each call, so derived fixtures need not hold one. The callers
        // take off and man the beam's console before they come here.
        TractorBeam* beam = runtime.FindObjectOfType<TractorBeam>();
        auto* tag = object->GetGameObject().GetComponent<TractorBeamTaggableItem>();
        ASSERT_TRUE(beam && tag);
        dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem())->SetNavigationObject(tag);
        // The ship steers itself until the beam names this object as the one to grab. The check
        // that follows the wait catches both a timeout and a beam that settled on something else.
        StepUntil(90.0f, [&] { return beam->m_toGrab.Get() == object; });
        ASSERT_EQ(beam->m_toGrab.Get(), object) << "the ship lined its cargo bay up";
        ASSERT_TRUE(beam->CanGrab());
        beam->GrabObject();
        // Being aboard is not enough: the beam must have switched off as well, or the next step
        // would begin while it is still working.
        StepUntil(30.0f, [&] { return object->IsOnBoardShip() && !beam->IsTractorBeamActive(); });
        ASSERT_TRUE(object->IsOnBoardShip());
        // The object now blocks the cargo bay. A hand-over at a station later takes its cargo from
        // this very place.
        ASSERT_EQ(beam->GetBlockingItem(), object);
    }
};

class ShippedCargoDrop : public TractorBeamMissionFixture {
protected:
    ShippedCargoDrop() : TractorBeamMissionFixture("veltranix-cargo-drop") {}

    // The mission must be loaded before the lookups, since they search the running scene. A fatal
    // failure here makes the test framework skip the test body, so the tests use these pointers
    // without checking them again.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M24"));
        retrieve = runtime.FindObjectOfType<MissionObjectiveTractorBeamObjectOnce>();
        land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
        beam = runtime.FindObjectOfType<TractorBeam>();
        ASSERT_TRUE(retrieve && land && beam);
        container = retrieve->m_objectToRetrieve.Get();
        ASSERT_NE(container, nullptr);
    }
    // Raiders come for the spaceport's guard as the ship arrives: its shield is down and its gun off
    // until they are gone, when both come back and the guard is safe.
    void DriveTheRaidersOffTheGuard() {
        auto* defend = runtime.FindObjectOfType<MissionObjectiveDefendFriendlyShip>();
        ASSERT_NE(defend, nullptr);
        ShipShieldDamageable* shield = defend->m_shield.Get();
        // Using at() makes a guard without a turret throw, which is reported as a test failure,
        // instead of reading past the end.
        ShipStandaloneTurret* gun = defend->m_turretsToEnable.at(0).Get();
        ASSERT_TRUE(shield && gun);
        EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 0.0f) << "the guard's shield starts empty";
        EXPECT_FALSE(gun->IsAttackEnabled());
        EXPECT_EQ(defend->GetDisplayType(), MissionObjectiveInProgressDisplayType::HealthBar);
        // The bar reads full while the shield is empty, so it does not measure the shield.
        EXPECT_FLOAT_EQ(defend->GetHealthBar(), 1.0f);
        auto* raiders = runtime.FindObjectOfType<FighterSpawner>();
        ASSERT_NE(raiders, nullptr);
        StepUntil(10.0f, [&] { return !raiders->GetLastActionSpawnedFighters().empty(); });
        ASSERT_FALSE(raiders->GetLastActionSpawnedFighters().empty());
        // With the raiders out and alive for a second the objective must still be open. Otherwise
        // its completion below could not be put down to their fall.
        Seconds(1.0f);
        EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress);
        // A raider's handle may already be empty, and such an entry is skipped.
        for (const auto& raider : raiders->GetLastActionSpawnedFighters())
            if (auto* hull = raider ? raider->GetGameObject().GetComponent<DamageableFighterShipHull>() : nullptr)
                ShootDown(*hull);
        // Waits for any change of state and checks which one afterwards, so a failed defence ends
        // the wait at once instead of using up the 20 seconds.
        StepUntil(20.0f, [&] { return defend->GetCurrentObjectiveState() != State::InProgress; });
        ASSERT_EQ(defend->GetCurrentObjectiveState(), State::Complete);
        EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 1.0f) << "refilled";
        EXPECT_TRUE(shield->IsOverdriveActive());
        EXPECT_TRUE(gun->IsAttackEnabled()) << "its gun joins in";
    }
    // As a container that starts the mission aboard is put there.
    void PlaceContainerAboard() {
        // Both calls are needed: the first puts the container at the beam's main object transform,
        // the second registers it as what blocks the bay, which is where a hand-over looks for
        // cargo.
        container->SetReleased(beam->GetMainObjectTransform(), true);
        beam->SetBlockingItem(container);
    }
    // A hand-over wired to the home station the ship starts landed at.
    MissionEventActionDisembarkCargoAtStation* HomeHandover(const char* name, float seconds) {
        // Call this while the ship is landed, because the station is read from where it stands at
        // that moment. The cast drops the const that the query puts on it. A time of zero makes a
        // hand-over that finishes within its own call.
        auto* handover = runtime.CreateGameObject(name)->AddComponent<MissionEventActionDisembarkCargoAtStation>();
        handover->m_station =
            const_cast<LandableStation*>(dynamic_cast<const LandableStation*>(ObjectiveQueries::LandedAt()));
        // Each hand-over gets a Dock of its own, so the cargo's parent tells which of them set it
        // down.
        handover->m_lerpToTargetTransform = &runtime.CreateGameObject("Dock")->GetTransform();
        handover->m_lerpTime = seconds;
        return handover;
    }

    // Filled in SetUp and owned by the mission scene, so these hold no longer than it does.
    MissionObjectiveTractorBeamObjectOnce* retrieve = nullptr;
    MissionObjectiveLandAtStation* land = nullptr;
    TractorBeam* beam = nullptr;
    TractorBeamGrabbableObject* container = nullptr;
};

TEST_F(ShippedCargoDrop, TheContainerComesAboardAndTheSpaceportsBeamsTakeItOffWhileTheSceneHolds) {
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    EXPECT_EQ(retrieve->GetText()->GetString(), u"Pull the Cargo Container aboard");
    EXPECT_EQ(land->GetCurrentObjectiveState(), State::InProgress) << "waits for the spaceport to be found";
    // The manager's target area follows the step that is due: the start area while the container
    // is adrift, the mission's target area once it is aboard.
    EXPECT_EQ(ObjectiveManager::Instance()->GetTargetArea(), mission->GetStartArea()) << "the container first";

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());
    ASSERT_NO_FATAL_FAILURE(TakeAboard(container));
    // Gives the objective time to notice the container before its state is read.
    Seconds(0.5f);
    EXPECT_EQ(retrieve->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(ObjectiveManager::Instance()->GetTargetArea(), mission->GetTargetArea());

    JumpTo(mission->GetTargetArea());
    Seconds(1.0f);
    // Searched for after the jump, when the ship is in the area where the spaceport stands.
    auto* handover = runtime.FindObjectOfType<MissionEventActionDisembarkCargoAtStation>();
    ASSERT_NE(handover, nullptr);
    const ColonySpaceport* spaceport = ColonySpaceport::Instance();
    ASSERT_NE(spaceport, nullptr);
    LandableStation* station = spaceport->GetLandingStation();
    ASSERT_EQ(land->m_targetLandable.Get(), station) << "the surrogate named the spaceport's station";
    EXPECT_TRUE(station->IsCurrentlyLandable());
    ASSERT_EQ(station->m_simpleTractorEffects.size(), 2u);
    for (const auto& effect : station->m_simpleTractorEffects) EXPECT_FALSE(effect->m_enableHierachy->GetActiveSelf());

    ASSERT_NO_FATAL_FAILURE(DriveTheRaidersOffTheGuard());

    ContextControl* hub = ContextControl::Instance();
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    // Hiding the interface is a counted request, and others may already hold some. The test
    // therefore compares with the count before landing: one more during the hand-over, the same
    // number again after it.
    const int hidden = hub->GetHideUIRequests();
    ASSERT_NO_FATAL_FAILURE(LandAt(station));
    StepUntil(2.0f, [&] { return handover->IsHolding(); });
    ASSERT_TRUE(handover->IsHolding()) << "landed with the container, the hand-over starts";
    // The bay is freed when the hand-over begins, not when the cargo arrives, so from here on the
    // container belongs to the glide.
    EXPECT_EQ(beam->GetBlockingItem(), nullptr) << "the bay is free";
    EXPECT_EQ(hub->GetHideUIRequests(), hidden + 1);
    // The block on the door is a counter too. It has to be back at zero afterwards, or the door
    // would stay blocked after the scene.
    EXPECT_EQ(door->m_breachBlockedCounter, 1);
    EXPECT_TRUE(ship->GetCCTV()->IsLocked());
    engine::Transform* deposit = spaceport->m_cargoDepositNode.Get();
    // The glide moves this base transform and in the end gives it a new parent, so distances and
    // parent are read from it and not from the container component.
    engine::Transform* root = container->GetBaseTransform();
    for (const auto& effect : station->m_simpleTractorEffects) {
        EXPECT_TRUE(effect->m_enableHierachy->GetActiveSelf()) << "the station's beams hold it";
        EXPECT_EQ(effect->m_tracking.Get(), root);
    }
    const float startDistance = engine::Vector3::Distance(root->GetPosition(), deposit->GetPosition());
    // Halfway through, the cargo must be clearly on its way but not there. From a start 20 units
    // out, it would have to be between 5 and 15 units away now, so a cargo that snaps across or
    // never moves fails.
    Seconds(1.5f);
    const float midDistance = engine::Vector3::Distance(root->GetPosition(), deposit->GetPosition());
    EXPECT_LT(midDistance, startDistance * 0.75f) << "gliding to the receiving point";
    EXPECT_GT(midDistance, startDistance * 0.25f) << "not there yet";
    EXPECT_TRUE(handover->IsHolding());

    StepUntil(3.0f, [&] { return !handover->IsHolding(); });
    EXPECT_FALSE(handover->IsHolding());
    EXPECT_EQ(root->GetParent(), deposit) << "set down at the receiving point";
    EXPECT_LT(engine::Vector3::Distance(root->GetPosition(), deposit->GetPosition()), 0.01f);
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
    EXPECT_FALSE(ship->GetCCTV()->IsLocked());
    for (const auto& effect : station->m_simpleTractorEffects) EXPECT_FALSE(effect->m_enableHierachy->GetActiveSelf());
    // The container is hidden a little after it is set down, so it is seen resting at the
    // receiving point first.
    Seconds(0.2f);
    EXPECT_FALSE(root->GetGameObject().GetActiveSelf()) << "put away after it was set down";
    // The container has left the bay and been put away by now, and the objective must not reopen
    // because of that.
    EXPECT_EQ(retrieve->GetCurrentObjectiveState(), State::Complete) << "retrieved once is done for good";
    EXPECT_EQ(land->GetCurrentObjectiveState(), State::Complete);
    EXPECT_FALSE(station->IsCurrentlyLandable()) << "closed again once landed";

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

TEST_F(ShippedCargoDrop, AHandOverNeedsCargoAndTheStationItsShipIsDownAtAndGivesBackItsHoldAtOnceOrWhenCutOff) {
    ContextControl* hub = ContextControl::Instance();
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    const int hidden = hub->GetHideUIRequests();
    // The ship is never taken off in this test. It stays landed at home, which HomeHandover relies
    // on for its station.
    Seconds(1.0f);

    auto* instant = HomeHandover("Instant", 0.0f);
    instant->PerformAction();
    EXPECT_FALSE(instant->IsHolding()) << "nothing in the bay: no hold";
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);

    auto* elsewhere = HomeHandover("Elsewhere", 0.0f);
    // The station is the one thing changed from the helper's wiring, so with cargo in the bay the
    // refusal can come only from the ship being landed somewhere else.
    elsewhere->m_station = runtime.CreateGameObject("OtherStation")->AddComponent<LandableStation>();
    ASSERT_NO_FATAL_FAILURE(PlaceContainerAboard());
    elsewhere->PerformAction();
    EXPECT_FALSE(elsewhere->IsHolding()) << "landed at another station";
    EXPECT_EQ(beam->GetBlockingItem(), container) << "the cargo stays in the bay";

    // A glide of no time sets the cargo down and gives the hold back in the same frame.
    engine::Transform* root = container->GetBaseTransform();
    // The same action that was refused with an empty bay is run again, which shows that a refusal
    // uses nothing up. The container is still in the bay because the other station's hand-over
    // left it there.
    instant->PerformAction();
    EXPECT_FALSE(instant->IsHolding());
    EXPECT_EQ(root->GetParent(), instant->m_lerpToTargetTransform.Get());
    EXPECT_EQ(beam->GetBlockingItem(), nullptr);
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
    EXPECT_TRUE(root->GetGameObject().GetActiveSelf()) << "seen set down for a frame";
    // One frame separates setting down from putting away.
    runtime.Step(kFrame);
    EXPECT_FALSE(root->GetGameObject().GetActiveSelf());

    // Cut off mid-glide, the cargo is set down where it was going and nothing stays held.
    root->GetGameObject().SetActive(true);
    // The earlier hand-over took the container out of the bay and switched it off, so it is
    // switched on and put back before the next one can take it.
    ASSERT_NO_FATAL_FAILURE(PlaceContainerAboard());
    auto* slow = HomeHandover("Slow", 5.0f);
    slow->PerformAction();
    ASSERT_TRUE(slow->IsHolding());
    EXPECT_TRUE(ship->GetCCTV()->IsLocked());
    Seconds(1.0f);
    // Stopped after one second of a five second glide. No step follows before the checks, so
    // switching the object off must itself set the cargo down and give back the interface, the
    // door and the cameras.
    slow->GetGameObject().SetActive(false);
    EXPECT_FALSE(slow->IsHolding());
    EXPECT_EQ(root->GetParent(), slow->m_lerpToTargetTransform.Get());
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
    EXPECT_FALSE(ship->GetCCTV()->IsLocked());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

class ShippedEvacuation : public TractorBeamMissionFixture {
protected:
    ShippedEvacuation() : TractorBeamMissionFixture("veltranix-evacuation") {}

    // The objective the pod's first release made, once listed.
    const MissionObjectiveReturnRescuedCrewFromPod* PodObjective() const {
        // Returns the first match, or null when none is listed. The objective stays the manager's
        // own.
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (auto* pod = dynamic_cast<const MissionObjectiveReturnRescuedCrewFromPod*>(o.get())) return pod;
        return nullptr;
    }
    int Announcements(const std::string& name) const {
        int n = 0;
        // Counts the queued alerts whose text contains the name, so two means that the find was
        // announced twice. The texts are UTF-16 and are converted first because crew names are
        // plain strings.
        for (const auto& active : TopBarInfoQueue::Instance()->GetQueue())
            n += engine::Utf16::ToUtf8(active.m_linkedRequest->GetText()->GetString()).find(name) != std::string::npos;
        return n;
    }
    // Takes off, goes to Orrin Reach and brings the survivor's pod aboard.
    void FetchThePod() {
        // Sets pod and survivor, which are null until this has run. A test that reads either of
        // them must call it first.
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        JumpTo(MissionManager::Instance()->GetCurrentMission()->GetTargetArea());
        Seconds(1.0f);
        pod = runtime.FindObjectOfType<EscapePodNewCrewmember>();
        ASSERT_NE(pod, nullptr);
        survivor = dynamic_cast<CharacterAvatar*>(pod->m_escapePod->GetPassengerInstance());
        ASSERT_NE(survivor, nullptr);
        EXPECT_EQ(survivor->GetCrewMemberData()->GetFirstName(), pod->GetCrewMemberData()->GetFirstName())
            << "the pod carries the generator's crew member";
        // The pod adrift gives no objective yet. It appears when the pod is released inside the
        // ship, which the tests check after this returns.
        EXPECT_EQ(PodObjective(), nullptr);
        ASSERT_NO_FATAL_FAILURE(ManTheBeam());
        // Ten seconds adrift would show as lost health if the seat gave no air.
        Seconds(10.0f);
        EXPECT_FLOAT_EQ(survivor->GetHealthState()->GetCurrentHealthTotal(), survivor->GetHealthState()->GetMaxHealth())
            << "the pod's seat keeps its survivor breathing out in space";
        ASSERT_NO_FATAL_FAILURE(TakeAboard(pod->m_escapePod->m_grabbableObject.Get()));
        Seconds(0.5f);
    }

    EscapePodNewCrewmember* pod = nullptr;
    CharacterAvatar* survivor = nullptr;

    // The bring-home objective when it is enabled and in the manager's list.
    const MissionObjectiveTransportPassengerToBase* Listed() const {
        // The component is in the scene before there is anyone to bring home, so finding it proves
        // nothing. The manager lists records, and so the component's record is what gets compared.
        auto* home = runtime.FindObjectOfType<MissionObjectiveTransportPassengerToBase>();
        if (!home) return nullptr;
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (o == home->GetRecord()) return home;
        return nullptr;
    }
    int Seated() const {
        int n = 0;
        // An empty seat handle adds nothing, and each occupied seat adds one.
        for (const auto& seat : ship->GetShipStations()->GetPassengerSeatStations())
            n += seat && seat->GetOccupiedBy() != nullptr;
        return n;
    }
};

TEST_F(ShippedEvacuation, TheEvacueesWalkAboardAtTheWayStationToTheSeatsAndComeHomeAlive) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M25"));
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    auto* land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(Listed(), nullptr) << "nobody to bring home yet";
    ASSERT_NO_FATAL_FAILURE(FetchThePod());
    const std::string name = survivor->GetCrewMemberData()->GetSecondName();
    EXPECT_TRUE(pod->HasAnnounced());
    EXPECT_EQ(Announcements(name), 1) << "the commander says who was found";
    const MissionObjectiveReturnRescuedCrewFromPod* bringHome = PodObjective();
    ASSERT_NE(bringHome, nullptr);
    EXPECT_EQ(bringHome->GetCurrentObjectiveState(), State::InProgress);
    // Here the survivor is a side task. In the generated rescue the same kind of objective is
    // required.
    EXPECT_TRUE(bringHome->CategoriseAsOptional());
    EXPECT_EQ(engine::Utf16::ToUtf8(bringHome->GetText()->GetString()), "Bring " + name + " home alive");
    EXPECT_FLOAT_EQ(bringHome->GetHealthBar(), 1.0f);
    EXPECT_EQ(bringHome->GetAssociatedArea(), mission->GetStartArea());
    // Two more seconds with the pod aboard would bring up a repeated announcement.
    Seconds(2.0f);
    EXPECT_EQ(Announcements(name), 1) << "once";
    LandableStation* station = land->m_targetLandable.Get();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->IsCurrentlyLandable());
    ASSERT_NO_FATAL_FAILURE(LandAt(station));

    PassengerSpawner* spawner = PassengerSpawner::Instance();
    // The evacuees appear once the ship has landed, so the count is waited for and then asserted.
    StepUntil(2.0f, [&] { return spawner->GetAllPassengers().size() == 3; });
    ASSERT_EQ(spawner->GetAllPassengers().size(), 3u);
    EXPECT_FALSE(station->IsCurrentlyLandable()) << "the station cannot be chosen for landing again";
    // The survivor out of its pod takes a seat too: the seats fill and the last evacuee stands.
    const int seats = static_cast<int>(ship->GetShipStations()->GetPassengerSeatStations().size());
    // Three evacuees and the survivor make four people, more than there are seats. The wait is
    // therefore for full seats and not for four seated, which would never come. The one left
    // standing is covered by the check that all evacuees are aboard.
    StepUntil(60.0f, [&] { return Seated() == seats; });
    EXPECT_EQ(Seated(), seats) << "they walked in to the seats";
    for (const auto& evacuee : spawner->GetAllPassengers())
        EXPECT_TRUE(evacuee->GetMovementController()->IsOnBoardShip()) << "aboard";
    const MissionObjectiveTransportPassengerToBase* home = Listed();
    ASSERT_NE(home, nullptr) << "listed once they are aboard";
    EXPECT_EQ(home->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(home->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    // Three are aboard against a maximum of two, so the progress value is not capped at its
    // maximum.
    EXPECT_EQ(home->GetProgressValue(), 3);
    EXPECT_EQ(home->GetProgressMaxValue(), 2);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
    EXPECT_EQ(home->GetCurrentObjectiveState(), State::Complete);
    EXPECT_FALSE(ObjectiveManager::Instance()->ShouldShowLoseUI());
    EXPECT_EQ(bringHome->GetCurrentObjectiveState(), State::Complete);
    // The argument says whether the ship is back at base. With false the same living survivor is
    // not handed over.
    EXPECT_EQ(bringHome->GetRescuedCrew(true), survivor->GetCrewMemberData()) << "the survivor joins the crew";
    EXPECT_EQ(bringHome->GetRescuedCrew(false), nullptr) << "only at base";
    EXPECT_FALSE(bringHome->GetOptionalObjectiveCompletion(true)) << "this pod hands out no reward";
    // A pod that hands out a reward: its line goes to the debriefing once the survivor is home.
    const OptionalObjectiveCompletion reward{"mission_reward_survivor", 40, 250, false};
    // Built by hand around the same survivor, since the pod in this mission hands out nothing. It
    // is not added to the manager and so has no part in the mission's result.
    const MissionObjectiveReturnRescuedCrewFromPod rewarded(survivor, false, true, reward);
    EXPECT_EQ(rewarded.GetOptionalObjectiveCompletion(true), reward);
}

TEST_F(ShippedEvacuation, ASurvivorWhoDiesAboardFailsItsWayHomeAndJoinsNobody) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M25"));
    ASSERT_NO_FATAL_FAILURE(FetchThePod());
    const MissionObjectiveReturnRescuedCrewFromPod* bringHome = PodObjective();
    ASSERT_NE(bringHome, nullptr);
    // Done after the pod is aboard, because the bring-home objective does not exist before that
    // and there would be nothing to fail.
    survivor->GetHealthState()->InstantIncapacitate(true);
    Seconds(0.5f);
    EXPECT_EQ(bringHome->GetCurrentObjectiveState(), State::Failed);
    // The objective has failed, yet the mission has not: a failed side task does not count among
    // the failures that lose it.
    EXPECT_FALSE(ObjectiveManager::Instance()->HasFailedAnyNotAborted()) << "the pod was a side task";
    EXPECT_EQ(bringHome->GetRescuedCrew(true), nullptr);
    const MissionObjectiveReturnRescuedCrewFromPod rewarded(survivor, false, true,
                                                            OptionalObjectiveCompletion{"mission_reward_survivor", 40});
    // The reward is asked for just as it was for the living survivor, so an empty answer comes
    // from the death.
    EXPECT_FALSE(rewarded.GetOptionalObjectiveCompletion(true)) << "no reward for a survivor who died";

    // With the campaign's batch of legendary seeds used up, a rescued member is an ultra-rare.
    SaveData* save = campaign_context::CurrentSave();
    ASSERT_NE(save, nullptr);
    auto* generator = runtime.CreateGameObject("LateRescue")->AddComponent<RescuablePassengerGenerator>();
    // Each call uses up a seed, and a result below zero means that none is left, which ends the
    // loop. It runs before the generator is first asked for its crew member, so that request finds
    // the batch already spent.
    while (save->GetAndUseRandomSeed(1024, generator->m_legendaryBatch) >= 0) {}
    ASSERT_NE(generator->GetCrewMemberData(), nullptr);
    EXPECT_EQ(generator->GetCrewMemberData()->GetRarity(), CrewMemberData::Rarity::UltraRare);
}

}  // namespace

// The rescue (C02_M27), generated for one of the campaign's missing crew: the pod adrift in its
// target area carries that crew member; the beam fetches it, and landed home alive the crew member
// goes to the debriefing as rescued.
class ShippedRescue : public TractorBeamMissionFixture {
protected:
    ShippedRescue() : TractorBeamMissionFixture("veltranix-rescue") {}

    // The skip road that prepares a champion's save leaves a missing captain to rescue; the crew
    // member without a station mans the beam.
    void StartTheRescue(int seed) {
        // The mission is generated from the seed, so it is started directly and not through
        // PlayMission. That leaves ship and free to be set here, and nothing that needs them may
        // run before this.
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C02_M27", seed, 0));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        // Looks for the crew member by role and not by position in the list. If none has that
        // role, the assertion below stops the test.
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") free = avatar.Get();
        ASSERT_NE(free, nullptr);
    }

    const MissionObjectiveReturnRescuedCrewFromPod* PodObjective() const {
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (auto* pod = dynamic_cast<const MissionObjectiveReturnRescuedCrewFromPod*>(o.get())) return pod;
        return nullptr;
    }
};

TEST_F(ShippedRescue, TheMissingCrewMembersPodComesAboardByTheBeamAndTheMemberHomeAliveIsRescued) {
    SaveData* save = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTheRescue(3));
    const auto* mission = dynamic_cast<const MissionDataDynamic*>(MissionManager::Instance()->GetCurrentMission());
    ASSERT_NE(mission, nullptr) << "generated";
    CrewMemberData* missing = mission->GetRescueCrewMember();
    ASSERT_NE(missing, nullptr) << "made for a missing crew member";
    // The names are copied as strings because they are still needed at the end, when the mission
    // scene is gone.
    const std::string first = missing->GetFirstName(), second = missing->GetSecondName();
    save = MissionSceneParts::CampaignSave();
    ASSERT_NE(save, nullptr);
    // Records are compared by address: this very crew member must be off the list, whatever names
    // the others have.
    for (const auto& record : save->GetRescuableList())
        EXPECT_NE(record.get(), missing) << "taken off the rescue list while the mission runs";

    auto* collect = runtime.FindObjectOfType<MissionObjectiveCollectRescueEscapePodDynamic>();
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->GetAssociatedArea(), mission->GetTargetArea());
    EXPECT_EQ(engine::Utf16::ToUtf8(collect->GetText()->GetString()), "Collect " + second + "'s escape pod");
    // The objective already knows its pod before the ship has taken off. Who sits in it is checked
    // after the jump.
    TractorBeamGrabbableObject* podObject = collect->GetPod();
    ASSERT_NE(podObject, nullptr) << "the target area holds the pod";
    auto* pod = podObject->GetGameObject().GetComponent<TractorBeamEscapePodDynamic>();
    ASSERT_NE(pod, nullptr);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(mission->GetTargetArea());
    Seconds(1.0f);
    auto* passenger = dynamic_cast<CharacterAvatar*>(pod->GetPassengerInstance());
    ASSERT_NE(passenger, nullptr);
    // Compared by name, which holds even if the passenger carries a record of its own.
    EXPECT_EQ(passenger->GetCrewMemberData()->GetFirstName(), first) << "the pod holds the missing crew member";
    EXPECT_EQ(passenger->GetCrewMemberData()->GetSecondName(), second);
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::InProgress);
    // With the pod still adrift, nothing sends the ship home yet. The way home is registered when
    // the pod comes aboard.
    EXPECT_FALSE(ObjectiveManager::Instance()->HasReturnToBaseObjective()) << "the pod first";
    ASSERT_NO_FATAL_FAILURE(ManTheBeam());
    ASSERT_NO_FATAL_FAILURE(TakeAboard(podObject));
    Seconds(0.5f);
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::Complete);
    const MissionObjectiveReturnRescuedCrewFromPod* bringHome = PodObjective();
    ASSERT_NE(bringHome, nullptr) << "the pod's release inside the ship registers the way home";
    // Required here, because bringing this crew member home is what the mission is for.
    EXPECT_FALSE(bringHome->CategoriseAsOptional());
    EXPECT_EQ(engine::Utf16::ToUtf8(bringHome->GetText()->GetString()), "Bring " + second + " home alive");

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
    EXPECT_EQ(bringHome->GetCurrentObjectiveState(), State::Complete);
    // Asks the manager and not the objective, since the manager's answer is the one the debriefing
    // is given.
    CrewMemberData* rescued = ObjectiveManager::Instance()->GetRescuedCrewMember(true);
    ASSERT_NE(rescued, nullptr) << "reported to the debriefing";
    EXPECT_EQ(rescued->GetFirstName(), first);
    EXPECT_EQ(rescued->GetSecondName(), second);
    // The home base takes the record after the mission scene, and the passengers with it, is gone.
    const std::string handedOver = "rescued " + first + " " + second;
    // The objects of the mission are gone by now, so the hand-over is followed through the log.
    // The wait ends at the debriefing's line or after 60 seconds, and the check below then looks
    // for both names.
    Until([&] { return log.Contains("GoToDebrief: "); }, 60.0f);
    EXPECT_TRUE(log.Contains(handedOver)) << "the debriefing gets the rescued crew member";
}
