// The defence panel in a window: with the defence officer selected it is drawn along the bottom
// of the screen, and a purge of the medical bay recolours that room on its plan and nothing else
// of the plan. The shots stay in the temp folder ("vx-windowed-stationpanels/") for a look.
#include <gtest/gtest.h>

#include <optional>

#include "WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/panels/defence/DefenceStationPanel.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/stations/DefenseStation.h"

namespace {

class WindowedStationPanels : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-stationpanels");
    }
};

TEST_F(WindowedStationPanels, ThePurgedRoomLightsUpOnTheDefencePanelsPlan) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(90);  // the crew sit down
    WaitForLoadingScreen();
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    CharacterAvatar* officer = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (dynamic_cast<const DefenseStation*>(member->GetInMissionController()->GetCurrentStationFullySeated()))
            officer = member.Get();
    ASSERT_NE(officer, nullptr);
    hub->SelectCrewCharacter(officer);
    Frames(3);
    engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Defence");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->IsActiveInHierarchy());
    auto* panel = panelObject->GetComponent<DefenceStationPanel>();
    const std::optional<engine::PngImage> ready = Shot("defence-ready.png");
    ASSERT_TRUE(ready);

    panel->PurgeConfig(1);  // the medical bay
    ASSERT_EQ(panel->GetPurgeSystem()->GetState(), ShipPurgeAtmosphereSystem::PurgeState::CountingDown);
    Frames(2);
    const std::optional<engine::PngImage> counting = Shot("defence-purging-medbay.png");
    ASSERT_TRUE(counting);
    // The plan's rooms on screen: the panel's centre is at (width / 2, 110), one unit a pixel.
    const float cx = ready->GetWidth() * 0.5f;
    const engine::Vector2 medbay{cx - 440.0f, 110.0f - 39.0f};
    const engine::Vector2 engineering{cx - 548.0f, 110.0f - 12.0f};
    EXPECT_GT(ChangedAround(*ready, *counting, medbay, 12, 12), 24 * 24 / 2) << "the purged room is recoloured";
    EXPECT_LT(ChangedAround(*ready, *counting, engineering, 12, 12), 20) << "the other rooms keep their colour";
    panel->CancelPurge();
    Frames(2);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
