// The ferry run as shipped: three passengers ride in the passenger seats from Haven to the way
// station at Orrin Reach, walk off there while the ship is down, and the ship comes home won.
// Also the passenger spawner and the embark and disembark actions on the shipped ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/AwayTeamRescueTally.h"
#include "game/missions/passengers/MissionEventActionDisembarkPassengers.h"
#include "game/missions/passengers/MissionEventActionEmbarkPassengers.h"
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/passengers/TopBarSpeakerPassenger.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/control/overlays/CharacterStatusOverlayCrew.h"
#include "game/control/overlays/StatusOverlayTracker.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

namespace {

using MovementMode = CharacterMovementController::MovementMode;

// Fixture shared by the tests below. Each test gets a fresh instance with the mission already
// playing, the ship landed at its start station and three riders aboard. Tests that need an empty
// ship despawn the riders themselves.
class ShippedFerryRun : public HeadlessMissionFixture {
protected:
    ShippedFerryRun() : HeadlessMissionFixture("veltranix-ferry-run") {}

    // A fatal assertion in a called function only leaves that function, so the call is wrapped to
    // stop here as well. When SetUp fails fatally, GoogleTest skips the test body, which is why
    // the tests use spawner and objective without checking them again.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M06"));
        spawner = PassengerSpawner::Instance();
        ASSERT_NE(spawner, nullptr);
        objective = runtime.FindObjectOfType<MissionObjectiveTransportPassenger>();
        ASSERT_NE(objective, nullptr);
    }
    // Moves the ship to another area without flying there. Only one frame runs here, so callers
    // let a few seconds pass before they look at stations or land.
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        AreaManager::Instance()->SetPlaceInformation(area);
        runtime.Step(kFrame);
    }
    // Takes a snapshot of plain pointers, leaving out empty handles. The vector does not follow
    // later spawns or despawns, so tests call this again after changing who is aboard. The order
    // is the spawner's, which lets a test address the newest passenger by the last index.
    std::vector<CharacterAvatar*> Passengers() const {
        std::vector<CharacterAvatar*> out;
        for (const auto& p : spawner->GetAllPassengers())
            if (p) out.push_back(p.Get());
        return out;
    }
    // Asks the seats who occupies them rather than asking the passenger. The answer is null for a
    // passenger who is standing, walking or off the ship, and tests use that null as "not seated".
    const Station* SeatOf(const CharacterAvatar* passenger) const {
        for (const auto& seat : ship->GetShipStations()->GetPassengerSeatStations())
            if (seat && seat->GetOccupiedBy() == passenger) return seat.Get();
        return nullptr;
    }
    // Lands through the station's beacon, as a tag in the tagging view does.
    void LandAt(const LandableStation* station) {
        // The assertions below work by returning from the function, which GoogleTest allows only
        // where the return type is void. Callers therefore wrap LandAt in ASSERT_NO_FATAL_FAILURE,
        // or they would carry on with a ship still in flight.
        LandingNavigationObject* beacon = nullptr;
        std::vector<LandingNavigationObject*> beacons;
        runtime.FindObjectsOfType(beacons);
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == station) beacon = b;
        ASSERT_NE(beacon, nullptr);
        // Tagging is tried before each step, so a beacon that accepts at once costs no frame. The
        // limit is 300 frames; if the tag is never accepted, the landing check at the end reports
        // it.
        for (int f = 0; f < 30 * 10 && !beacon->TryTag(); ++f) runtime.Step(kFrame);
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        // Waits up to 3600 frames for the landing. The bound turns a ship that never lands into a
        // failed assertion instead of a test that hangs.
        for (int f = 0; f < 30 * 120 && flight->GetCurrentState() != CurrentShipState::Landed; ++f)
            runtime.Step(kFrame);
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
    }
    // Gives the station the ship is landed at now, not a fixed home. It is null in flight or when
    // the landing place is no LandableStation, so a test that needs home after a take-off must
    // fetch it while still landed there.
    const LandableStation* Home() const { return dynamic_cast<const LandableStation*>(ObjectiveQueries::LandedAt()); }

    // Both pointers are looked up by SetUp and not owned here.
    PassengerSpawner* spawner = nullptr;
    MissionObjectiveTransportPassenger* objective = nullptr;
};

