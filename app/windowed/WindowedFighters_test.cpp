// The shipped enemy fighters in the default test mission, in a window, seen from outside the ship:
// a wing brought in off the bow comes at the player ship and flies about it, and a shot taken
// while one is in view shows its red hull against the sky. The shots stay in the temp folder ("vx-windowed-fighters/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/mission/EnemyWingSpawn.h"
#include "app/windowed/WindowedMissionFixture.h"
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
    // The screen point of a fighter well inside the view and in front of the camera.
    static std::optional<engine::Vector2> InView(const NonPlayerShip& fighter) {
        const engine::Camera* camera = engine::Camera::GetMain();
        const engine::Vector3 s = camera->WorldToScreenPoint(fighter.GetTransform().GetPosition());
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        if (s.z <= 1.0f || s.x < 40 || s.y < 40 || s.x > size.x - 40 || s.y > size.y - 40) return std::nullopt;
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
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // a landed ship is not seen
    PressZ();
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsExterior());
    Frames(10);
    // The wing comes in across the exterior view, between the camera and the ship.
    const engine::Transform* hull = PositionConverter::GetCurrentShip();
    ASSERT_NE(hull, nullptr);
    const engine::Transform& eye = engine::Camera::GetMain()->GetTransform();
    const engine::Vector3 entry = eye.GetPosition() + eye.GetForward() * 90.0f - eye.GetRight() * 35.0f;
    const std::vector<NonPlayerShip*> fighters =
        SpawnEnemyWing(*engine::ContentLibrary::Current(), 3, entry, hull->GetPosition() - entry);
    ASSERT_EQ(fighters.size(), 3u);
    std::vector<engine::Vector3> start;
    for (const NonPlayerShip* f : fighters) start.push_back(f->GetTransform().GetPosition());

    int seen = 0;
    for (int shot = 0; shot < 4 && seen == 0; ++shot) {
        Frames(3);
        const std::optional<engine::PngImage> png = Shot("fighters-" + std::to_string(shot) + ".png");
        ASSERT_TRUE(png);
        for (const NonPlayerShip* f : fighters)
            if (const std::optional<engine::Vector2> at = InView(*f); at && RedAround(*png, *at) >= 6) ++seen;
    }
    EXPECT_GT(seen, 0) << "no fighter's red hull in the shots";

    // Eight seconds on: each has covered ground (its path, however it turned) near the ship.
    std::vector<float> path(fighters.size(), 0.0f);
    for (int frame = 0; frame < 30 * 8; ++frame) {
        Frames(1);
        for (size_t i = 0; i < fighters.size(); ++i) {
            const engine::Vector3 now = fighters[i]->GetTransform().GetPosition();
            path[i] += (now - start[i]).Magnitude();
            start[i] = now;
        }
    }
    float nearest = 1e9f;
    for (size_t i = 0; i < fighters.size(); ++i) {
        EXPECT_GT(path[i], 100.0f) << "it flies";
        nearest = std::min(nearest, (fighters[i]->GetTransform().GetPosition() - hull->GetPosition()).Magnitude());
    }
    EXPECT_LT(nearest, 500.0f) << "they fly about the ship";
    Shot("fighters-later.png");
}

}  // namespace
