// The gate convoy as shipped (C02_M15): a freighter carries a jump gate from Haven to Orrin Reach,
// whose gate towards Cinder Veil stays shut until the carried gate has been set down in its place;
// then a champion comes for the ship there as a set challenge. The gate's fitter rides along and
// walks off at Orrin Reach's way station once the ship has landed there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"
#include "game/missions/encounters/ReravidChampionSpawnerForced.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterObjectives.h"
#include "game/missions/freighters/FreighterRouteInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/passengers/MissionEventActionDisembarkPassengers.h"
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

namespace {

using State = MissionObjectiveState;
using engine::Vector3;

// Follows a freighter escort from boarding to the landing at home, in one long test whose stages
// unlock each other. The freighter's arrival opens the shut gate, the champion's defeat clears one
// bar to going home, and the passenger's departure clears the last. Objectives and actors are
// looked up early and read again after each stage, with engine handles for those expected to
// vanish. The helpers clear raiders before the station landing and tell whether a passenger has a
// seat.
class ShippedGateConvoy : public CapitalShipMissionFixture {
protected:
    ShippedGateConvoy() : CapitalShipMissionFixture("veltranix-gate-convoy") {}

    // The raiders still about are shot down as the ship's guns would: no landing while they are.
    void ClearEnemies() {
        // The list is a live reference, so the hulls are gathered into a separate vector first:
        // shooting a ship may change the list while it is being walked. Targets without a fighter
        // hull are skipped. Up to ten rounds, a second apart, also catch raiders that turn up
        // between rounds.
        const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
        for (int round = 0; round < 10 && !enemies.empty(); ++round) {
            std::vector<DamageableFighterShipHull*> hulls;
            for (const TargetIdentifier* enemy : enemies)
                if (auto* hull = enemy->GetGameObject().GetComponentInChildren<DamageableFighterShipHull>())
                    hulls.push_back(hull);
            for (DamageableFighterShipHull* hull : hulls) ShootDown(*hull);
            Seconds(1.0f);
        }
        // A fatal assertion leaves just this helper, not the test that called it, which is why the
        // call is wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(TargetManager::Instance()->GetNumActiveEnemies(), 0);
    }
    // Compares by identity and skips empty seat handles. The passenger must not be null, as null
    // would match a seat whose occupant is null.
    bool Seated(const CharacterAvatar* passenger) const {
        for (const auto& seat : ship->GetShipStations()->GetPassengerSeatStations())
            if (seat && seat->GetOccupiedBy() == passenger) return true;
        return false;
    }
};

TEST_F(ShippedGateConvoy, TheFreighterSetsItsGateDownTheShutGateOpensTheChallengerFallsAndTheShipComesHomeWon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M15"));
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    AreaData* orrin = mission->GetTargetArea();
    auto* freighter = runtime.FindObjectOfType<NonPlayerShipFreighterBehaviour>();
    auto* defend = runtime.FindObjectOfType<MissionObjectiveDefendFreighter>();
    auto* escort = runtime.FindObjectOfType<MissionObjectiveEscortFreighter>();
    auto* deploy = runtime.FindObjectOfType<MissionObjectiveFreighterDeployBeacon>();
    ASSERT_TRUE(freighter && defend && escort && deploy);
    FreighterInstructionRoutePlanner* planner = freighter->GetRoutePlanner();
    ASSERT_EQ(planner->GetPath().size(), 2u);
    // Kept as a handle because the gate is expected to be destroyed later: the handle then turns
    // false, where a raw pointer would dangle.
    engine::Handle<HyperspaceWaypointMovementControl> carried(freighter->GetDeployableBeacon());
    ASSERT_TRUE(carried) << "the freighter carries its gate";
    // This gate is reached through the freighter's deploy instruction. It is present but inactive,
    // so its position can be read below before it opens.
    engine::GameObject* shut = freighter->GetComponent<FreighterInstructionDeployHyperspaceGate>()->GetTargetWaypoint();
    ASSERT_NE(shut, nullptr) << "Orrin Reach has a gate towards Cinder Veil";
    EXPECT_FALSE(shut->GetActiveSelf()) << "shut until the new gate is in place";
    // The two open tasks are the escort and the deployment. The count must fall to 0 once both
    // complete, and the defence completes with them.
    EXPECT_EQ(defend->GetOpenTasks(), 2) << "the escort and the deployment";
    EXPECT_EQ(deploy->GetCurrentObjectiveState(), State::InProgress);
    auto* passage = runtime.FindObjectOfType<MissionObjectiveTransportPassengerSafely>();
    auto* land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
    ASSERT_TRUE(passage && land);
    // A handle again, since the fitter leaves the game after walking off and the test checks for
    // that near its end.
    engine::Handle<CharacterAvatar> fitter(passage->GetPassenger());
    ASSERT_TRUE(fitter) << "the fitter boards with the mission";
    runtime.Step(kFrame);
    EXPECT_TRUE(Seated(fitter.Get()));
    EXPECT_EQ(PassengerSpawner::Instance()->GetAllPassengers().size(), 1u);

    // The freighter has jumped into Orrin Reach with the ship, 400 units short of the shut gate.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(orrin);
    // The freighter is moved by hand instead of flying the jump, so each record of where it is has
    // to be brought along: the route planner, the object tracker's area and the world placement.
    // Leaving one behind would have them disagree about the area.
    planner->SetPath(planner->GetPath());
    planner->MoveToNextArea();
    freighter->GetObjectTracker()->SetCurrentAreaData(orrin);
    FreighterWorld::MoveIntoArea(*freighter, orrin);
    // The offset runs along the world's z axis: a gate at z = 1000 would put the freighter at z =
    // 600. It is placed after the move into the area, so that this position is the one that
    // stands.
    const Vector3 at = shut->GetTransform().GetPosition();
    FreighterWorld::ShipTransform(*freighter).SetPosition(at + Vector3{0.0f, 0.0f, -400.0f});
    ASSERT_TRUE(freighter->HasArrived());

    // The wait ends on any change from InProgress, failure included, so a failed deployment shows
    // at once instead of running out the 40 seconds. The next line then demands that the change
    // was to Complete.
    StepUntil(40.0f, [&] { return deploy->GetCurrentObjectiveState() != State::InProgress; });
    EXPECT_EQ(deploy->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(escort->GetCurrentObjectiveState(), State::Complete) << "no dock: done on arrival with the ship there";
    EXPECT_TRUE(shut->GetActiveSelf()) << "the gate towards Cinder Veil opens";
    // One more frame passes before the handle is tested, leaving room for the carried gate's
    // removal to take effect after the objective completes.
    runtime.Step(kFrame);
    EXPECT_FALSE(carried) << "the carried gate has done its work";
    EXPECT_EQ(defend->GetOpenTasks(), 0);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete);

    // The set challenge: one champion after its delay, the mission's goal, never reported and never
    // running; performed again it sends no second one.
    auto* forced = runtime.FindObjectOfType<ReravidChampionSpawnerForced>();
    ASSERT_NE(forced, nullptr) << "armed on the first visit";
    StepUntil(30.0f, [&] { return forced->HasSpawned(); });
    ASSERT_TRUE(forced->HasSpawned());
    runtime.Step(kFrame);
    // The action is repeated on purpose after it has already spawned its champion. The second of
    // play lets a wrongly sent extra one appear before the count of exactly one.
    forced->PerformAction();
    Seconds(1.0f);
    std::vector<EnemyChampionInMission*> champions;
    runtime.FindObjectsOfType(champions);
    ASSERT_EQ(champions.size(), 1u);
    EnemyChampionInMission* champion = champions.front();
    // Shared ownership keeps the objective alive when the champion is shot down, so its state can
    // still be read afterwards.
    const std::shared_ptr<MissionObjectiveDefeatChampion> beat = champion->GetObjective();
    ASSERT_NE(beat, nullptr);
    EXPECT_TRUE(beat->IsCompletionRequired());
    EXPECT_EQ(beat->GetChampion(), nullptr) << "a set challenge is not reported";
    EXPECT_FALSE(ObjectiveManager::Instance()->HasReturnToBaseObjective()) << "the champion holds the way home";
    // Five seconds of play give the champion time to flee if it were going to; checking at once
    // would prove little.
    Seconds(5.0f);
    EXPECT_FALSE(champion->IsRunningAway());
    ASSERT_NE(champion->m_mainHull.Get(), nullptr);
    ShootDown(*champion->m_mainHull);
    StepUntil(5.0f, [&] { return beat->GetCurrentObjectiveState() == State::Complete; });
    EXPECT_EQ(beat->GetCurrentObjectiveState(), State::Complete);
    EXPECT_FALSE(beat->GetChampionWasDefeated()) << "not reported even when beaten";
    // Beating the champion is not enough. The same question has been asked while the champion
    // stood, and it turns true only after the passage is complete.
    EXPECT_FALSE(ObjectiveManager::Instance()->HasReturnToBaseObjective()) << "the fitter is still aboard";

    // Landing at the way station sends the fitter off while the scene holds; the hold ends once it
    // is off, the passage is done and the ship is free to go home.
    auto* dropOff = runtime.FindObjectOfType<MissionEventActionDisembarkPassengers>();
    ASSERT_NE(dropOff, nullptr) << "Orrin Reach's drop-off";
    // The station comes from the landing objective itself, so the ship lands at the very place
    // that objective watches.
    const LandableStation* way = land->m_targetLandable.Get();
    ASSERT_NE(way, nullptr);
    EXPECT_TRUE(way->IsCurrentlyLandable());
    EXPECT_EQ(passage->GetCurrentObjectiveState(), State::InProgress);
    ASSERT_NO_FATAL_FAILURE(ClearEnemies());
    // The raiders must be gone by now. The frame after touchdown lets the landing objective and
    // the drop-off respond before both are checked.
    ASSERT_NO_FATAL_FAILURE(LandAt(way));
    runtime.Step(kFrame);
    EXPECT_EQ(land->GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(dropOff->IsHolding()) << "the landing fired the drop-off";
    EXPECT_EQ(dropOff->GetNumDisembarking(), 1);
    // The hold lasts as long as the fitter is walking, so the wait follows the hold itself, with
    // 90 seconds as the limit.
    StepUntil(90.0f, [&] { return !dropOff->IsHolding(); });
    EXPECT_FALSE(dropOff->IsHolding());
    EXPECT_EQ(passage->GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective()) << "the way home is offered at once";
    // The streamed part runs only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_FALSE(fitter) << "walked off and gone";
    EXPECT_FALSE(way->IsCurrentlyLandable()) << "landed once, done";
    // The ship has to leave the way station before it can land at home, where the mission is
    // checked as won.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
