// The away team's camera: which subset camera or the level camera is live, what the level view
// frames, the zoom chain and the override.
#include "game/frontend/camera/AwayTeamCameraController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"

namespace {

using Mode = AwayTeamCameraController::CameraMode;
using onboard_test::OnBoardCombatTestWorld;

// Reads the team and the selection from the test instead of the mission.
class TestAwayTeamCameraController : public AwayTeamCameraController {
public:
    // Returns the public list below, so the fixture decides the order and with it each member's
    // bit.
    const std::vector<engine::Handle<CharacterAvatar>>* Team() const override { return &team; }
    // Members are matched by identity. With an empty list nobody is selected, which makes
    // ReadSelection keep the group it had.
    bool IsSelected(const CharacterAvatar* member) const override {
        for (const auto& s : selected)
            if (s.Get() == member) return true;
        return false;
    }
    // This flag is independent of the selected list: setting it changes how zoom steps, not which
    // members are framed.
    bool IsWholeTeamSelected() const override { return wholeTeam; }

    std::vector<engine::Handle<CharacterAvatar>> team;
    std::vector<engine::Handle<CharacterAvatar>> selected;
    bool wholeTeam = false;
};

class AwayTeamCamera : public ::testing::Test {
protected:
    AwayTeamCamera() {
        // The manager exists before the rig wakes because the controller registers with it on
        // enable and later asks it for the rooms.
        manager = world.runtime.CreateGameObject("AwayTeam", world.scene)->AddComponent<AwayTeamManager>();
        for (int i = 0; i < 3; ++i)
            members[i] =
                world.Make("Member" + std::to_string(i), {float(i) * 4.0f, 0, 0}, OnBoardTarget::TargetTeam::PlayerTeam)
                    .avatar;
        rig = world.runtime.CreateGameObject("AwayCamera", world.scene);
        rig->SetActive(false);  // wired before it wakes
        controller = rig->AddComponent<TestAwayTeamCameraController>();
        // The team has to be in place before the rig is activated, since the subset groups are
        // filled from it only on enable.
        for (CharacterAvatar* m : members) controller->team.emplace_back(m);
        level = world.runtime.CreateGameObject("FitLevel", world.scene, rig);
        controller->m_fitLevelCamera = level;
        controller->m_targetGroup =
            world.runtime.CreateGameObject("LevelTargets", world.scene, rig)->AddComponent<CameraTargetGroupBase>();
        // The names count from 1 so that they equal the mask: Selection5 is the camera for members
        // 0 and 2.
        for (int i = 0; i < AwayTeamCameraController::c_subsetCount; ++i) {
            controller->m_selectionCameras.emplace_back(
                world.runtime.CreateGameObject("Selection" + std::to_string(i + 1), world.scene, rig));
            controller->m_targetGroups.emplace_back(
                world.runtime.CreateGameObject("Targets" + std::to_string(i + 1), world.scene, rig)
                    ->AddComponent<CameraTargetGroupBase>());
        }
        // Activation runs OnEnable, which fills the seven subset groups. The mode already has its
        // default, so the subset camera is chosen only by the first update or mode change.
        rig->SetActive(true);
    }
    // A room with a fog region and one camera target at its centre.
    AwayTeamRoomArea* Room(const std::string& name, engine::Vector3 at, bool withFog = true) {
        engine::GameObject* object = world.runtime.CreateGameObject(name, world.scene);
        object->GetTransform().SetPosition(at);
        auto* room = object->AddComponent<AwayTeamRoomArea>();
        if (withFog) room->m_fogOfWar = object->AddComponent<AwayTeamFogOfWar>();
        // One target per room makes the size of the shared group equal to the number of rooms
        // framed.
        room->m_cameraTargets.emplace_back(&object->GetTransform());
        room->m_cameraTargetRadius = 6.0f;
        // Registration is what lets the level view find the room. The list is read on every call,
        // so rooms may be added after the rig is awake.
        manager->RegisterShipArea(room);
        return room;
    }
    // The room must have been made with fog. The fog's update is called by hand so that the
    // blocked status FitLevel reads has caught up with the switch before the controller runs.
    static void Reveal(AwayTeamRoomArea* room) {
        room->GetFogOfWar()->SetFogOfWarIsActive(false);
        room->GetFogOfWar()->Update();
    }
    // Counts the targets of the shared group, so it reports override nodes as well as rooms, and
    // is 0 in the team views.
    int LevelFramed() const { return static_cast<int>(controller->m_targetGroup->GetTargets().size()); }
    bool LevelLive() const { return level->GetActiveSelf(); }

