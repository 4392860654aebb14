// The pilot's panel in a window: with the pilot selected it is drawn along the bottom of the
// screen over the ship, and gone again once nobody is selected. The shots stay in the temp folder
// ("vx-windowed-pilotpanel/") for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/PilotStationPanel.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/ship/stations/PilotStation.h"

namespace {

// Selects and deselects the seated pilot through the control hub and compares each shot with one
// taken while nobody was selected. The pixel count at the bottom of the screen, once the panel
// shows, becomes the yardstick for the other two checks, which allow a tenth of it.
class WindowedPilotPanel : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-pilotpanel");
    }
};

TEST_F(WindowedPilotPanel, ThePilotsPanelIsDrawnAlongTheBottomWhileThePilotIsSelected) {
    // Errors logged before this point are not held against the test; the last check wants no new
    // ones.
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* pilot = SeatedCrewMemberAt<PilotStation>();
    ASSERT_NE(pilot, nullptr) << "the crew came aboard and sat down";
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    const std::optional<engine::PngImage> none = Shot("nobody-selected.png");
    ASSERT_TRUE(none);

    hub->SelectCrewCharacter(pilot);
    Frames(3);
    const std::optional<engine::PngImage> selected = Shot("pilot-selected.png");
    ASSERT_TRUE(selected);
    engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Pilot");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->IsActiveInHierarchy());
    const int width = selected->GetWidth();
    const engine::Vector2 bottom{width * 0.5f, 110.0f};
    const int panel = ChangedAround(*none, *selected, bottom, width / 3, 80);
    // A quarter of a width/3 by 80 block: a width of 1280 gives 426 * 80 / 4 = 8520 pixels.
    EXPECT_GT(panel, width / 3 * 80 / 4) << "the panel covers the bottom of the screen";
    // A tenth rather than zero, because the game keeps running between the shots and may move a
    // little by itself.
    EXPECT_LT(ChangedAround(*none, *selected, {width * 0.5f, selected->GetHeight() * 0.6f}, 200, 80), panel / 10)
        << "the ship above it is untouched";

    hub->SelectCrewCharacter(nullptr);
    Frames(3);
    const std::optional<engine::PngImage> after = Shot("deselected.png");
    ASSERT_TRUE(after);
    // The pointer is still used after deselecting: the panel is switched off, not destroyed.
    EXPECT_FALSE(panelObject->GetActiveSelf());
    EXPECT_LT(ChangedAround(*none, *after, bottom, width / 3, 80), panel / 10) << "the panel is gone again";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