// Plays the whole mission in order: seated at home, flight out, landing and disembarking, take-off
// without the riders, flight back and win. Each stage relies on the state left by the one before,
// so the steps cannot be reordered.
TEST_F(ShippedFerryRun, ThePassengersRideSeatedToTheWayStationWalkOffThereAndTheShipComesHomeWon) {
    const std::vector<CharacterAvatar*> riders = Passengers();
    ASSERT_EQ(riders.size(), 3u);
    std::set<const Station*> seats;
    for (const CharacterAvatar* rider : riders) {
        EXPECT_EQ(ContextControl::Instance()->GetCrewSpawner()->IsCrewMember(rider), false) << "not crew";
        // A rider without a seat adds null to the set. The size alone would not show this: two
        // seats and one null also make 3. Only together with the later check that null is absent
        // does a size of 3 mean three separate seats.
        seats.insert(SeatOf(rider));
    }
    for (const CharacterAvatar* rider : riders) {
        const auto* tracker = rider->GetGameObject().GetComponent<StatusOverlayTracker>();
        ASSERT_NE(tracker, nullptr);
        ASSERT_NE(tracker->GetInstance(), nullptr);
        const auto* overlay = tracker->GetInstance()->GetComponent<CharacterStatusOverlayPassenger>();
        ASSERT_NE(overlay, nullptr) << "a passenger's overlay, not a crew member's";
        EXPECT_EQ(overlay->GetAvatar(), rider);
    }
    EXPECT_EQ(seats.size(), 3u) << "each in a seat of its own";
    EXPECT_EQ(seats.count(nullptr), 0u);
    EXPECT_EQ(objective->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    // The objective asks for two of the three riders, so it can complete while the third is still
    // walking.
    EXPECT_EQ(objective->GetProgressMaxValue(), 2);
    EXPECT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // Kept for the return leg, because Home() answers differently once the ship has left.
    const LandableStation* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsMissionStart());
    // The ship is landed at this point, so a disembark that reacted to just any landing would show
    // up here.
    EXPECT_FALSE(objective->IsDisembarking()) << "landed at home is not the destination";

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    JumpTo(mission->GetTargetArea());
    Seconds(3.0f);
    const LandableStation* way = objective->m_targetLandable.Get();
    ASSERT_NE(way, nullptr);
    EXPECT_TRUE(way->IsCurrentlyLandable());
    EXPECT_FALSE(way->IsMissionEnd());
    for (const CharacterAvatar* rider : riders) EXPECT_NE(SeatOf(rider), nullptr) << "seated through the flight";

    ASSERT_NO_FATAL_FAILURE(LandAt(way));
    // One more frame after touchdown lets the objective notice the landing before it is asked
    // whether it is disembarking.
    runtime.Step(kFrame);
    EXPECT_TRUE(objective->IsDisembarking());
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    ASSERT_NE(door, nullptr);
    // The exact count matters. The landing must raise the block once, so that the single
    // withdrawal at take-off brings it back to 0.
    EXPECT_EQ(door->m_breachBlockedCounter, 1) << "one breach block for the landing";
    // Stops as soon as the objective completes, within 2700 frames. At that moment two riders may
    // be off and the third still on the way.
    for (int f = 0; f < 30 * 90 && objective->GetCurrentObjectiveState() != MissionObjectiveState::Complete; ++f)
        runtime.Step(kFrame);
    ASSERT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_GE(objective->GetNumberAtStation(), 2);
    // Time for the last rider to finish walking. Completion needs only two at the station, while
    // the loop below expects all three outside.
    Seconds(10.0f);
    for (const CharacterAvatar* rider : riders)
        EXPECT_EQ(rider->GetMovementController()->GetCurrentMovementMode(), MovementMode::ExternalLandableStation)
            << "every passenger walked off";

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    EXPECT_FALSE(objective->IsDisembarking());
    // The parent decides what the riders move with. Had they stayed under the ship, they would
    // have been carried off by the take-off.
    for (const CharacterAvatar* rider : riders)
        EXPECT_EQ(rider->GetTransform().GetParent(), &way->GetTransform()) << "left behind at the station";
    EXPECT_EQ(door->m_breachBlockedCounter, 0) << "the take-off withdraws the breach block";
    JumpTo(mission->GetStartArea());
    Seconds(5.0f);
    // The return objective must exist before the landing, since coming home is what ends the
    // mission here.
    ASSERT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
    ASSERT_NO_FATAL_FAILURE(LandAt(home));
    runtime.Step(kFrame);
    EXPECT_TRUE(MissionEndDetection::Instance()->IsEnding());
    EXPECT_TRUE(ObjectiveManager::Instance()->IsComplete());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty error list. The same form closes several tests below.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Covers the spawner by itself: how looks are handed out, where passengers without a seat end up,
// and what each spawn call returns.
TEST_F(ShippedFerryRun, AuthoredLooksAreUsedOnceACallAndExtraPassengersStandAtTheShipsOriginUnordered) {
    ASSERT_EQ(spawner->m_passengerAppearences.size(), 2u);
    // With the chance at 1 an authored look is taken whenever one is left, which removes the
    // randomness from the check below.
    spawner->m_chanceForSelection = 1.0f;
    // Three records are asked for but only two looks exist. Each look must appear exactly once and
    // the third record must get its name elsewhere; a reused look would give a count of 2.
    PassengerSpawner::Records records = spawner->GetRandomPassengerData(3);
    ASSERT_EQ(records.size(), 3u);
    std::multiset<std::string> names;
    for (const auto& r : records) names.insert(r->GetFirstName());
    for (const CrewMemberDataAsset* look : spawner->m_passengerAppearences)
        EXPECT_EQ(names.count(look->GetFirstName()), 1u) << look->GetFirstName();

    // The three seats are taken by the mission's riders: two more stand at the origin.
    Seconds(3.0f);
    // New passengers are appended, so the old size is the index of the first new one. With three
    // riders aboard, the three records land at indices 3, 4 and 5.
    const size_t before = spawner->GetAllPassengers().size();
    const auto& all = spawner->SpawnPassengers(std::move(records), true);
    EXPECT_EQ(all.size(), before + 3) << "answers every passenger aboard";
    for (size_t i = before; i < all.size(); ++i) {
        CharacterAvatar* extra = all[i].Get();
        ASSERT_NE(extra, nullptr);
        EXPECT_TRUE(extra->GetInstructionRunner()->IsIdle()) << "ordered nowhere";
        // Only x and z are compared; the height is left open.
        const engine::Vector3 at = extra->GetTransform().GetLocalPosition();
        EXPECT_NEAR(at.x, 0.0f, 1e-3f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    }
    CharacterAvatar* one =
        spawner->SpawnPassenger(CrewMemberData::NormalToUltraRare(*spawner->GetRoleType(), false), false);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one, spawner->GetAllPassengers().back().Get()) << "the new one, not the first aboard";
    // The two names are text keys, not finished names. They are resolved through the game's texts
    // and joined into the full name checked below.
    CharacterAvatar* named = spawner->SpawnPassengerPrefab(spawner->m_passengerPrefab, "crewrole_passenger_title",
                                                           "way_station_beacon_name");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetCrewMemberData()->GetFullName(), "Passenger Orrin Way Station") << "named by the texts";
    spawner->DespawnAllPassengers();
    // The list is empty as soon as the call returns, before any frame has run.
    EXPECT_TRUE(spawner->GetAllPassengers().empty());
    runtime.Step(kFrame);
}

