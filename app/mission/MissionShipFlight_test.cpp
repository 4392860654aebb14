// The shipped mission flies its ship: once it has taken off from its start place with the pilot
// seated, the flight controller runs the navigation and the ship moves through space, carrying its
// crew along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/EnemyWingSpawn.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/PlayerShipFlightServices.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/motion/ShipMotionBatch.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frontend/EffectEngineExhaustController.h"
#include "game/frontend/effects/RCSEffectEmitter.h"
#include "game/ship/stations/PilotStation.h"

namespace {

class MissionShipFlight : public HeadlessMissionFixture {
protected:
    MissionShipFlight() : HeadlessMissionFixture("veltranix-mission-flight") {}
};

TEST_F(MissionShipFlight, ASeatedPilotFliesTheShipThroughSpaceWithItsCrewAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    ASSERT_NE(flight->m_pilotStation.Get(), nullptr);
    ASSERT_NE(flight->m_pilotStation->GetOccupiedBy(), nullptr) << "the mission seats a pilot";
    ASSERT_NE(ShipMotionBatch::Instance(), nullptr);
    ASSERT_EQ(flight->m_controller.Get(), ship->GetGameObject().GetComponent<GenericShipMotionController>())
        << "the motion model moves the whole ship";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    EXPECT_NE(dynamic_cast<PlayerShipMotionInstructionDoCurrentNavigation*>(
                  flight->m_shipMotionInstructionRunner->GetCurrentInstruction()),
              nullptr);

    engine::Transform& hull = ship->GetTransform();
    const engine::Vector3 crewLocal = hull.InverseTransformPoint(free->GetGameObject().GetTransform().GetPosition());
    const engine::Camera* camera = ContextControl::Instance()->GetMainCamera();
    const engine::Vector3 shipOnScreen = camera->WorldToScreenPoint(hull.GetPosition());
    engine::Vector3 last = hull.GetPosition();
    float travelled = 0.0f;
    for (int second = 1; second <= 4; ++second) {
        Seconds(1.0f);
        const engine::Vector3 now = hull.GetPosition();
        std::printf("ship at %.1f s: (%.2f, %.2f, %.2f), speed %.2f\n", static_cast<float>(second), now.x, now.y, now.z,
                    flight->GetVelocity().Magnitude());
        EXPECT_GT(engine::Vector3::Distance(now, last), 1.0f) << "moving in second " << second;
        travelled += engine::Vector3::Distance(now, last);
        last = now;
    }
    EXPECT_GT(travelled, 50.0f);
    // The crew ride inside: where the free crew member stands in the ship hardly changes.
    const engine::Vector3 crewNow = hull.InverseTransformPoint(free->GetGameObject().GetTransform().GetPosition());
    EXPECT_LT(engine::Vector3::Distance(crewLocal, crewNow), 3.0f);
    // The interior view rides along: the ship stays where it was on screen, so taps still find it.
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(hull.GetPosition());
    EXPECT_LT(std::abs(onScreen.x - shipOnScreen.x) + std::abs(onScreen.y - shipOnScreen.y), 2.0f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The pilot leaves: the idle instruction takes over and the ship brakes to a stop, its exhausts
// dying down with its speed.
TEST_F(MissionShipFlight, WithThePilotGoneTheShipBrakesToAStop) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    Seconds(2.0f);
    ASSERT_GT(flight->GetVelocity().Magnitude(), 5.0f);
    std::vector<EffectEngineExhaustController*> exhausts;
    ship->GetGameObject().GetComponentsInChildren(exhausts);
    ASSERT_EQ(exhausts.size(), 2u);
    const auto* motion = ship->GetGameObject().GetComponent<GenericShipMotionController>();
    // Circling the start place the ship turns, so only its speed along its heading counts.
    const engine::Vector3 heading = ship->GetTransform().GetRotation() * engine::Vector3::Forward;
    const float speedShare = engine::Vector3::Dot(flight->GetVelocity(), heading) / motion->GetMaxSpeed();
    for (const EffectEngineExhaustController* exhaust : exhausts)
        EXPECT_NEAR(exhaust->GetTargetAmount(), std::clamp(speedShare, 0.0f, 1.0f), 0.1f)
            << "the burn follows the speed";
    PilotStation* pilot = flight->m_pilotStation.Get();
    InteractiveItemUser* seated = pilot->GetOccupiedBy();
    ASSERT_NE(seated, nullptr);
    pilot->FinishLeavingStation(seated);
    ASSERT_EQ(pilot->GetOccupiedBy(), nullptr);
    Seconds(1.0f);
    EXPECT_NE(dynamic_cast<PlayerShipMotionInstructionDoIdle*>(
                  flight->m_shipMotionInstructionRunner->GetCurrentInstruction()),
              nullptr);
    Seconds(15.0f);
    EXPECT_LT(flight->GetVelocity().Magnitude(), 0.5f);
    for (const EffectEngineExhaustController* exhaust : exhausts) EXPECT_LT(exhaust->GetTargetAmount(), 0.05f);
}

// The idle course turns the ship, and its reaction-control thrusters puff in pairs for each turn:
// the left nose with the right tail one way, the right nose with the left tail the other.
TEST_F(MissionShipFlight, TheThrustersPuffInPairsWhileTheShipTurns) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    engine::Transform& exterior = *ship->GetTransform().Find("Exterior");
    auto thruster = [&](const char* name) {
        engine::Transform* t = exterior.Find(name);
        return t ? t->GetGameObject().GetComponent<RCSEffectEmitter>() : nullptr;
    };
    RCSEffectEmitter* noseLeft = thruster("RCSNoseLeft");
    RCSEffectEmitter* noseRight = thruster("RCSNoseRight");
    RCSEffectEmitter* tailLeft = thruster("RCSTailLeft");
    RCSEffectEmitter* tailRight = thruster("RCSTailRight");
    ASSERT_TRUE(noseLeft && noseRight && tailLeft && tailRight);
    int framesOn = 0;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        runtime.Step(kFrame);
        EXPECT_EQ(noseLeft->IsOn(), tailRight->IsOn()) << "frame " << frame;
        EXPECT_EQ(noseRight->IsOn(), tailLeft->IsOn()) << "frame " << frame;
        if (noseLeft->IsOn() || noseRight->IsOn()) ++framesOn;
    }
    EXPECT_GT(framesOn, 0) << "the idle course turns the ship";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// What the flight asks above itself is answered by the running mission: the area's centres with
// their ranges, the enemy fighters and their clusters, and the difficulty tier's limits.
TEST_F(MissionShipFlight, TheMissionAnswersTheFlightsQuestionsAboveIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const PlayerShipFlightServices& flight = PlayerShipFlightServices::Get();

    const AreaInformation* area = AreaManager::Instance()->GetCurrentAreaInformation();
    ASSERT_NE(area, nullptr);
    const auto centres = flight.GetAreaCentrePoints();
    ASSERT_EQ(centres.size(), area->GetCentralPoint().size());
    ASSERT_FALSE(centres.empty()) << "the shipped area has a centre to circle";
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_EQ(centres[i].position, area->GetCentralPoint()[i]);
        EXPECT_EQ(centres[i].range, area->GetCentralPointRange(static_cast<int>(i)));
    }

