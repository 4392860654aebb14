// The garrison run in a window: the team goes in, the corridor's guards rise from their pod and a
// member walked into the corridor is fought there; the level camera shows the guards on the
// corridor's deck during the firefight. The prison run: the corridor's lever frees the prisoners,
// seen walking out of the cells; then the away camera's three framings. The shots stay in the temp folder ("vx-windowed-awayenemies",
// "vx-windowed-awayrescue").
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/windowed/WindowedAwayMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/awayteam/rescue/MissionObjectiveAwayTeamRescue.h"
#include "game/control/hub/ContextControl.h"
#include "game/frontend/camera/AwayTeamCameraController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Two fixtures each start one mission, and the test on each lands the ship, sends a team of three
// inside and judges the outcome from screenshots as well as from the game's objects. Both go
// through the same order: land and gather, enter away mode, act on a team member, find the camera
// named LevelCamera and take a shot. World points projected through that camera give the pixels to
// compare, a figure against the deck, so no reference picture is needed.
class WindowedAwayEnemies : public WindowedAwayMissionFixture {
protected:
    void SetUp() override {
        // The skip has to come first: it leaves SetUp early, so StartMission is not reached when
        // window tests are off.
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-awayenemies", "", "C02_M13", 1);
    }
};

TEST_F(WindowedAwayEnemies, TheCorridorsGuardsAreOnScreenFightingAMemberWhoComesIn) {
    // Taken after SetUp, so only errors logged during the test body count against it.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    // A failed ASSERT inside a helper returns from that helper only; the wrapper makes it end the
    // test here too.
    ASSERT_NO_FATAL_FAILURE(LandAndGather());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    ASSERT_EQ(manager->GetCurrentTeamSelection().size(), 3u);
    manager->GoToAwayTeamMission(false);
    ASSERT_TRUE(FramesUntil([] { return AwayTeamManager::IsAwayTeamMode(); }, 150));
    Frames(150);  // the first wave is up and walking its route

    std::vector<engine::Camera*> cameras;
    Runtime().FindObjectsOfType(cameras);
    // Stays empty if no camera bears the name, which the assertion below turns into a failure
    // before anything is projected.
    engine::Handle<engine::Camera> levelCamera;
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);

    CharacterAvatar* member = manager->GetCurrentTeamSelection()[0].Get();
    // The baseline is read before the walk is ordered, so a hit taken on the way in already
    // counts.
    const float healthBefore = member->GetHealthState()->GetCurrentHealthTotal();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{0, 0, 8},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    // The wait ends on the first frame that shows a loss of health, so the shot below falls in the
    // middle of the fight.
    ASSERT_TRUE(FramesUntil([&] { return member->GetHealthState()->GetCurrentHealthTotal() < healthBefore; }, 600))
        << "the guards fight the member";
    const std::optional<engine::PngImage> fight = Shot("firefight.png");
    ASSERT_TRUE(fight);
    // The corridor's deck away from everyone, and each corridor guard standing out of it.
    const engine::Vector3 deckSpot{-3.0f, 0.0f, 5.0f};
    // No frame may run between the shot and these projections: camera and guards must still be
    // where the picture shows them.
    const engine::Vector3 s = levelCamera->WorldToScreenPoint(deckSpot);
    const Rgb deck = At(*fight, {s.x, s.y});
    // This deck pixel is the reference for the guards, so it must not be near black; a sum of 60
    // already fails.
    EXPECT_GT(deck.Sum(), 60) << "the corridor's deck is lit";
    std::vector<EnemyAwayTeamController*> enemies;
    Runtime().FindObjectsOfType(enemies);
    int guardsSeen = 0;
    for (EnemyAwayTeamController* e : enemies) {
        // The null test comes first because an enemy may have no route; those on other routes are
        // passed over.
        if (!e->GetPatrolPath() || e->GetPatrolPath()->GetGameObject().GetName() != "PatrolCorridor") continue;
        const engine::Vector3 head = e->GetTransform().GetPosition() + engine::Vector3{0, 1.6f, 0};
        const engine::Vector3 at = levelCamera->WorldToScreenPoint(head);
        // Darker and brighter both count: with a deck sum of 150, a head at 110 or at 190 is seen,
        // one at 170 is not.
        if (std::abs(At(*fight, {at.x, at.y}).Sum() - deck.Sum()) > 30) ++guardsSeen;
    }
    EXPECT_GE(guardsSeen, 1) << "a guard on screen";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

