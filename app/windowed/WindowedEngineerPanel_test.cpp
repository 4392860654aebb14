// The engineer's panel in a window: with the engineer selected the power allocator is drawn along
// the bottom of the screen, and a unit taken off the shields empties one of the shields' pips on
// screen. The shots stay in the temp folder ("vx-windowed-engineerpanel/") for a look.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/panels/engineer/EngineerStationPanel.h"
#include "game/control/panels/reactor/ReactorDrivenSystemStatusDisplay.h"
#include "game/control/panels/reactor/ReactorPowerUnitDisplay.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/EngineerStation.h"

namespace {

// Starts a mission before the test body, then compares three screenshots in sequence: nobody
// selected, the engineer selected, and the shields without power. Each shot is the baseline for
// the next, so a step moved across a shot changes what the pixel counts measure. Reactor state,
// the pip's own state and the picture are checked against each other, tying the ship's data to
// what is drawn.
class WindowedEngineerPanel : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-engineerpanel");
    }
};

TEST_F(WindowedEngineerPanel, TheAllocatorIsDrawnAndAMovedUnitEmptiesItsPip) {
    // Counted after the mission has started, so only errors logged from here on can fail the final
    // check.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* engineer = SeatedCrewMemberAt<EngineerStation>();
    ASSERT_NE(engineer, nullptr) << "the crew came aboard and sat down";
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    const std::optional<engine::PngImage> none = Shot("nobody-selected.png");
    ASSERT_TRUE(none);

    hub->SelectCrewCharacter(engineer);
    Frames(10);
    const std::optional<engine::PngImage> selected = Shot("engineer-selected.png");
    ASSERT_TRUE(selected);
    engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Engineer");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->IsActiveInHierarchy());
    const int width = selected->GetWidth();
    const engine::Vector2 bottom{width * 0.5f, 110.0f};
    const int panel = ChangedAround(*none, *selected, bottom, width / 3, 80);
    // The threshold is a quarter of width / 3 times 80, in integer steps: a 1280-wide shot gives
    // 426 * 80 / 4 = 8520 changed pixels.
    EXPECT_GT(panel, width / 3 * 80 / 4) << "the allocator covers the bottom of the screen";

    // The shields' first pip, where the interface camera draws it.
    auto* panelScript = panelObject->GetComponent<EngineerStationPanel>();
    ASSERT_NE(panelScript, nullptr);
    std::vector<ReactorDrivenSystemStatusDisplay*> rows;
    panelObject->GetComponentsInChildren(rows);
    ShipReactor* reactor = panelScript->GetReactor();
    ASSERT_NE(reactor, nullptr);
    // Index 0 is taken to be the shields, so this relies on the reactor's order of systems.
    ReactorDrivenSystem* shields = reactor->GetAllSystems()[0].Get();
    ReactorDrivenSystemStatusDisplay* row = nullptr;
    // Rows are matched by the system they show, not by their place in the panel's hierarchy.
    for (ReactorDrivenSystemStatusDisplay* r : rows)
        if (r->GetSystem() == shields) row = r;
    ASSERT_NE(row, nullptr);
    // With no unit here the first pip could not go from Full to Empty.
    ASSERT_GE(shields->GetCurrentFunctionalPowerUnits(), 1);
    ReactorPowerUnitDisplay* pip = row->GetPips()[0].Get();
    ASSERT_EQ(pip->GetState(), ReactorPowerUnitDisplay::State::Full);
    engine::Camera* camera = nullptr;
    std::vector<engine::Camera*> cameras;
    game->GetRuntime().FindObjectsOfType(cameras);
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = camera->WorldToScreenPoint(pip->GetGameObject().GetTransform().GetPosition());

    // Runs until the reactor refuses another decrease, so the first pip must end empty however
    // many units the shields held.
    while (reactor->DecreasePowerToSystem(shields)) {}
    Frames(3);
    const std::optional<engine::PngImage> emptied = Shot("shields-emptied.png");
    ASSERT_TRUE(emptied);
    EXPECT_EQ(pip->GetState(), ReactorPowerUnitDisplay::State::Empty);
    // Compared with the engineer-selected shot, since against the first one the panel's own
    // appearance would count as change.
    EXPECT_GT(ChangedAround(*selected, *emptied, {at.x, at.y}, 8, 8), 20) << "the pip's look changed on screen";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