// At the home station the ship starts landed at: the disembark holds the scene from the first
// able passenger until the last one is off, then removes them; elsewhere it does nothing.
TEST_F(ShippedFerryRun, DisembarkingHoldsTheSceneUntilTheLastPassengerIsOffAndReleasesItOnce) {
    // Lets the riders settle in their seats before the first action runs.
    Seconds(3.0f);
    auto* elsewhere = runtime.CreateGameObject("Elsewhere")->AddComponent<LandableStation>();
    auto* wrong = runtime.CreateGameObject("WrongDisembark")->AddComponent<MissionEventActionDisembarkPassengers>();
    wrong->m_station = elsewhere;
    // The ship is landed, but not at this action's station, so the action must neither hold the
    // scene nor count anyone.
    wrong->PerformAction();
    EXPECT_FALSE(wrong->IsHolding()) << "landed at another station";
    EXPECT_EQ(wrong->GetNumDisembarking(), 0);

    ContextControl* hub = ContextControl::Instance();
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    // Other parts of the game may already be hiding the interface, so the test compares against
    // this starting count instead of 0.
    const int hidden = hub->GetHideUIRequests();
    auto* action = runtime.CreateGameObject("Disembark")->AddComponent<MissionEventActionDisembarkPassengers>();
    // Home() returns a const pointer, while the action stores a mutable one.
    action->m_station = const_cast<LandableStation*>(Home());
    action->PerformAction();
    // Everything the hold raises is checked while it is active: interface hidden, breach blocked,
    // door open and cameras locked. The same four are checked again after the release.
    EXPECT_TRUE(action->IsHolding());
    EXPECT_EQ(action->GetNumDisembarking(), 3);
    EXPECT_EQ(hub->GetHideUIRequests(), hidden + 1);
    EXPECT_EQ(door->m_breachBlockedCounter, 1);
    // Several open requests may stand at once, so only a minimum is checked here. After the
    // release the count must be exactly 0.
    EXPECT_GE(door->m_openRequests, 1);
    EXPECT_TRUE(ship->GetCCTV()->IsLocked());
    for (int f = 0; f < 30 * 90 && action->IsHolding(); ++f) runtime.Step(kFrame);
    EXPECT_FALSE(action->IsHolding());
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
    EXPECT_EQ(door->m_openRequests, 0);
    EXPECT_FALSE(ship->GetCCTV()->IsLocked());
    EXPECT_TRUE(spawner->GetAllPassengers().empty()) << "every passenger removed";

    // Running the same action again with nobody aboard must not start a hold, since no passenger
    // would be left whose arrival could end it.
    action->PerformAction();
    EXPECT_FALSE(action->IsHolding()) << "no able passenger aboard: no hold";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The hold normally ends when the last passenger is off. Here its object is switched off midway,
// so the release has to come from the deactivation, and the passengers still walking must not
// trigger it a second time.
TEST_F(ShippedFerryRun, ADisembarkCutOffByDeactivationGivesBackEverythingItsHoldRaised) {
    Seconds(3.0f);
    ContextControl* hub = ContextControl::Instance();
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    const int hidden = hub->GetHideUIRequests();
    // The object is kept as well as the component, because it is the object that gets deactivated.
    engine::GameObject* holder = runtime.CreateGameObject("Disembark");
    auto* action = holder->AddComponent<MissionEventActionDisembarkPassengers>();
    action->m_station = const_cast<LandableStation*>(Home());
    action->PerformAction();
    ASSERT_TRUE(action->IsHolding());
    // Half a second leaves the passengers on their way, so the hold is cut off before it could end
    // by itself.
    Seconds(0.5f);
    holder->SetActive(false);
    EXPECT_FALSE(action->IsHolding());
    EXPECT_EQ(hub->GetHideUIRequests(), hidden);
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
    EXPECT_FALSE(ship->GetCCTV()->IsLocked());
    // Long enough for the walkers to finish. A second release would take the interface count to
    // one below its starting value and the breach counter to -1.
    Seconds(30.0f);
    EXPECT_EQ(hub->GetHideUIRequests(), hidden) << "the passengers finishing later release nothing twice";
    EXPECT_EQ(door->m_breachBlockedCounter, 0);
}

// Brings passengers in by both embark actions, two from a number and one from a prefab with given
// names, then repeats both actions in flight, where the count aboard must not change.
TEST_F(ShippedFerryRun, EmbarkingAtTheStationBringsPassengersInAndClosesItButDoesNothingInFlight) {
    Seconds(3.0f);
    // The mission's riders fill the three seats, so they have to go before newcomers can sit down.
    spawner->DespawnAllPassengers();
    runtime.Step(kFrame);
    auto* home = const_cast<LandableStation*>(Home());
    // Opened explicitly, so that finding the station closed afterwards can only be the work of the
    // embark action.
    home->SetLandable(true);
    engine::GameObject* gangway = runtime.CreateGameObject("Gangway");
    // Placed at the cargo door, so the new passengers start beside the way in.
    gangway->GetTransform().SetPosition(ship->GetCargoBayDoor()->GetTransform().GetPosition());
    auto* embark = runtime.CreateGameObject("Embark")->AddComponent<MissionEventActionEmbarkPassengers>();
    embark->m_station = home;
    embark->m_numPassengers = 2;
    embark->m_spawnUnder = &gangway->GetTransform();
    embark->PerformAction();
    ASSERT_EQ(Passengers().size(), 2u);
    EXPECT_FALSE(home->IsCurrentlyLandable()) << "the station cannot be chosen for landing again";
    for (CharacterAvatar* p : Passengers()) {
        EXPECT_EQ(&p->GetTransform().GetParent()->GetGameObject(), gangway) << "starts outside at the gangway";
        EXPECT_FALSE(p->GetInstructionRunner()->IsIdle()) << "walking in";
    }
    // Indexing 0 and 1 is valid because the size was asserted above. Waits up to 1800 frames until
    // both are seated.
    for (int f = 0; f < 30 * 60 && !(SeatOf(Passengers()[0]) && SeatOf(Passengers()[1])); ++f) runtime.Step(kFrame);
    for (CharacterAvatar* p : Passengers()) EXPECT_NE(SeatOf(p), nullptr) << "seated aboard";
    auto* one = runtime.CreateGameObject("EmbarkOne")->AddComponent<MissionEventActionEmbarkPassengerFromPrefab>();
    one->m_station = home;
    one->m_passengerPrefab = spawner->m_passengerPrefab;
    one->m_firstName = "crewrole_passenger_title";
    one->m_secondName = "way_station_beacon_name";
    one->PerformAction();
    ASSERT_EQ(Passengers().size(), 3u);
    EXPECT_FALSE(Passengers()[2]->GetInstructionRunner()->IsIdle()) << "walking in";

    // The third passenger is still walking in when the ship leaves; the check that follows
    // concerns only the number aboard.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    embark->PerformAction();
    one->PerformAction();
    EXPECT_EQ(Passengers().size(), 3u) << "in flight nothing happens";
    // Disembarking is tried in flight too, with passengers aboard, so only the missing landing can
    // be what prevents the hold.
    auto* action = runtime.CreateGameObject("Disembark")->AddComponent<MissionEventActionDisembarkPassengers>();
    action->m_station = home;
    action->PerformAction();
    EXPECT_FALSE(action->IsHolding());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The rescued crew member's match over the campaign's crew.
TEST_F(ShippedFerryRun, ARescuedCrewMemberTakesTheWeakestRoleOneLevelAboveTheBestAndACaptainWithoutAnyCrew) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    ASSERT_NE(roles, nullptr);
    // Starts at a value the call should not leave behind, so the 0 expected below proves that the
    // output was written even for an empty crew.
    int32_t highest = -1;
    std::string role;
    RescuablePassengerGenerator::GetData({}, {}, highest, role);
    EXPECT_EQ(role, "CrewRole_Captain");
    EXPECT_EQ(highest, 0);

    CrewList crew;
    crew.push_back(CrewMemberData::NormalToUltraRare(*roles->GetCrewRole("CrewRole_Engineer"), false));
    crew.push_back(CrewMemberData::NormalToUltraRare(*roles->GetCrewRole("CrewRole_Comms"), false));
    // ModifyXP takes a change, not a total. Subtracting the current experience makes the result
    // exact whatever the record started with: 500 past the level 11 total here, and 10 for the
    // second member.
    crew[0]->GetRolePrimary()->ModifyXP(roles->GetTotalXPRequiredForLevel(11) + 500 -
                                        crew[0]->GetRolePrimary()->GetXP());
    crew[1]->GetRolePrimary()->ModifyXP(10 - crew[1]->GetRolePrimary()->GetXP());
    // The two outputs come from different members: the role from the one with 10 experience, the
    // highest value from the engineer.
    RescuablePassengerGenerator::GetData(crew, {}, highest, role);
    EXPECT_EQ(role, "CrewRole_Comms") << "the weakest member's role";
    EXPECT_EQ(highest, crew[0]->GetRolePrimary()->GetXP());
    // One level above the best would be at least level 12 here, and the cap brings it back to the
    // level 11 total. Without experience the same rule gives level 1, as checked next.
    EXPECT_EQ(RescuablePassengerGenerator::RescuedXP(highest), roles->GetTotalXPRequiredForLevel(11))
        << "capped at level 11";
    EXPECT_EQ(RescuablePassengerGenerator::RescuedXP(0), roles->GetTotalXPRequiredForLevel(1));

    auto* generator = runtime.CreateGameObject("Rescue")->AddComponent<RescuablePassengerGenerator>();
    // The forced role replaces the match over the crew. The second call must return the same
    // pointer, so callers can ask repeatedly without the rescued person changing.
    generator->m_forceRole = "CrewRole_SecurityOfficer";
    CrewMemberData* made = generator->GetCrewMemberData();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRolePrimary()->GetRoleType(), "CrewRole_SecurityOfficer");
    EXPECT_EQ(generator->GetCrewMemberData(), made) << "made once";
}

