// The default test mission in a window: the ship's interior seen from above with the crew aboard,
// where a mouse click selects a crew member (its outline flash is on) and a click on the deck orders
// it there (the path preview shows and it walks). The shots stay in the temp folder
// ("vx-windowed-mission") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MissionRequest.h"
#include "WindowedGame.h"
#include "WindowedTestMouse.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/ContextControl.h"
#include "game/control/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"

namespace {

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class WindowedMission : public ::testing::Test {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        folder = engine::TestShotsFolder("vx-windowed-mission");
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        game = std::make_unique<WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        Frames(1);
        ASSERT_EQ(RequestMission(*engine::ContentLibrary::Current(), "", 0), std::nullopt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(game->Frame(1.0 / 30));
            game->Present();
        }
    }
    // The crew member without a starting station, once the crew is aboard.
    CharacterAvatar* WaitForCrew(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const CrewSpawner* crew = game->GetRuntime().FindObjectOfType<CrewSpawner>();
            if (!crew) continue;
            for (const auto& avatar : crew->GetSpawnedCrew())
                if (avatar && avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat")
                    return avatar.Get();
        }
        return nullptr;
    }
    std::optional<engine::PngImage> Shot(const std::string& name) {
        EXPECT_TRUE(game->Frame(1.0 / 30));
        std::string error;
        EXPECT_TRUE(game->WriteScreenshot(folder / name, &error)) << error;
        game->Present();
        return engine::PngImage::Load(folder / name, &error);
    }
    // Screen pixels (from the bottom left) of a ship-local point; the ship sits at the origin.
    static engine::Vector2 ScreenOf(engine::Vector3 shipPoint) {
        const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(shipPoint);
        return {s.x, s.y};
    }
    static Rgb At(const engine::PngImage& png, engine::Vector2 screen) {
        const int x = static_cast<int>(screen.x);
        const int y = png.GetHeight() - 1 - static_cast<int>(screen.y);
        const auto& p = png.GetPixels();
        const size_t i = (static_cast<size_t>(y) * png.GetWidth() + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    void Click(engine::Vector2 at, bool down) { ASSERT_TRUE(PushLeftMouseButton(*game, at, down)); }
    void ClickAt(engine::Vector2 at) {
        Click(at, true);
        Frames(2);
        Click(at, false);
        Frames(2);
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowedGame> game;
};

TEST_F(WindowedMission, TheShipShowsWithItsCrewAndAClickSelectsAndOrders) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* combat = WaitForCrew(900);
    ASSERT_NE(combat, nullptr) << "the crew never came aboard";
    Frames(20);
    const engine::Vector3 start = combat->GetGameObject().GetTransform().GetPosition();
    const engine::Vector2 crewOnScreen = ScreenOf(start + engine::Vector3{0, 1.8f, 0});
    const std::optional<engine::PngImage> before = Shot("mission.png");
    ASSERT_TRUE(before);

    // The interior: the bridge's blue floor, the medical bay's green one, and a crew member
    // standing on that green floor, drawn over it.
    const Rgb bridge = At(*before, ScreenOf({-1.5f, 0, 10.5f}));
    const Rgb medical = At(*before, ScreenOf({5.0f, 0, 6.5f}));
    const Rgb crew = At(*before, crewOnScreen);
    EXPECT_GT(bridge.b, bridge.r + 40) << "the bridge floor is blue";
    EXPECT_GT(medical.g, medical.r + 40) << "the medical bay floor is green";
    EXPECT_GT(std::abs(crew.Sum() - medical.Sum()) + std::abs(crew.g - medical.g), 40) << "the crew member is drawn";

    // A click on the crew member selects it, and its outline lights it up.
    ClickAt(crewOnScreen);
    ContextControl* hub = ContextControl::Instance();
    ASSERT_TRUE(hub->IsSelectedCrewCharacter(combat));
    EXPECT_TRUE(combat->GetGameObject().GetComponent<CharacterOutlines>()->IsOutlineShown());
    // The crew member's renderers carry the outline's white flash.
    std::vector<engine::Renderer*> renderers;
    combat->GetGameObject().GetComponentsInChildren(renderers);
    ASSERT_FALSE(renderers.empty());
    for (const engine::Renderer* renderer : renderers)
        EXPECT_EQ(renderer->GetPropertyBlock().GetColor("_FlashAddition").r, 1.0f);
    Shot("selected.png");

    // A click on the deck orders it there: the path preview shows and it walks.
    const engine::Vector3 target{4.0f, 0, 6.5f};
    ClickAt(ScreenOf(target));
    EXPECT_TRUE(hub->GetPathPreview().has_value());
    EXPECT_TRUE(hub->m_pathPreviewLine->IsEnabled()) << "the path is drawn";
    Frames(90);
    EXPECT_FALSE(hub->m_pathPreviewLine->IsEnabled()) << "the confirmed path flashed, then went";
    const engine::Vector3 now = combat->GetGameObject().GetTransform().GetPosition();
    EXPECT_LT((now - target).Magnitude(), 0.6f) << "it walked to the clicked point";
    Shot("ordered.png");
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
