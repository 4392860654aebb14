// The first campaign mission's fight in a window, seen from outside the ship: the soak run flies
// the ship to the target area, the first wave arrives and the guns trade shots with it. Shots of
// the fight (ship, fighters, shots and an explosion) stay in the temp folder
// ("vx-windowed-waves/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/MissionData.h"
#include "game/missions/autotest/AutoTestFullWeapons.h"
#include "game/missions/manager/MissionManager.h"

namespace {

class WindowedMissionWaves : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-waves", "", "C01_M01", 5);
    }
    static size_t Enemies() {
        const TargetManager* targets = TargetManager::Instance();
        return targets ? targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).size() : 0;
    }
};

TEST_F(WindowedMissionWaves, TheFirstWaveIsFoughtInTheTargetArea) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    WaitForLoadingScreen();
    Frames(60);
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
    for (int shot = 0; shot < 12 && !soak->IsCompleted(); ++shot) {
        Frames(75);
        ASSERT_TRUE(Shot("fight-" + std::to_string(shot) + ".png"));
    }
    for (int i = 0; i < 30 * 120 && !soak->IsCompleted(); ++i) Frames(1);
    EXPECT_TRUE(soak->IsCompleted()) << "the wave was not brought down";
    Shot("fight-over.png");
}

}  // namespace