// A fixture of its own, because SetUp starts the mission before the test body runs.
class WindowedAwayRescue : public WindowedAwayMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-awayrescue", "", "C02_M20", 1);
    }
};

TEST_F(WindowedAwayRescue, TheFreedPrisonersAreOnScreenWalkingOutOfTheCellsAndTheViewHasThreeFramings) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NO_FATAL_FAILURE(LandAndGather());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    ASSERT_EQ(manager->GetCurrentTeamSelection().size(), 3u);
    manager->GoToAwayTeamMission(false);
    ASSERT_TRUE(FramesUntil([] { return AwayTeamManager::IsAwayTeamMode(); }, 150));
    Frames(30);
    auto* lever = Runtime().FindObjectOfType<AwayTeamSwitchableInteractive>();
    auto* rescue = Runtime().FindObjectOfType<MissionObjectiveAwayTeamRescue>();
    ASSERT_TRUE(lever && rescue);
    CharacterAvatar* member = manager->GetCurrentTeamSelection()[0].Get();
    // The lever may offer this member nothing, so the option is checked before it is dereferenced
    // for the contract.
    const InteractiveItem::InteractionOption* use = lever->GetInteraction(member);
    ASSERT_NE(use, nullptr);
    member->GetInMissionController()->GiveInteractionOrder(lever->CreateContract(member, *use));
    using Rescued = AwayTeamRescuablePassengerDefaultBehaviour::RescuedState;
    // One target still trapped, or without a behaviour, keeps this false. An empty list gives true
    // at once, but then nobody is counted as seen further down.
    const auto released = [&] {
        for (const auto& target : rescue->GetRescueTargets())
            if (!target.m_behaviour || target.m_behaviour->GetState() == Rescued::Trapped) return false;
        return true;
    };
    ASSERT_TRUE(FramesUntil(released, 600)) << "the lever frees them";
    // Their release delay, then a few steps out of the cells, the view given back to the team.
    Frames(150);

    std::vector<engine::Camera*> cameras;
    Runtime().FindObjectsOfType(cameras);
    engine::Handle<engine::Camera> levelCamera;
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    const std::optional<engine::PngImage> freed = Shot("prisoners_freed.png");
    ASSERT_TRUE(freed);
    int seen = 0;
    for (const auto& target : rescue->GetRescueTargets()) {
        const CharacterAvatar* prisoner = target.m_avatar.Get();
        ASSERT_NE(prisoner, nullptr);
        const engine::Vector3 head =
            levelCamera->WorldToScreenPoint(prisoner->GetTransform().GetPosition() + engine::Vector3{0, 1.6f, 0});
        // Each prisoner is compared with a floor point 1.2 units to its own side, not with one
        // shared deck spot.
        const engine::Vector3 floor =
            levelCamera->WorldToScreenPoint(prisoner->GetTransform().GetPosition() + engine::Vector3{1.2f, 0, 0});
        if (std::abs(At(*freed, {head.x, head.y}).Sum() - At(*freed, {floor.x, floor.y}).Sum()) > 30) ++seen;
    }
    EXPECT_GE(seen, 1) << "a freed prisoner stands out of the deck";

    // The three framings, one member selected: the view pulls back from the member alone to the
    // whole team to the revealed level.
    auto* view = Runtime().FindObjectOfType<AwayTeamCameraController>();
    ASSERT_NE(view, nullptr);
    CharacterAvatar* second = manager->GetCurrentTeamSelection()[1].Get();
    // The first framing fits the selected members, so the selection must be made before the loop.
    ContextControl::Instance()->SelectCrewCharacter(second);
    using Mode = AwayTeamCameraController::CameraMode;
    // The order matters, nearest framing first, since each is measured against the one before.
    const std::pair<Mode, const char*> framings[] = {{Mode::FitSelectedCrewMembers, "framing_selected.png"},
                                                     {Mode::FitAllCrewMembers, "framing_team.png"},
                                                     {Mode::FitLevel, "framing_level.png"}};
    float lastDistance = 0.0f;
    for (const auto& [mode, name] : framings) {
        view->SetCameraMode(mode);
        // Gives the camera time to reach the new framing before it is shot and measured.
        Frames(60);
        ASSERT_TRUE(Shot(name)) << name;
        // Measured to the same member each time: distances of 10, 18 and 30 pass, while 10, 18 and
        // 16 fail at the third.
        const float distance =
            engine::Vector3::Distance(levelCamera->GetTransform().GetPosition(), second->GetTransform().GetPosition());
        EXPECT_GT(distance, lastDistance) << name << ": further out than the framing before";
        lastDistance = distance;
    }
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
