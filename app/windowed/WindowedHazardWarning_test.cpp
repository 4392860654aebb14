// The hazard warning in a window: arriving in the seeded mission's black-hole area, the warning
// popup is drawn over the stopped game; held through, it goes and the game runs on. The shots
// stay in the temp folder ("vx-windowed-hazardwarning/") for a look.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/interface/buttons/HoldDownProgressButton.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/hazards/HazardousAreaWarningPopup.h"

namespace {

class WindowedHazardWarning : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-hazardwarning", "", "C01_M01", 5);
    }
    static HazardousAreaWarningPopup* Warning() {
        auto* popups = OstervaineCommon::UIPopupManager::Instance();
        OstervaineCommon::UIPopUp* popup = popups ? popups->ActivePopup() : nullptr;
        return popup ? popup->GetGameObject().GetComponent<HazardousAreaWarningPopup>() : nullptr;
    }
};

TEST_F(WindowedHazardWarning, TheWarningIsDrawnOverTheStoppedGameUntilHeldThrough) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* gap = engine::ContentLibrary::Current()->Load<AreaData>("sector/areas/HalcyonGap.json");
    ASSERT_NE(gap, nullptr);
    ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    auto* flight = game->GetRuntime().FindObjectOfType<PlayerShipMotionControl>();
    flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, gap), true);
    Frames(30);
    const std::optional<engine::PngImage> arrived = Shot("arrived.png");
    ASSERT_TRUE(arrived);
    for (int i = 0; i < 30 * 10 && !Warning(); ++i) Pass(1);
    ASSERT_NE(Warning(), nullptr) << "the warning follows the arrival";
    Frames(60);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    const std::optional<engine::PngImage> warned = Shot("warning.png");
    ASSERT_TRUE(warned);
    const int w = warned->GetWidth(), h = warned->GetHeight();
    EXPECT_GT(ChangedAround(*arrived, *warned, {w * 0.5f, h * 0.5f}, w / 5, h / 5), w / 5 * h / 5 / 2)
        << "the warning covers the middle of the screen";

    // The button goes with the popup once the hold completes: held through its handle.
    engine::Handle<HoldDownProgressButton> hold = Warning()->m_dismissButton;
    ASSERT_NE(hold.Get(), nullptr);
    hold->PressDown();
    for (int i = 0; i < 30 * 3 && hold && hold->IsHeldDown(); ++i) Pass(1);
    Frames(60);
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_GT(engine::Time::TimeScale(), 0.0);
}

}  // namespace