    MissionManager* manager = MissionManager::Instance();
    const auto* difficulty = dynamic_cast<const GameDifficultySettings*>(MissionManager::DifficultySettings());
    ASSERT_NE(difficulty, nullptr);
    const int tier = manager->GetCurrentDifficultySetting();
    EXPECT_EQ(flight.GetMaxGroupAlign(), difficulty->GetDifficultySettingMaxGroupAlign(tier));
    EXPECT_EQ(NonPlayerShipServices::Get().GetMaxWingsDirect(), difficulty->GetDifficultySettingMaxWingsDirect(tier));

    EXPECT_EQ(flight.GetNumEnemyFightersNonDroneOrTurret(), 0);
    const engine::Transform& hull = ship->GetTransform();
    ASSERT_EQ(SpawnEnemyWing(content, 3, hull.GetPosition() + hull.GetForward() * 400.0f, -hull.GetForward()).size(),
              3u);
    Seconds(1.5f);
    EXPECT_EQ(flight.GetNumEnemyFightersNonDroneOrTurret(), 3) << "they slow the hyperdrive's charge";
    EXPECT_EQ(flight.GetFirstTaggedEnemyPosition(), std::nullopt);
    // The clusters are of the enemies the player has tagged.
    for (TargetIdentifier* target : TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
        if (target) target->SetTagged();
    Seconds(1.5f);
    EXPECT_NE(flight.GetFirstTaggedEnemyPosition(), std::nullopt);
    int clustered = 0;
    for (const auto& cluster : flight.GetEnemyClusters()) clustered += cluster.count;
    EXPECT_EQ(clustered, 3) << "the combat idles see the wing";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
