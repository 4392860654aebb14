// The default test mission in a window, seen from outside: Z turns the view from the ship's
// interior to the exterior camera, which shows the hull in the campaign's livery in space with the
// sky and its stars behind it and the exhaust flames burning at the nacelles, the crew hidden inside; Z again brings the
// interior back with the crew on show. The reaction-control thrusters' puffs show beside the hull. The shots stay in the temp folder ("vx-windowed-exterior").
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MissionRequest.h"
#include "app/WindowedGame.h"
#include "app/windowed/WindowedMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/effects/RCSEffectEmitter.h"

namespace {

class WindowedShipExterior : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-exterior");
    }
    // Pixels far brighter than the sky away from the ship (outside the screen rectangle around its
    // hull): the stars.
    static int StarPixels(const engine::PngImage& png) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const float x : {-14.0f, 14.0f})
            for (const float y : {-3.5f, 4.5f})
                for (const float z : {-22.0f, 18.0f}) {
                    const engine::Vector2 s = ShipScreenOf({x, y, z});
                    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
                }
        int stars = 0;
        for (int y = 0; y < png.GetHeight(); ++y)
            for (int x = 0; x < png.GetWidth(); ++x) {
                const engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                if (at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1) continue;
                if (At(png, at).Sum() > 450) ++stars;
            }
        return stars;
    }
};

TEST_F(WindowedShipExterior, TheShipShowsInSpaceFromOutsideAndTheCrewStillShowInside) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* combat = WaitForCrew(900);
    ASSERT_NE(combat, nullptr) << "the crew never came aboard";
    Frames(20);
    // The loading screen fades out over the ship once the mission is in.
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // the exhausts burn in flight
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    const engine::Vector3 crewHead = ShipOfWorld(combat->GetTransform().GetPosition() + engine::Vector3{0, 1.8f, 0});

    // Inside: the medical bay's green floor and a crew member standing on it (no hull in the way).
    const std::optional<engine::PngImage> inside = Shot("interior.png");
    ASSERT_TRUE(inside);
    const Rgb medical = At(*inside, ShipScreenOf({5.0f, 0, 6.5f}));
    const Rgb crewInside = At(*inside, ShipScreenOf(crewHead));
    EXPECT_GT(medical.g, medical.r + 40) << "the medical bay floor shows, not the hull";
    EXPECT_GT(std::abs(crewInside.Sum() - medical.Sum()) + std::abs(crewInside.g - medical.g), 40)
        << "the crew member is drawn";

    PressZ();
    ASSERT_TRUE(view->IsExterior());
    Frames(10);
    const std::optional<engine::PngImage> outside = Shot("exterior.png");
    ASSERT_TRUE(outside);
    // The hull: plating in the campaign's livery on top of the ship, over the crew member inside.
    const Rgb roof = At(*outside, ShipScreenOf({0.5f, 4.0f, 0.0f}));
    EXPECT_GT(roof.Sum(), 150) << "the hull's roof is lit";
    auto likeRoof = [&](Rgb c) {
        return std::abs(c.r - roof.r) + std::abs(c.g - roof.g) + std::abs(c.b - roof.b) < 60;
    };
    // Over the crew member's head: plating (the livery's lines and art aside, a few pixels either way).
    const engine::Vector2 head = ShipScreenOf(crewHead);
    bool plating = false;
    for (const float dx : {0.0f, -8.0f, 8.0f, -16.0f, 16.0f})
        plating = plating || likeRoof(At(*outside, {head.x + dx, head.y}));
    EXPECT_TRUE(plating) << "the hull's plating hides the crew member inside";
    // The livery's white art and text show on the roof (the composed livery, not a bare colour).
    const engine::Vector2 from = ShipScreenOf({-4.0f, 4.0f, -10.0f}), to = ShipScreenOf({4.0f, 4.0f, 10.0f});
    int white = 0;
    for (int y = static_cast<int>(std::min(from.y, to.y)); y < static_cast<int>(std::max(from.y, to.y)); ++y)
        for (int x = static_cast<int>(std::min(from.x, to.x)); x < static_cast<int>(std::max(from.x, to.x)); ++x) {
            const Rgb c = At(*outside, {static_cast<float>(x), static_cast<float>(y)});
            white += c.r > 215 && c.g > 215 && c.b > 215;
        }
    EXPECT_GT(white, 400) << "the livery's art on the roof";
    // The sky behind: deep blue to violet, not the camera's plain clear colour, with stars.
    const engine::Vector2Int size = engine::Camera::GetScreenSize();
    const Rgb sky = At(*outside, {size.x * 0.1f, size.y * 0.95f});
    EXPECT_GT(sky.b, sky.g + 10) << "the sky is blue";
    EXPECT_GT(sky.b, 20) << "brighter than the clear colour";
    EXPECT_GT(StarPixels(*outside), 20) << "stars";
    // The exhausts burn behind the nacelles: orange flames.
    for (const float side : {-12.0f, 12.0f}) {
        const Rgb flame = At(*outside, ShipScreenOf({side, -1.35f, -20.0f}));
        EXPECT_GT(flame.r, flame.b + 60) << "an orange flame at x " << side;
    }

    engine::Transform* hull = PositionConverter::GetCurrentShip();
    ASSERT_NE(hull, nullptr);
    engine::Transform* exterior = hull->Find("Exterior");
    ASSERT_NE(exterior, nullptr);
    std::vector<RCSEffectEmitter*> thrusters;
    exterior->GetGameObject().GetComponentsInChildren(thrusters);
    ASSERT_EQ(thrusters.size(), 4u);
    // The thrusters fire as flight turns the ship (the headless flight test shows when); here all
    // four are held on for half a second, so their puffs have spread.
    for (int frame = 0; frame < 15; ++frame) {
        for (RCSEffectEmitter* t : thrusters) t->SetEmission(true, 1.0f);
        Frames(1);
    }
    const std::optional<engine::PngImage> shot = Shot("thrusters.png");
    ASSERT_TRUE(shot);
    // Pale blue-white puffs beside each thruster, out along its side of the ship.
    for (RCSEffectEmitter* puffing : thrusters) {
        const engine::Vector3 at = ShipOfWorld(puffing->GetTransform().GetPosition());
        const float out = at.x < 0 ? -1.0f : 1.0f;
        int pale = 0;
        for (float d = 1.0f; d <= 6.0f; d += 0.5f)
            for (float dz = -1.0f; dz <= 1.0f; dz += 0.5f) {
                const Rgb c = At(*shot, ShipScreenOf(at + engine::Vector3{out * d, 0, dz}));
                if (c.b >= c.r && c.Sum() > 420) ++pale;
            }
        EXPECT_GT(pale, 3) << "the puff of " << puffing->GetGameObject().GetName();
    }

    // Back inside, the crew show again where they stand.
    PressZ();
    ASSERT_FALSE(view->IsExterior());
    const std::optional<engine::PngImage> again = Shot("interior-again.png");
    ASSERT_TRUE(again);
    const Rgb medicalAgain = At(*again, ShipScreenOf({5.0f, 0, 6.5f}));
    // The ship banks as it circles: the head is 1.8 above the feet in the ship's own up.
    const Rgb crewAgain =
        At(*again, ShipScreenOf(ShipOfWorld(combat->GetTransform().GetPosition()) + engine::Vector3{0, 1.8f, 0}));
    EXPECT_GT(medicalAgain.g, medicalAgain.r + 40);
    EXPECT_GT(std::abs(crewAgain.Sum() - medicalAgain.Sum()) + std::abs(crewAgain.g - medicalAgain.g), 40)
        << "the crew member is drawn again";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