// Follows one objective through three states with a minimum of two: landed with two alive is
// complete, in flight with two is in progress, in flight with one is failed.
TEST_F(ShippedFerryRun, BringingPassengersHomeNeedsEnoughAliveAboardFailsInFlightWhenTooFewLiveAndNamesOnlyARareOne) {
    Seconds(3.0f);
    spawner->DespawnAllPassengers();
    runtime.Step(kFrame);
    PassengerSpawner::Records records;
    records.push_back(CrewMemberData::NormalToUltraRare(*spawner->GetRoleType(), false));
    records.push_back(CrewMemberData::NormalToUltraRare(*spawner->GetRoleType(), true));
    // Taken before the records are moved into the spawner, as the vector can no longer be used for
    // it afterwards. The pointer then identifies the same record when the objective reports it.
    const CrewMemberData* rare = records[1].get();
    spawner->SpawnPassengers(std::move(records), true);
    auto* home = runtime.CreateGameObject("Home")->AddComponent<MissionObjectiveTransportPassengerToBase>();
    home->m_rescueMinimum = 2;
    // Runs the objective's check directly, so the result does not depend on how many frames have
    // passed.
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(home->GetProgressValue(), 2);
    EXPECT_TRUE(home->IsFollowUpReturnToBaseObjectiveMandatory());
    EXPECT_FALSE(home->StopsReturnToBaseObjective());
    // The ship has not left the start station, which also counts as a mission end, and two alive
    // meet the minimum of two.
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "landed at a mission end";
    EXPECT_EQ(home->GetRescuedCrew(true), rare) << "only the ultra-rare one is reported rescued";
    EXPECT_EQ(home->GetRescuedCrew(false), nullptr);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    home->RunUpdateCheck();
    // Completion is not kept: once the ship is in the air again, the same two passengers are
    // merely on their way.
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // One of two is now dead, and 1 is below the minimum of 2. The objective fails at once instead
    // of waiting for the landing.
    Passengers()[0]->GetHealthState()->InstantIncapacitate(true);
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "too few alive, even in flight";
}

