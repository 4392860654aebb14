// The first campaign mission's fight as the executable plays it headless: arriving in the target
// area brings the first wave of fighters, which register as enemies, fly as one wing and attack;
// the later waves follow as the earlier ones fall; once the last is gone the generated clear
// objective completes after its quiet time and the return to base is listed. The weapons' soak run
// flies there by itself and its guns bring the first wave down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "app/MissionRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/StationCrewLink.h"
#include "game/ship/stations/ShipStations.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/autotest/AutoTestFullWeapons.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/objectives/MissionObjectiveDoSelfDestruct.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/spawners/FighterWaveSpawner.h"

namespace {

// The `ship` pointer comes from the base fixture and `mission` is added here. StartAndTakeOff
// fills both, except in the soak test, which sets them itself because that run has to do its own
// flying.
class MissionWaves : public HeadlessMissionFixture {
protected:
    MissionWaves() : HeadlessMissionFixture("veltranix-mission-waves") {}

    // The first campaign mission for seed 5, aboard and in flight.
    void StartAndTakeOff() {
        // A fatal assertion in a helper returns only from that helper, so nested calls are wrapped
        // to stop here as well. The tests wrap StartAndTakeOff for the same reason; otherwise they
        // would go on with null pointers.
        ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        mission = MissionManager::Instance()->GetCurrentMission();
        ASSERT_NE(mission, nullptr);
        ASSERT_NE(mission->GetTargetArea(), nullptr);
    }
    // Jumps straight through the area manager instead of flying the ship there. It reads
    // `mission`, so StartAndTakeOff must have succeeded first.
    void ArriveInTargetArea() {
        AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
        AreaManager::Instance()->SetPlaceInformation(mission->GetTargetArea());
    }
    // Hands on the target manager's own result without copying it. The tests ask again after
    // stepping the game instead of keeping an earlier answer.
    static const TargetManager::TargetList& Enemies() {
        return TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    }
    // Null when the generated mission has no such objective, so the caller asserts on it before
    // use.
    MissionObjectiveClearAllEnemiesDynamic* ClearObjective() const {
        return runtime.FindObjectOfType<MissionObjectiveClearAllEnemiesDynamic>();
    }
    bool ReturnToBaseListed() const {
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (o->IsReturnToBaseObjective()) return true;
        return false;
    }

    // Null until a test has loaded the mission.
    const MissionData* mission = nullptr;
};

TEST_F(MissionWaves, ArrivingInTheTargetAreaBringsAWingOfFightersThatRegisterAndAttack) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    // The baseline before the jump: with no enemies here, those counted later must have come with
    // the wave.
    EXPECT_TRUE(Enemies().empty());
    EXPECT_FALSE(TargetManager::Instance()->GetActiveSpawnersRunning()) << "the waves wait in their area";