    OnBoardCombatTestWorld world;
    AwayTeamManager* manager = nullptr;
    std::array<CharacterAvatar*, 3> members{};
    engine::GameObject* rig = nullptr;
    engine::GameObject* level = nullptr;
    TestAwayTeamCameraController* controller = nullptr;
};

// The step function is static, so the table needs no rig. The first six rows take each mode in
// both directions, including the two ends that stay put; the last four cover the shortcut with
// everyone selected.
TEST(AwayTeamCameraZoom, StepsAlongTheChainAndSkipTheWholeTeamViewWhenAllAreSelected) {
    struct Case {
        Mode from;
        bool in;
        bool all;
        Mode to;
    };
    const Case cases[] = {
        {Mode::FitLevel, true, false, Mode::FitAllCrewMembers},
        {Mode::FitAllCrewMembers, true, false, Mode::FitSelectedCrewMembers},
        {Mode::FitSelectedCrewMembers, true, false, Mode::FitSelectedCrewMembers},
        {Mode::FitSelectedCrewMembers, false, false, Mode::FitAllCrewMembers},
        {Mode::FitAllCrewMembers, false, false, Mode::FitLevel},
        {Mode::FitLevel, false, false, Mode::FitLevel},
        {Mode::FitLevel, true, true, Mode::FitSelectedCrewMembers},
        {Mode::FitAllCrewMembers, true, true, Mode::FitSelectedCrewMembers},
        {Mode::FitSelectedCrewMembers, false, true, Mode::FitLevel},
        {Mode::FitAllCrewMembers, false, true, Mode::FitLevel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AwayTeamCameraController::NextZoomMode(c.from, c.in, c.all), c.to)
            << int(c.from) << (c.in ? " in" : " out") << (c.all ? " all" : "");
}

TEST_F(AwayTeamCamera, SubsetCamerasFollowTheSelectionAndSkipTheDead) {
    EXPECT_EQ(controller->GetCurrentCameraMode(), Mode::FitSelectedCrewMembers);
    // No member is selected yet, so the mask comes from the all-true group that enabling sets.
    controller->Update();
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b111) << "a new excursion frames all three";
    EXPECT_FALSE(LevelLive());
    // Subset group i holds the members whose bit is set in i + 1.
    const auto& pair = controller->m_targetGroups[0b101 - 1]->GetTargets();
    // A fatal check, because the next lines index into the list.
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].m_target.Get(), &members[0]->GetTransform());
    EXPECT_EQ(pair[1].m_target.Get(), &members[2]->GetTransform());
    EXPECT_FLOAT_EQ(pair[1].m_radius, 12.5f);

    // Member 1 alone gives bit 1, so the mask is 2 and the camera at index 1 is live.
    controller->selected = {members[1]};
    controller->Update();
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b010);
    controller->selected.clear();
    controller->Update();
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b010) << "selecting nobody keeps the last framing";

    // The remembered group still names member 1 alone. Removing the dead from it leaves a mask of
    // 0.
    members[1]->GetHealthState()->InstantIncapacitate(true);
    controller->Update();
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0) << "the only selected member died";
    // Changing the mode applies the view at once, so no update is needed before the check. This
    // mode ignores the remembered group and keeps bits 0 and 2.
    controller->SetCameraMode(Mode::FitAllCrewMembers);
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b101) << "the whole team is the two living";
    members[0]->GetHealthState()->InstantIncapacitate(true);
    members[2]->GetHealthState()->InstantIncapacitate(true);
    controller->Update();
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0) << "nobody alive, no subset camera";
    // The flags are also counted one by one, as a direct check that no subset camera was left on.
    int live = 0;
    for (const auto& camera : controller->m_selectionCameras) live += camera->GetActiveSelf() ? 1 : 0;
    EXPECT_EQ(live, 0);
}