// The away team's rescue as its objective reports it: a count of targets, a state, and how many of
// them left the level by its own escape pods.
class AwayRescueStandIn : public MissionObjectiveBase, public AwayTeamRescueTally {
public:
    // One object serves as both the objective and the tally, so the single pointer handed to the
    // objective under test leads to the state, the target count and the pod count.
    int32_t GetNumRescuedByEscapePod() const override { return byPod; }
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    AreaData* GetAssociatedArea() const override { return nullptr; }
    ProcessedStringPtr GetText() const override { return ProcessedString::Empty(); }
    bool IsCompletionRequired() const override { return true; }
    int32_t GetProgressMaxValue() const override { return targets; }

    // Plain public values, so a test can change the rescue between two checks without playing it
    // out.
    MissionObjectiveState state = MissionObjectiveState::InProgress;
    int32_t targets = 2;
    int32_t byPod = 0;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return state; }
};

// Landed at home all along: before the rescue is over nobody can be counted, after it every target
// must be alive aboard, but for those who left the level by its own pod.
TEST_F(ShippedFerryRun, BringingAwayTeamRescuesHomeWaitsForTheRescueThenNeedsEveryTargetNotGoneByPodAlive) {
    Seconds(3.0f);
    spawner->DespawnAllPassengers();
    runtime.Step(kFrame);
    auto* rescue = runtime.CreateGameObject("AwayRescue")->AddComponent<AwayRescueStandIn>();
    rescue->targets = 3;
    auto* home = runtime.CreateGameObject("RescueHome")->AddComponent<MissionObjectiveTransportAwayTeamRescueToBase>();
    home->m_awayTeamObjective = rescue;
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    EXPECT_EQ(home->GetAssociatedArea(), mission->GetStartArea());
    EXPECT_EQ(home->GetProgressMaxValue(), 3) << "the rescue's targets";
    EXPECT_EQ(home->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_TRUE(home->IsFollowUpReturnToBaseObjectiveMandatory());
    EXPECT_FALSE(home->StopsReturnToBaseObjective());
    // The ship is at home with nobody aboard. Counting now would fail the objective, 0 of 3, so it
    // has to wait until the rescue is over.
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::InProgress)
        << "the rescued are still to come aboard";

    PassengerSpawner::Records records;
    for (int i = 0; i < 3; ++i) records.push_back(CrewMemberData::NormalToUltraRare(*spawner->GetRoleType(), false));
    spawner->SpawnPassengers(std::move(records), true);
    // All three are alive aboard at home, so the failure can only come from the rescue's own
    // state.
    rescue->state = MissionObjectiveState::Failed;
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "a failed rescue";
    rescue->state = MissionObjectiveState::Complete;
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "all three aboard at home";
    EXPECT_EQ(home->GetProgressValue(), 3);
    // Two alive against three targets is too few once the rescue is complete.
    Passengers()[0]->GetHealthState()->InstantIncapacitate(true);
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "one of the rescued died";
    // The pod count lowers the requirement: 3 targets less 1 gone by pod leaves 2, and the two
    // still alive aboard satisfy it. The state returns from failed to complete, so failure is not
    // kept either.
    rescue->byPod = 1;
    home->RunUpdateCheck();
    EXPECT_EQ(home->GetProgressMaxValue(), 2) << "one went off in the level's own pod, never to come aboard";
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "the two alive aboard are home";
    // Read without another update check: with no rescue to follow, the state must be failed as
    // soon as it is asked for.
    home->m_awayTeamObjective = nullptr;
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "no rescue to follow";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The display depends on how many passengers the objective covers: a count for the mission's own
// objective, a health bar for one with a single passenger.
TEST_F(ShippedFerryRun, ASinglePassengerDeliveryShowsItsHealthAndSeveralACountAgainstTheMinimum) {
    EXPECT_EQ(objective->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    // Adding the component to an active object enables it immediately, and that alone brings its
    // passenger aboard. The new one is last in the list, index 3, which the test uses below.
    auto* single = runtime.CreateGameObject("Single")->AddComponent<MissionObjectiveTransportPassenger>();
    ASSERT_EQ(Passengers().size(), 4u) << "its own passenger joins the three";
    EXPECT_EQ(single->GetDisplayType(), MissionObjectiveInProgressDisplayType::HealthBar);
    EXPECT_FLOAT_EQ(single->GetHealthBar(), 1.0f);
    Passengers()[3]->GetHealthState()->InstantIncapacitate(true);
    single->RunUpdateCheck();
    EXPECT_FLOAT_EQ(single->GetHealthBar(), 0.0f);
    EXPECT_EQ(single->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "its only passenger is dead";
}

// A passenger's line marks the object it speaks from until a passenger is aboard, then the
// passenger; the end of the line clears the mark it set.
TEST_F(ShippedFerryRun, APassengersSpeakingMarkMovesFromItsSourceToThePassengerOnceAboard) {
    // The riders must be gone, or the speaker would find a passenger aboard from the start and the
    // source would not be marked.
    spawner->DespawnAllPassengers();
    runtime.Step(kFrame);
    engine::GameObject* shuttle = runtime.CreateGameObject("Shuttle");
    auto* source = shuttle->AddComponent<TaggableItem>();
    auto* speaker = shuttle->AddComponent<TopBarSpeakerPassenger>();
    speaker->m_passengerDetails = spawner->m_passengerAppearences[0];
    speaker->m_sourceObjectBeforeOnShip = source;
    // The crew data comes from the authored look, so the speaker has a name to show before any
    // passenger exists.
    ASSERT_NE(speaker->GetCrewData(), nullptr);
    EXPECT_EQ(speaker->GetCrewData()->GetFirstName(), spawner->m_passengerAppearences[0]->GetFirstName());
    EXPECT_TRUE(speaker->IsFriendly());

    speaker->SetSpeechStart();
    // The mark is checked after a frame has run, here and after each later change.
    runtime.Step(kFrame);
    EXPECT_TRUE(source->IsSpeaking()) << "nobody aboard yet: the source speaks";
    CharacterAvatar* passenger =
        spawner->SpawnPassenger(CrewMemberData::NormalToUltraRare(*spawner->GetRoleType(), false), true);
    // The line is still going on. The mark has to leave the source and reach the passenger without
    // a new speech start.
    runtime.Step(kFrame);
    EXPECT_FALSE(source->IsSpeaking());
    EXPECT_EQ(speaker->GetCurrentAvatar(), passenger);
    EXPECT_TRUE(passenger->GetInMissionController()->IsMarkedAsSpeaking());
    // Both places are checked after the finish, since the mark has moved during the line and must
    // not remain on either.
    speaker->SetSpeechFinish();
    runtime.Step(kFrame);
    EXPECT_FALSE(passenger->GetInMissionController()->IsMarkedAsSpeaking());
    EXPECT_FALSE(source->IsSpeaking());
}

}  // namespace

// A safe passage: one authored passenger seated when the objective is enabled, the listed side
// objective counted only while it is aboard and well, done once it has walked off at its station;
// a second passage whose passenger dies fails and takes its side objective off for good.
TEST_F(ShippedFerryRun, ASafePassageSeatsItsPassengerHoldsItsSideGoalsWhileItIsWellAndEndsOnceItHasWalkedOff) {
    Seconds(3.0f);
    spawner->DespawnAllPassengers();
    runtime.Step(kFrame);
    ASSERT_FALSE(spawner->m_passengerAppearences.empty());
    const CrewMemberDataAsset* look = spawner->m_passengerAppearences.front();
    // Pairs a passage with the side objective it controls, so that both can be returned together.
    struct Passage {
        MissionObjectiveTransportPassengerSafely* objective = nullptr;
        MissionObjectiveTransportPassengerToBase* side = nullptr;
    };
    auto makePassage = [&](const char* name) {
        engine::GameObject* holder = runtime.CreateGameObject(name);
        // The object stays inactive while the fields are filled in. Enabling the objective brings
        // its passenger aboard, so on an active object that would happen before the look and the
        // target area were set.
        holder->SetActive(false);
        Passage p;
        p.objective = holder->AddComponent<MissionObjectiveTransportPassengerSafely>();
        p.objective->m_targetArea = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        p.objective->m_passengerAppearence = spawner->m_passengerAppearences.front();
        p.side = runtime.CreateGameObject("SideGoal")->AddComponent<MissionObjectiveTransportPassengerToBase>();
        // Starts switched off, so finding it enabled later shows that the passage's check turned
        // it on.
        p.side->SetEnabled(false);
        p.objective->m_objectivesToRemoveOnFailure = {p.side};
        // This enables the objective with everything set, and the passenger can be asked for right
        // after.
        holder->SetActive(true);
        return p;
    };

    Passage safe = makePassage("SafePassage");
    CharacterAvatar* rider = safe.objective->GetPassenger();
    ASSERT_NE(rider, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(Passengers().size(), 1u);
    EXPECT_NE(SeatOf(rider), nullptr) << "seated aboard";
    EXPECT_EQ(rider->GetCrewMemberData()->GetFirstName(), look->GetFirstName());
    // The side objective is switched by this check, not by the passenger's boarding alone.
    safe.objective->RunUpdateCheck();
    EXPECT_TRUE(safe.side->IsEnabled()) << "aboard and well";
    EXPECT_EQ(safe.objective->GetDisplayType(), MissionObjectiveInProgressDisplayType::HealthBar);
    EXPECT_FLOAT_EQ(safe.objective->GetHealthBar(), 1.0f);
    EXPECT_EQ(safe.objective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);

    auto* off = runtime.CreateGameObject("Disembark")->AddComponent<MissionEventActionDisembarkPassengers>();
    off->m_station = const_cast<LandableStation*>(Home());
    // The link ties the walk-off to this passage, which is expected to be complete once the hold
    // has ended.
    off->m_objectiveLinked = safe.objective;
    off->PerformAction();
    ASSERT_TRUE(off->IsHolding());
    for (int f = 0; f < 30 * 90 && off->IsHolding(); ++f) runtime.Step(kFrame);
    EXPECT_EQ(safe.objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // The passenger has been removed from the ship by now. Checking again must not mistake the
    // absence for a loss and turn the completed passage into a failed one.
    safe.objective->RunUpdateCheck();
    EXPECT_EQ(safe.objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "gone once delivered";

    // A second, independent passage with its own passenger and side objective, since the first is
    // already complete.
    Passage lost = makePassage("LostPassage");
    ASSERT_NE(lost.objective->GetPassenger(), nullptr);
    // Enables the side objective first, so that the later switch-off is a real change and not just
    // the starting state.
    lost.objective->RunUpdateCheck();
    EXPECT_TRUE(lost.side->IsEnabled());
    lost.objective->GetPassenger()->GetHealthState()->InstantIncapacitate(true);
    lost.objective->RunUpdateCheck();
    EXPECT_EQ(lost.objective->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    EXPECT_FALSE(lost.side->IsEnabled());
    EXPECT_FLOAT_EQ(lost.objective->GetHealthBar(), 0.0f);
    // A repeated check after the failure must not enable the side objective again.
    lost.objective->RunUpdateCheck();
    EXPECT_FALSE(lost.side->IsEnabled()) << "off for good";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
