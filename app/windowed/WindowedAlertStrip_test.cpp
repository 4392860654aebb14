// The alert strip in a window: a red bar drawn at the lower edge of the screen, which climbs above
// the return-to-stations bar when that opens and comes back when it closes. The shots stay in the
// temp folder ("vx-windowed-alertstrip/") for a look.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/localisation/ProcessedString.h"

namespace {

class WindowedAlertStrip : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-alertstrip");
    }
    // Where the interface camera draws a point of an object, in screen pixels from the bottom left.
    engine::Vector2 InterfaceScreenOf(const engine::GameObject& object, engine::Vector3 offset) const {
        const engine::Camera* camera = ContextControl::Instance()->GetMainUICamera();
        const engine::Vector3 s = camera->WorldToScreenPoint(object.GetTransform().TransformPoint(offset));
        return {s.x, s.y};
    }
    static bool Red(Rgb c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; }
};

TEST_F(WindowedAlertStrip, TheRedBarClimbsAboveTheOpenReturnBarAndComesBack) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(60);
    WaitForLoadingScreen();
    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr);
    EventAlertController::ActiveEventAlert alert(ProcessedString::Make(u"Hull breach"),
                                                 EventAlertDisplay::BackgroundType::Red, false, false, 200,
                                                 ProcessedString::Empty());
    strip->RegisterActiveAlert(&alert);
    Frames(10);
    engine::Transform* redNode = strip->m_display[0]->GetGameObject().GetTransform().Find("Bars/Red");
    ASSERT_NE(redNode, nullptr);
    engine::GameObject* red = &redNode->GetGameObject();
    ASSERT_TRUE(red->IsActiveInHierarchy());
    // The bar's right end, clear of its text.
    const engine::Vector3 barEnd{150, 0, 0};
    const engine::Vector2 resting = InterfaceScreenOf(*red, barEnd);
    const std::optional<engine::PngImage> closed = Shot("strip-resting.png");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(Red(At(*closed, resting))) << At(*closed, resting).r << " " << At(*closed, resting).g;

    ContextControl::Instance()->ShowReturnToStationBar();
    Frames(20);
    const engine::Vector2 lifted = InterfaceScreenOf(*red, barEnd);
    EXPECT_GT(lifted.y, resting.y + 20.0f) << "lifted on screen";
    const std::optional<engine::PngImage> open = Shot("strip-above-return-bar.png");
    ASSERT_TRUE(open);
    EXPECT_TRUE(Red(At(*open, lifted)));
    EXPECT_FALSE(Red(At(*open, resting))) << "its resting spot is left to the open bar";

    ContextControl::Instance()->ShowReturnToStationBar();
    Frames(20);
    const std::optional<engine::PngImage> back = Shot("strip-back.png");
    ASSERT_TRUE(back);
    EXPECT_TRUE(Red(At(*back, resting)));
    strip->RemoveActiveAlert(&alert);
    Frames(2);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
