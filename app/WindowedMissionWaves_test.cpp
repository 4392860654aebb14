// The first campaign mission's fight in a window, seen from outside the ship: the soak run flies
// the ship to the target area, the first wave arrives and its fighters make their runs past the ship
// while the front gun answers. Shots taken with a fighter in view stay in the temp folder
// ("vx-windowed-waves/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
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
            if (at.z > 1.0f && at.z < 250.0f && at.x > 40 && at.y > 40 && at.x < size.x - 40 && at.y < size.y - 40)
                return true;
        }
        return false;
    }
    static size_t Enemies() {
        const TargetManager* targets = TargetManager::Instance();
        return targets ? targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size() : 0;
    }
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
    for (int i = 0; i < 30 * 20 && Enemies() == 0; ++i) Frames(1);
    ASSERT_GT(Enemies(), 0u) << "no wave arrived";
    PressZ();
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsExterior());
    // Shots while a fighter is in view (its attack runs bring it past the ship).
    int withFighter = 0;
    for (int frame = 0; frame < 30 * 40 && withFighter < 4; ++frame) {
        Frames(1);
        if (frame % 5 != 0 || !AnyFighterInView()) continue;
        ASSERT_TRUE(Shot("fight-" + std::to_string(withFighter++) + ".png"));
    }
    EXPECT_GT(withFighter, 0) << "no fighter came into view";
}

}  // namespace
