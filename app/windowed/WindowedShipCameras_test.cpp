// The default test mission in a window, through the ship's cameras: the wheel and a two-finger
// pinch zoom from the overview into the close-up, where the crew stand tall; a finger dragged
// along the ship slides the close-up; Z goes outside and back; and once the ship flies, the
// exterior view follows it through space. The shots stay in the temp folder
// ("vx-windowed-cameras").
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "app/windowed/WindowedTestMouse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/window/Window.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frontend/camera/ShipCameraController.h"

namespace {

using Mode = ShipCameraController::CameraMode;

class WindowedShipCameras : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-cameras");
        crew = WaitForCrew(900);
        ASSERT_NE(crew, nullptr) << "the crew never came aboard";
        Frames(20);
        WaitForLoadingScreen();
        cameras = game->GetRuntime().FindObjectOfType<ShipCameraController>();
        ASSERT_NE(cameras, nullptr);
    }
    // Pixels (of every 4th in each direction) that differ clearly between two shots.
    static int Changed(const engine::PngImage& a, const engine::PngImage& b) {
        int changed = 0;
        for (int y = 0; y < a.GetHeight(); y += 4)
            for (int x = 0; x < a.GetWidth(); x += 4) {
                const engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                const Rgb p = At(a, at), q = At(b, at);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
            }
        return changed;
    }
    // The tallest any crew member wholly on screen stands, feet to head, in pixels.
    float TallestCrewOnScreen() const {
        const engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        float tallest = 0.0f;
        std::vector<CharacterAvatar*> all;
        game->GetRuntime().FindObjectsOfType(all);
        for (const CharacterAvatar* member : all) {
            const engine::Vector3 feet = camera->WorldToScreenPoint(member->GetTransform().GetPosition());
            const engine::Vector3 head =
                camera->WorldToScreenPoint(member->GetTransform().GetPosition() + engine::Vector3{0, 1.8f, 0});
            auto off = [&](const engine::Vector3& s) {
                return s.z <= 0 || s.x < 0 || s.x > size.x || s.y < 0 || s.y > size.y;
            };
            if (off(feet) || off(head)) continue;
            tallest = std::max(tallest, std::hypot(head.x - feet.x, head.y - feet.y));
        }
        return tallest;
    }
    void Finger(SDL_EventType type, int finger, engine::Vector2 at) {
        const engine::Vector2Int screen = engine::Camera::GetScreenSize();
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.windowID = game->GetWindow().GetId();
        e.tfinger.x = at.x / static_cast<float>(screen.x);
        e.tfinger.y = 1.0f - at.y / static_cast<float>(screen.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    engine::Vector2 Centre() const {
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        return {size.x / 2.0f, size.y / 2.0f};
    }

    CharacterAvatar* crew = nullptr;
    ShipCameraController* cameras = nullptr;
};

TEST_F(WindowedShipCameras, TheWheelAndAPinchZoomInUntilTheCrewStandTallAndADragSlidesTheView) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_EQ(cameras->GetMode(), Mode::Interior);
    const float overview = TallestCrewOnScreen();
    const std::optional<engine::PngImage> before = Shot("overview.png");
    ASSERT_TRUE(before);

    // One wheel notch in: the close-up, where a crew member stands at least 80 pixels tall.
    ASSERT_TRUE(PushWheel(*game, Centre(), 1));
    Frames(3);
    ASSERT_EQ(cameras->GetMode(), Mode::InteriorCloseUp);
    EXPECT_FALSE(engine::Camera::GetMain()->IsOrthographic());
    EXPECT_GE(TallestCrewOnScreen(), 80.0f) << "in the overview " << overview;
    const std::optional<engine::PngImage> closeUp = Shot("close-up-wheel.png");
    ASSERT_TRUE(closeUp);
    EXPECT_GT(Changed(*before, *closeUp), 2000) << "the picture is the close view, not the overview";

    // A notch out: back to the overview.
    ASSERT_TRUE(PushWheel(*game, Centre(), -1));
    Frames(3);
    ASSERT_EQ(cameras->GetMode(), Mode::Interior);

    // Two fingers spreading apart: the same close-up.
    const engine::Vector2 c = Centre();
    Finger(SDL_FINGERDOWN, 1, c - engine::Vector2{60, 0});
    Finger(SDL_FINGERDOWN, 2, c + engine::Vector2{60, 0});
    Frames(2);
    float spread = 60.0f;
    for (int i = 1; i <= 10 && cameras->GetMode() == Mode::Interior; ++i) {
        spread += 25.0f;
        Finger(SDL_FINGERMOTION, 1, c - engine::Vector2{spread, 0});
        Finger(SDL_FINGERMOTION, 2, c + engine::Vector2{spread, 0});
        Frames(1);
    }
    // The fingers lift where they are.
    Finger(SDL_FINGERUP, 1, c - engine::Vector2{spread, 0});
    Finger(SDL_FINGERUP, 2, c + engine::Vector2{spread, 0});
    Frames(3);
    ASSERT_EQ(cameras->GetMode(), Mode::InteriorCloseUp);
    EXPECT_GE(TallestCrewOnScreen(), 80.0f);
    const std::optional<engine::PngImage> pinched = Shot("close-up-pinch.png");
    ASSERT_TRUE(pinched);
    EXPECT_LT(Changed(*closeUp, *pinched), Changed(*before, *closeUp)) << "the pinch reached the same view";

    // A finger dragged down the screen (along the ship) slides the close-up forward.
    const engine::Transform& eye = engine::Camera::GetMain()->GetTransform();
    const float zBefore = eye.GetPosition().z;
    const engine::Vector2 start = c + engine::Vector2{300, 200};
    Finger(SDL_FINGERDOWN, 3, start);
    Frames(1);
    for (int i = 1; i <= 12; ++i) {
        Finger(SDL_FINGERMOTION, 3, start - engine::Vector2{0, 30.0f * i});
        Frames(1);
    }
    Finger(SDL_FINGERUP, 3, start - engine::Vector2{0, 360});
    Frames(10);
    EXPECT_GT(eye.GetPosition().z, zBefore + 1.0f) << "the view slid along the ship";
    const std::optional<engine::PngImage> dragged = Shot("close-up-dragged.png");
    ASSERT_TRUE(dragged);
    EXPECT_GT(Changed(*pinched, *dragged), 1000);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedShipCameras, InFlightTheExteriorViewFollowsTheShip) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    engine::GameObject* ship = game->GetRuntime().FindGameObject("PlayerShip01");
    ASSERT_NE(ship, nullptr);
    auto* flight = ship->GetComponentInChildren<PlayerShipMotionControl>();
    ASSERT_NE(flight, nullptr);
    flight->m_currentShipState = CurrentShipState::NormalFlight;

    PressZ();
    ASSERT_TRUE(cameras->IsExterior());
    ASSERT_EQ(cameras->GetMode(), Mode::Exterior02);
    Frames(30);  // the blend has settled
    const std::optional<engine::PngImage> here = Shot("flying-start.png");
    ASSERT_TRUE(here);
    const Rgb hullHere = At(*here, Centre());
    EXPECT_GT(hullHere.Sum(), 150) << "the lit hull in the middle of the screen";

    // The ship flies off; the view goes with it and keeps it in the middle.
    for (int i = 1; i <= 30; ++i) {
        ship->GetTransform().SetPosition(engine::Vector3{8.0f, 1.0f, 15.0f} * static_cast<float>(i));
        Frames(1);
    }
    const engine::Vector3 onScreen = engine::Camera::GetMain()->WorldToScreenPoint(ship->GetTransform().GetPosition());
    EXPECT_NEAR(onScreen.x, Centre().x, 2.0f);
    EXPECT_NEAR(onScreen.y, Centre().y, 2.0f);
    const std::optional<engine::PngImage> there = Shot("flying-moved.png");
    ASSERT_TRUE(there);
    const Rgb hullThere = At(*there, Centre());
    EXPECT_GT(hullThere.Sum(), 150) << "still the hull in the middle, not the sky";
    EXPECT_LT(std::abs(hullThere.Sum() - hullHere.Sum()), 120);

    // Back inside, the interior shows again.
    PressZ();
    EXPECT_EQ(cameras->GetMode(), Mode::Interior);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
