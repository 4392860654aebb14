// The first campaign mission's fight in a window, seen from outside the ship: the soak run flies
// the ship to the target area, the first wave arrives and its fighters make their runs past the ship
// while the front gun answers; on the mission road a fighter blows up beside the ship, the ship
// comes home and lands, and the won banner shows. Shots taken with a fighter in view stay in the
// temp folder ("vx-windowed-waves/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/mission/MissionFight.h"
#include "app/MissionSoakRun.h"
#include "app/windowed/WindowedMissionFixture.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/ui/MissionObjectiveListDisplay.h"
#include "engine/core/GameObject.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/hub/StationCrewLink.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/MissionData.h"
#include "game/missions/autotest/AutoTestFullWeapons.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class WindowedMissionWaves : public WindowedMissionFixture {
protected:
    // Fighters farther than this from the camera are too small to make out.
    static constexpr float c_viewDistance = 800.0f;

    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-waves", "", "C01_M01", 5);
    }
    static bool AnyFighterInView() {
        const engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        for (const TargetIdentifier* enemy :
             TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) {
            const engine::Vector3 at = camera->WorldToScreenPoint(enemy->GetPosition());
            if (at.z > 1.0f && at.z < c_viewDistance && at.x > 40 && at.y > 40 && at.x < size.x - 40 &&
                at.y < size.y - 40)
                return true;
        }
        return false;
    }
    // The fighter nearest the screen's centre among those in view, or none.
    static TargetIdentifier* FighterInView() {
        const engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        TargetIdentifier* best = nullptr;
        float bestDistance = 0.0f;
        for (TargetIdentifier* enemy :
             TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) {
            const engine::Vector3 at = camera->WorldToScreenPoint(enemy->GetPosition());
            if (!(at.z > 1.0f && at.z < c_viewDistance && at.x > 200 && at.y > 200 && at.x < size.x - 200 &&
                  at.y < size.y - 200))
                continue;
            const float d = std::abs(at.x - size.x / 2.0f) + std::abs(at.y - size.y / 2.0f);
            if (!best || d < bestDistance) best = enemy, bestDistance = d;
        }
        return best;
    }
    // Frames with the mission road's soak run looked at after each; between the shots they need
    // not be drawn (a window frame under the sanitizers is slow, and the road is minutes long).
    void RoadFrames(int n, bool drawn = false) {
        for (int i = 0; i < n; ++i) {
            if (drawn)
                Frames(1);
            else
                game->GetRuntime().Step(1.0 / 30);
            road.Update(game->GetRuntime());
        }
    }
    static size_t Enemies() {
        const TargetManager* targets = TargetManager::Instance();
        return targets ? targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size() : 0;
    }

    MissionSoakRun road;
};

TEST_F(WindowedMissionWaves, TheFirstWaveIsFoughtInTheTargetArea) {
    CharacterAvatar* gunner = WaitForCrew(900);
    ASSERT_NE(gunner, nullptr) << "the crew never came aboard";
    WaitForLoadingScreen();
    Frames(30);
    // The player's one order: the crew member without a station takes the front gun.
    const ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    game->GetRuntime().FindObjectOfType<StationCrewLink>()->OrderToStation(
        gunner, ship->GetShipStations()->GetFrontWeaponStation());
    const MissionManager* missions = MissionManager::Instance();
    ASSERT_NE(missions, nullptr);
    auto* soak = game->GetRuntime().CreateGameObject("AutoTestFullWeapons")->AddComponent<AutoTestFullWeapons>();
    soak->m_jumpTo = missions->GetCurrentMission()->GetTargetArea();
    for (int i = 0; i < 30 * 20 && Enemies() == 0; ++i) Pass(1);
    ASSERT_GT(Enemies(), 0u) << "no wave arrived";
    PressZ();
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsExterior());
    // Shots while a fighter is in view (its attack runs bring it past the ship); the frames between
    // are not drawn.
    int withFighter = 0;
    for (int frame = 0; frame < 30 * 120 && withFighter < 4; ++frame) {
        game->GetRuntime().Step(1.0 / 30);
        if (frame % 5 != 0 || !AnyFighterInView()) continue;
        ASSERT_TRUE(Shot("fight-" + std::to_string(withFighter++) + ".png"));
    }
    EXPECT_GT(withFighter, 0) << "no fighter came into view";
}

// The mission road of --soak-run, seen from outside: a fighter in view is brought down and blows
// up, the rest go the quick way, the ship comes home and lands, and the won banner shows in the
// view from above.
TEST_F(WindowedMissionWaves, TheMissionRoadEndsWithAnExplosionAndTheWonBanner) {
    CharacterAvatar* gunner = WaitForCrew(900);
    ASSERT_NE(gunner, nullptr) << "the crew never came aboard";
    WaitForLoadingScreen();
    Frames(30);
    const ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    game->GetRuntime().FindObjectOfType<StationCrewLink>()->OrderToStation(
        gunner, ship->GetShipStations()->GetFrontWeaponStation());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    for (int i = 0; i < 30 * 20 && Enemies() == 0; ++i) RoadFrames(1);
    ASSERT_EQ(road.GetStage(), MissionSoakRun::Stage::Fighting);
    ASSERT_GT(Enemies(), 0u) << "no wave arrived";
    PressZ();

    TargetIdentifier* victim = nullptr;
    for (int i = 0; i < 30 * 120 && !victim; ++i) {
        RoadFrames(1);
        victim = FighterInView();
    }
    ASSERT_NE(victim, nullptr) << "no fighter came into view";
    RoadFrames(2, true);
    ASSERT_TRUE(Shot("road-before-explosion.png"));
    auto* hull =
        dynamic_cast<DamageableFighterShipHull*>(victim->GetGameObject().GetComponent<NonPlayerShip>()->GetShipHull());
    ASSERT_NE(hull, nullptr);
    hull->ForceDestroy();
    RoadFrames(4, true);
    ASSERT_TRUE(Shot("road-explosion.png"));

    for (int i = 0; i < 30 * 120 && road.GetStage() != MissionSoakRun::Stage::Landing; ++i) {
        RoadFrames(1);
        if (i % 15 == 0 && road.GetStage() == MissionSoakRun::Stage::Fighting) mission_fight::ShootDownAll();
    }
    ASSERT_EQ(road.GetStage(), MissionSoakRun::Stage::Landing) << "the way home never opened";
    const MissionEndDetection* end = MissionEndDetection::Instance();
    ASSERT_NE(end, nullptr);
    for (int i = 0; i < 30 * 90 && !(ObjectiveManager::Instance()->ShouldShowCompletionUI() && end->IsEnding()); ++i)
        RoadFrames(1);
    ASSERT_TRUE(end->IsEnding()) << "the ship never landed";
    ASSERT_TRUE(ObjectiveManager::Instance()->IsComplete());
    // The banner belongs to the view from above, where the objective list is.
    PressZ();
    RoadFrames(10, true);
    const auto* list = game->GetRuntime().FindObjectOfType<MissionObjectiveListDisplay>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->m_winHierarchy.Get(), nullptr);
    EXPECT_TRUE(list->m_winHierarchy->IsActive()) << "the won banner";
    ASSERT_TRUE(Shot("road-won-banner.png"));
}

}  // namespace
