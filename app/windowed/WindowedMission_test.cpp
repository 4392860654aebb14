// The default test mission in a window: the ship's interior seen from above with the crew aboard,
// where a mouse click selects a crew member (its outline flash is on) and a click on the deck orders
// it there (the path preview shows on screen and it walks). The shots stay in the temp folder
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

#include "app/MissionRequest.h"
#include "app/WindowedGame.h"
#include "app/windowed/WindowedMissionFixture.h"
#include "app/windowed/WindowedTestMouse.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/Window.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/frame/OutlineMesh.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frontend/camera/PathPreview.h"

namespace {

class WindowedMission : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-mission");
    }
};

TEST_F(WindowedMission, TheShipShowsWithItsCrewAndAClickSelectsAndOrders) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* combat = WaitForCrew(900);
    ASSERT_NE(combat, nullptr) << "the crew never came aboard";
    Frames(20);
    // The loading screen fades out over the ship once the mission is in.
    WaitForLoadingScreen();
    const engine::Vector3 start = combat->GetGameObject().GetTransform().GetPosition();
    const engine::Vector2 crewOnScreen = ScreenOf(start + engine::Vector3{0, 1.8f, 0});
    const std::optional<engine::PngImage> before = Shot("mission.png");
    ASSERT_TRUE(before);

    // The interior: the bridge's blue floor, the medical bay's green one, and a crew member
    // standing on that green floor, drawn over it.
    const Rgb bridge = At(*before, ShipScreenOf({-1.5f, 0, 10.5f}));
    const Rgb medical = At(*before, ShipScreenOf({5.0f, 0, 6.5f}));
    const Rgb crew = At(*before, crewOnScreen);
    EXPECT_GT(bridge.b, bridge.r + 40) << "the bridge floor is blue";
    EXPECT_GT(medical.g, medical.r + 40) << "the medical bay floor is green";
    EXPECT_GT(std::abs(crew.Sum() - medical.Sum()) + std::abs(crew.g - medical.g), 40) << "the crew member is drawn";

    // A click on the crew member selects it, and its outline lights it up.
    ClickAt(crewOnScreen);
    ContextControl* hub = ContextControl::Instance();
    ASSERT_TRUE(hub->IsSelectedCrewCharacter(combat));
    EXPECT_TRUE(combat->GetGameObject().GetComponent<CharacterOutlines>()->IsOutlineShown());
    // The outline clones of the crew member's shown parts draw in the outline's white (written at
    // the flashes' next frame tick).
    Frames(2);
    std::vector<OutlineMesh*> outlines;
    combat->GetGameObject().GetComponentsInChildren(outlines);
    int shown = 0;
    for (OutlineMesh* outline : outlines) {
        engine::Renderer* clone = outline->GetClonedRenderer();
        ASSERT_NE(clone, nullptr);
        const engine::Renderer* source = outline->GetRendererToClone();
        EXPECT_EQ(clone->IsEnabled(), source->IsEnabled()) << outline->GetGameObject().GetName();
        if (!source->IsEnabled()) continue;
        ++shown;
        EXPECT_EQ(clone->GetSharedMaterial()->GetColor("_Color"), engine::Color(1, 1, 1, 1));
    }
    EXPECT_GT(shown, 0);
    Shot("selected.png");

    // A click on the deck orders it there: the path preview shows and it walks.
    const engine::Vector3 target{4.0f, 0, 6.5f};
    ClickAt(ShipScreenOf(target));
    auto* preview = dynamic_cast<PathPreview*>(hub->GetPathPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsShowingPath());
    ASSERT_TRUE(preview->m_line->IsEnabled()) << "the path is drawn";
    // The drawn line shows on screen in its own green, between its first two corners.
    const std::vector<engine::Vector3>& corners = preview->m_line->GetPositions();
    ASSERT_GE(corners.size(), 2u);
    const std::optional<engine::PngImage> path = Shot("path.png");
    ASSERT_TRUE(path);
    const Rgb onPath = At(*path, ScreenOf((corners[0] + corners[1]) * 0.5f));
    EXPECT_GT(onPath.g, onPath.r + 60) << "the path preview is drawn";
    EXPECT_GT(onPath.g, onPath.b + 60) << "the path preview is drawn";
    Frames(90);
    EXPECT_FALSE(preview->m_line->IsEnabled()) << "the confirmed path flashed, then went";
    const engine::Vector3 now = ShipOfWorld(combat->GetGameObject().GetTransform().GetPosition());
    EXPECT_LT((now - target).Magnitude(), 0.6f) << "it walked to the clicked point";
    Shot("ordered.png");
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