TEST_F(AwayTeamCamera, TheLevelViewFramesRevealedRoomsAndZoomingInReturnsToTheTeam) {
    // Dock and hall have fog and the third room has none, which covers revealed, hidden and never
    // hidden rooms in one frame.
    AwayTeamRoomArea* dock = Room("Dock", {0, 0, 0});
    AwayTeamRoomArea* hall = Room("Hall", {0, 0, 10});
    Room("Bare", {10, 0, 0}, false);
    Reveal(dock);
    // Nobody is flagged as the whole team, so it takes two steps out to reach the level, passing
    // the all-members view. Each step applies its view without an update.
    controller->SetZoom(-1.0f);
    EXPECT_EQ(controller->GetCurrentCameraMode(), Mode::FitAllCrewMembers);
    controller->SetZoom(-1.0f);
    ASSERT_EQ(controller->GetCurrentCameraMode(), Mode::FitLevel);
    EXPECT_TRUE(LevelLive());
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0);
    EXPECT_EQ(LevelFramed(), 2) << "the revealed dock and the room with no fog to hide it";
    EXPECT_FLOAT_EQ(controller->m_targetGroup->GetTargets()[0].m_radius, 6.0f);
    Reveal(hall);
    // The mode has not changed here; the hall appears because every update gathers the rooms
    // again.
    controller->Update();
    EXPECT_EQ(LevelFramed(), 3) << "the hall joins the frame the frame its fog starts to clear";

    // A zero delta is no step at all, so the level view has to survive it.
    controller->SetZoom(0.0f);
    EXPECT_EQ(controller->GetCurrentCameraMode(), Mode::FitLevel);
    // With the flag set, a single step in goes from the level straight to the selected members.
    controller->wholeTeam = true;
    controller->SetZoom(1.0f);
    EXPECT_EQ(controller->GetCurrentCameraMode(), Mode::FitSelectedCrewMembers);
    EXPECT_FALSE(LevelLive());
    // The remembered group is still all three, since nothing was ever put in the selected list.
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b111);
}

TEST_F(AwayTeamCamera, AnOverrideFramesItsNodesUntilItsOwnerRemovesIt) {
    engine::GameObject* a = world.runtime.CreateGameObject("A", world.scene);
    engine::GameObject* b = world.runtime.CreateGameObject("B", world.scene);
    const std::vector<engine::Handle<engine::Transform>> mine{&a->GetTransform(), &b->GetTransform()};
    // This list shares a node with the first one, so the test shows that a partial match does not
    // remove the override.
    const std::vector<engine::Handle<engine::Transform>> other{&b->GetTransform()};
    controller->SetOverride(mine, 3.0f);
    // Storing the override moves nothing by itself; this update fills the group and turns the
    // level camera on.
    controller->Update();
    ASSERT_EQ(LevelFramed(), 2);
    EXPECT_FLOAT_EQ(controller->m_targetGroup->GetTargets()[0].m_radius, 3.0f);
    EXPECT_TRUE(LevelLive()) << "the camera framing the group is the one seen";
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0);
    EXPECT_EQ(controller->GetCurrentCameraMode(), Mode::FitSelectedCrewMembers) << "the mode stays";
    controller->RemoveOveride(other);
    controller->Update();
    EXPECT_TRUE(controller->HasOverride()) << "another array leaves it in place";
    EXPECT_EQ(LevelFramed(), 2);
    // Equal contents are enough to remove it, and the flag clears at once.
    controller->RemoveOveride(mine);
    EXPECT_FALSE(controller->HasOverride());
    controller->Update();
    // The team view empties the shared group, so no override node stays behind in it.
    EXPECT_EQ(LevelFramed(), 0) << "back to the team's subset cameras";
    EXPECT_EQ(controller->GetLiveSelectionMask(), 0b111);
    EXPECT_FALSE(LevelLive());
}

}  // namespace
