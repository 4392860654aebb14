// The aid stations as shipped in C02_M18: each becomes landable only once its area has been quiet
// for five seconds, an enemy resetting the count; the infested one at Orrin Reach opens the outer
// door and sends three boarders in, the one at Vesper Shoals fills the medical bay and heals the
// crew; after either scene the security-camera view is off again, the station is no longer
// landable, and the ship comes home won.
#include <gtest/gtest.h>

#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "app/mission/EnemyWingSpawn.h"
#include "app/mission/MissionFight.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/setpieces/AidStationInfested.h"
#include "game/missions/setpieces/AidStationRefillMedBayHeal.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"

namespace {

class ShippedAidStations : public CapitalShipMissionFixture {
protected:
    ShippedAidStations() : CapitalShipMissionFixture("veltranix-aid-stations") {}

    std::vector<EnemyBoarderController*> Boarders() const {
        std::vector<EnemyBoarderController*> all;
        runtime.FindObjectsOfType(all);
        return all;
    }
    ShipCCTVCameras* Cameras() const { return ship->GetCCTV(); }
};

TEST_F(ShippedAidStations, TheyOpenToAQuietAreaAndPlayTheirScenesOnceTheInfestedBoardsTheOtherHeals) {
    const MissionData* mission = ArriveAtTarget("C02_M18");
    ASSERT_NE(mission, nullptr);
    AreaData* orrin = nullptr;
    for (const auto& valid : mission->GetMissionAreas())
        if (valid.m_area && valid.m_area != mission->GetStartArea() && valid.m_area != mission->GetTargetArea())
            orrin = valid.m_area;
    ASSERT_NE(orrin, nullptr);
    JumpTo(orrin);
    auto* infested = runtime.FindObjectOfType<AidStationInfested>();
    ASSERT_NE(infested, nullptr);
    LandableStation* trap = infested->m_landable.Get();
    ASSERT_NE(trap, nullptr);

    // Three quiet seconds, then an enemy: the count starts again and holds the station shut.
    Seconds(3.0f);
    EXPECT_FALSE(trap->IsCurrentlyLandable());
    EXPECT_GT(infested->GetQuietTime(), 2.5f);
    const std::vector<NonPlayerShip*> wing =
        SpawnEnemyWing(content, 1, ship->GetTransform().GetPosition() + engine::Vector3{0, 0, 900}, {0, 0, -1});
    ASSERT_EQ(wing.size(), 1u);
    StepUntil(2.0f, [&] { return TargetManager::Instance()->GetNumActiveEnemies() > 0; });
    runtime.Step(kFrame);
    EXPECT_EQ(infested->GetQuietTime(), 0.0f);
    mission_fight::ShootDownAll();
    StepUntil(5.0f, [&] { return TargetManager::Instance()->GetNumActiveEnemies() == 0; });
    Seconds(4.5f);
    EXPECT_FALSE(trap->IsCurrentlyLandable()) << "not yet five seconds after the last enemy";
    Seconds(1.0f);
    EXPECT_TRUE(trap->IsCurrentlyLandable());

    // The trap: camera 4 held, three boarders; given two start positions, the third boarder takes
    // the first again.
    infested->m_shipStartingNodes = {"BoarderDock/Start", "BoarderDock/End"};
    ASSERT_NO_FATAL_FAILURE(LandAt(trap));
    runtime.Step(kFrame);
    EXPECT_TRUE(infested->HasDoneSequence());
    EXPECT_TRUE(Cameras()->IsLocked());
    EXPECT_EQ(Cameras()->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    EXPECT_EQ(Cameras()->GetCurrentCamera(), AidStationInfested::c_sceneCamera);
    const size_t before = Boarders().size();
    StepUntil(3.0f, [&] { return Boarders().size() == before + 3; });
    ASSERT_EQ(Boarders().size(), before + 3) << "the station's three boarders come aboard";
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    const std::vector<EnemyBoarderController*> all = Boarders();
    const std::vector<EnemyBoarderController*> came(all.end() - 3, all.end());
    // Two of the three share a start (the first and the third), the other stands at the second.
    int together = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            together +=
                (came[a]->GetTransform().GetPosition() - came[b]->GetTransform().GetPosition()).Magnitude() < 0.5f;
    EXPECT_EQ(together, 1);
    Seconds(4.5f);
    EXPECT_FALSE(Cameras()->IsLocked());
    EXPECT_EQ(Cameras()->GetState(), ShipCCTVCameras::State::Inactive) << "the forced view ends with the scene";
    EXPECT_FALSE(trap->IsCurrentlyLandable()) << "never again after its scene";
    for (EnemyBoarderController* boarder : Boarders()) runtime.Destroy(&boarder->GetGameObject());
    runtime.Step(kFrame);

    // The true aid station heals: an emptied bay fills and a hurt crew member is whole again.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(mission->GetTargetArea());
    auto* heal = runtime.FindObjectOfType<AidStationRefillMedBayHeal>();
    ASSERT_NE(heal, nullptr);
    auto* bay = dynamic_cast<MedicalBayStation*>(ship->GetShipStations()->GetMedicalBayStation());
    ASSERT_NE(bay, nullptr);
    bay->m_remainingCapacity = 0.25f * bay->m_capacity;
    CharacterAvatar* hurt = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().front().Get();
    ASSERT_NE(hurt, nullptr);
    hurt->GetHealthState()->TakeFireDamage(20.0f);
    ASSERT_LT(hurt->GetHealthState()->GetCurrentHealthTotal(), hurt->GetHealthState()->GetMaxHealth());
    StepUntil(8.0f, [&] { return heal->m_landable.Get()->IsCurrentlyLandable(); });
    ASSERT_NO_FATAL_FAILURE(LandAt(heal->m_landable.Get()));
    runtime.Step(kFrame);
    EXPECT_EQ(Cameras()->GetCurrentCamera(), AidStationRefillMedBayHeal::c_sceneCamera);
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(bay->GetCapacityNormalised(), 1.0f);
    EXPECT_FLOAT_EQ(hurt->GetHealthState()->GetCurrentHealthTotal(), hurt->GetHealthState()->GetMaxHealth());
    EXPECT_FALSE(Cameras()->IsLocked());
    EXPECT_EQ(Cameras()->GetState(), ShipCCTVCameras::State::Inactive);
    auto* land = runtime.FindObjectOfType<MissionObjectiveLandAtStation>();
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