    ArriveInTargetArea();
    // One frame is enough for the spawner to count as running, while its wave number is still 0
    // because nothing has been launched yet.
    runtime.Step(kFrame);
    EXPECT_TRUE(TargetManager::Instance()->GetActiveSpawnersRunning());
    auto* waves = runtime.FindObjectOfType<FighterWaveSpawner>();
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->GetCurrentWave(), 0);
    Seconds(5.0f);
    ASSERT_EQ(waves->GetCurrentWave(), 1) << "the first wave comes a few seconds after the ship";
    // At least two fighters are needed, or the shared wing check below would compare a fighter
    // only with itself.
    ASSERT_GE(Enemies().size(), 2u);
    EXPECT_EQ(static_cast<int>(Enemies().size()), waves->GetLastSpawnedWaveCount());

    engine::GameObject* areaHierarchy = AreaManager::Instance()->GetCurrentSpawningHierarchy(true);
    ASSERT_NE(areaHierarchy, nullptr);
    // Taken from the first fighter in the list; the others are compared with it.
    const FighterWing* wing = nullptr;
    int shots = 0;
    for (TargetIdentifier* enemy : Enemies()) {
        engine::GameObject& fighter = enemy->GetGameObject();
        EXPECT_EQ(fighter.GetTransform().GetParent(), &areaHierarchy->GetTransform()) << "it belongs to the area";
        const auto* member = fighter.GetComponent<FighterWingMember>();
        ASSERT_NE(member, nullptr);
        if (!wing) wing = member->GetAssignedWing();
        EXPECT_EQ(member->GetAssignedWing(), wing) << "one wave, one wing";
        const float distance = (fighter.GetTransform().GetPosition() - ship->GetTransform().GetPosition()).Magnitude();
        EXPECT_LT(distance, 2500.0f);
        std::vector<ShipTurretWeapon*> guns;
        fighter.GetComponentsInChildren(guns);
        // The guns of all the fighters add to one counter, so a single shot by any of them
        // satisfies the check below.
        for (ShipTurretWeapon* gun : guns) gun->OnFireWeapon.Subscribe([&] { ++shots; });
    }
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->GetNumInWing(), static_cast<int>(Enemies().size()));
    // Ends at the first shot, or gives up after 60 simulated seconds.
    for (int s = 0; s < 60 && shots == 0; ++s) Seconds(1.0f);
    EXPECT_GT(shots, 0) << "the wing attacks the ship";
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionWaves, TheLaterWavesFollowAndTheClearObjectiveCompletesAfterTheQuietTime) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    MissionObjectiveClearAllEnemiesDynamic* clear = ClearObjective();
    ASSERT_NE(clear, nullptr) << "the generated mission's objective";
    EXPECT_TRUE(clear->GetAssociatedArea()->SameAreaAs(mission->GetTargetArea()));
    EXPECT_FALSE(ReturnToBaseListed());
    ArriveInTargetArea();
    auto* waves = runtime.FindObjectOfType<FighterWaveSpawner>();
    ASSERT_NE(waves, nullptr);
    const int count = static_cast<int>(waves->m_wavesToSpawn.size());
    // Waves count from 1 here because GetCurrentWave gives the number already launched: it is 0
    // before the first and equals `count` after the last.
    for (int wave = 1; wave <= count; ++wave) {
        // Waits up to 120 steps of half a second, 60 simulated seconds, and stops as soon as the
        // wave is out.
        for (int s = 0; s < 120 && waves->GetCurrentWave() < wave; ++s) Seconds(0.5f);
        ASSERT_EQ(waves->GetCurrentWave(), wave);
        Seconds(2.0f);
        // Checked while the wave is still flying, so the objective cannot have completed between
        // waves.
        EXPECT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
        mission_fight::ShootDownAll();
        Seconds(0.5f);
    }
    EXPECT_FALSE(TargetManager::Instance()->GetActiveSpawnersRunning());
    Seconds(2.0f);
    // The list has to be empty before the quiet time is judged; a surviving fighter would also
    // keep the objective in progress and hide a wrong delay.
    ASSERT_TRUE(Enemies().empty());
    // By now 0.5 + 2 + 4 = 6.5 seconds have passed since the last wave was shot down. The further
    // 2.5 seconds below make 9, so the quiet time must run out between those two points.
    Seconds(4.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::InProgress) << "still within the quiet time";
    EXPECT_FALSE(ReturnToBaseListed());
    Seconds(2.5f);
    EXPECT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(ReturnToBaseListed());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionWaves, TheWeaponSoakRunTakesOffJumpsAndShootsDownTheTaggedWave) {
    ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded("C01_M01", 5));
    Seconds(3.0f);
    mission = MissionManager::Instance()->GetCurrentMission();
    // The player's one order: the crew member without a station takes the front gun.
    ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    CharacterAvatar* gunner = nullptr;
    // There is no early exit, so if several crew members had this role the last one would be
    // chosen.
    for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") gunner = avatar.Get();
    ASSERT_NE(gunner, nullptr);
    runtime.FindObjectOfType<StationCrewLink>()->OrderToStation(gunner,
                                                                ship->GetShipStations()->GetFrontWeaponStation());
    auto* soak = runtime.CreateGameObject("AutoTestFullWeapons")->AddComponent<AutoTestFullWeapons>();
    // Set before another frame runs, so the run has its destination when it starts stepping.
    soak->m_jumpTo = mission->GetTargetArea();
    // Allows up to 600 simulated seconds for take-off, jump and fight, and leaves as soon as the
    // run reports completion.
    for (int s = 0; s < 600 && !soak->IsCompleted(); ++s) Seconds(1.0f);
    ASSERT_TRUE(soak->IsCompleted()) << "the tagged enemies are all gone";
    EXPECT_TRUE(AreaManager::Instance()->GetCurrentArea()->SameAreaAs(mission->GetTargetArea()));
    bool logged = false;
    // rfind with start position 0 can match only at the beginning of the message, which makes it a
    // prefix test.
    for (const engine::LogLine& line : log.GetLines()) logged |= line.message.rfind("COMPLETED: ", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionWaves, SettingOffTheSelfDestructCompletesItsObjectiveAndEndsTheMissionEarly) {
    ASSERT_NO_FATAL_FAILURE(StartAndTakeOff());
    // The test adds this objective itself; the half second that follows lets it get under way
    // before its state is read.
    auto* objective = runtime.CreateGameObject("SelfDestruct")->AddComponent<MissionObjectiveDoSelfDestruct>();
    Seconds(0.5f);
    EXPECT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    ASSERT_NE(MissionEndDetection::Instance(), nullptr);
    // Confirms the flag starts out false, so the later true is the result of the self-destruct.
    EXPECT_FALSE(MissionEndDetection::Instance()->IsEndEarly());
    auto* engineer = dynamic_cast<EngineerStation*>(ship->GetShipStations()->GetEngineerStation());
    ASSERT_NE(engineer, nullptr);
    engineer->InitiateSelfDestructSequence();
    // No frame runs between the call and these two checks: the objective and the early end must
    // react within the call itself. IsEnding is read only after another half second of frames.
    EXPECT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(MissionEndDetection::Instance()->IsEndEarly()) << "whatever the other objectives say";
    Seconds(0.5f);
    EXPECT_TRUE(MissionEndDetection::Instance()->IsEnding());
}

}  // namespace
