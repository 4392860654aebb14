// The shipped enemy fighters in the default test mission, in a window, seen from outside the ship:
// a wing brought in off the bow comes at the player ship and flies about it, and a shot taken
// while one is in view shows its red hull against the sky. The shots stay in the temp folder ("vx-windowed-fighters/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EnemyWingSpawn.h"
#include "WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/frontend/camera/ShipCameraController.h"

namespace {

class WindowedFighters : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-fighters");
    }
    // The screen point of a fighter well inside the view, in front of the camera and clear of the
    // player ship's own hull on screen.
    static std::optional<engine::Vector2> InView(const NonPlayerShip& fighter) {
        const engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector3 s = camera->WorldToScreenPoint(fighter.GetTransform().GetPosition());
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        if (s.z <= 1.0f || s.x < 40 || s.y < 40 || s.x > size.x - 40 || s.y > size.y - 40) return std::nullopt;
        const engine::Vector2 ship = ShipScreenOf({});
        if (std::abs(s.x - ship.x) < 260 && std::abs(s.y - ship.y) < 200) return std::nullopt;
        return engine::Vector2{s.x, s.y};
    }
    // Red-hulled pixels in a square around a screen point.
    static int RedAround(const engine::PngImage& png, engine::Vector2 at) {
        int red = 0;
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -14; dx <= 14; ++dx) {
                const Rgb c = At(png, {at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)});
                if (c.r > c.b + 30 && c.r > c.g + 20) ++red;
            }
        return red;
    }
};

TEST_F(WindowedFighters, FightersAreSeenFlyingAroundThePlayerShip) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    PressZ();
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsExterior());
    const engine::Transform* hull = PositionConverter::GetCurrentShip();
    ASSERT_NE(hull, nullptr);
    const std::vector<NonPlayerShip*> fighters = SpawnEnemyWing(
        *engine::ContentLibrary::Current(), 3,
        hull->GetPosition() + hull->GetForward() * 600.0f + engine::Vector3{0, 30, 0}, -hull->GetForward());
    ASSERT_EQ(fighters.size(), 3u);

    int seen = 0, shots = 0;
    for (int frame = 0; frame < 30 * 60 && seen == 0; ++frame) {
        Frames(1);
        if (frame % 15 != 0) continue;
        for (const NonPlayerShip* f : fighters) {
            const std::optional<engine::Vector2> at = InView(*f);
            if (!at) continue;
            const std::optional<engine::PngImage> shot = Shot("fighters-" + std::to_string(shots++) + ".png");
            ASSERT_TRUE(shot);
            // The shot is taken a frame on; the fighter has moved a few pixels at most.
            const std::optional<engine::Vector2> now = InView(*f);
            if (now && RedAround(*shot, *now) >= 6) ++seen;
            break;
        }
    }
    EXPECT_GT(seen, 0) << "no fighter was seen in " << shots << " shots";
    const engine::Vector3 ship = PositionConverter::GetCurrentShip()->GetPosition();
    float nearest = 1e9f;
    for (const NonPlayerShip* f : fighters)
        nearest = std::min(nearest, (f->GetTransform().GetPosition() - ship).Magnitude());
    EXPECT_LT(nearest, 500.0f) << "they fly about the ship";
}

}  // namespace
