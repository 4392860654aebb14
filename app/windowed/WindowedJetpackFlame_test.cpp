// A boarder flying at the ship on its jetpack, in a window, seen from outside: its flame shows.
// The picture is taken twice with the world held still, flame lit and put out, so what differs
// around the jetpack is the flame alone. The shots stay in the temp folder
// ("vx-windowed-jetpack-flame/") for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class WindowedJetpackFlame : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-jetpack-flame");
    }
    // A picture of the world as it stands: drawn again without time passing.
    std::optional<engine::PngImage> StillShot(const std::string& name) {
        EXPECT_TRUE(game->Frame(0.0));
        std::string error;
        EXPECT_TRUE(game->WriteScreenshot(folder / name, &error)) << error;
        game->Present();
        return engine::PngImage::Load(folder / name, &error);
    }

    // The flame's screen point when it is well inside the view and in front of the camera.
    static std::optional<engine::Vector2> InView(const engine::Transform& flame) {
        const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(flame.GetPosition());
        const engine::Vector2Int size = engine::Camera::GetScreenSize();
        // Near enough for the flame to cover a few pixels.
        if (s.z <= 1.0f || s.z > 90.0f || s.x < 40 || s.y < 40 || s.x > size.x - 40 || s.y > size.y - 40)
            return std::nullopt;
        return engine::Vector2{s.x, s.y};
    }
};

TEST_F(WindowedJetpackFlame, ABoarderFlyingAtTheShipShowsItsJetpackFlame) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    PressZ();
    auto* view = game->GetRuntime().FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsExterior());

    auto* ship = game->GetRuntime().FindObjectOfType<ShipSystems>();
    ASSERT_NE(ship, nullptr);
    MissionData::TimedBoarding event;
    event.m_boarders = {
        engine::ContentLibrary::Current()->Load<engine::Template>("templates/boarders/AndroidBoarder.json")};
    const std::vector<EnemyBoarderController*> came = MissionTimedEvents::StartBoarding(*ship, event);
    ASSERT_EQ(came.size(), 1u);
    auto* boarder = dynamic_cast<EnemyAndroidBoarderController*>(came.front());
    ASSERT_NE(boarder, nullptr);
    engine::GameObject* node = boarder->m_jetpackParticleFxNode.Get();
    ASSERT_NE(node, nullptr);
    boarder->JetpackToEngine(0.0f);

    // On its way in, the boarder passes through the outside view; where its flame is not behind the
    // hull, the two pictures differ at the jetpack.
    int best = 0, tries = 0;
    for (int frame = 0; frame < 30 * 25 && best <= 4; ++frame) {
        Frames(1);
        const std::optional<engine::Vector2> at =
            node->IsActiveInHierarchy() ? InView(node->GetTransform()) : std::nullopt;
        if (!at || frame % 5 != 0) continue;
        const std::string n = std::to_string(tries++);
        const std::optional<engine::PngImage> lit = StillShot("jetpack-flame-" + n + ".png");
        node->SetActive(false);
        const std::optional<engine::PngImage> out = StillShot("jetpack-flame-" + n + "-out.png");
        node->SetActive(true);
        ASSERT_TRUE(lit && out);
        ASSERT_EQ(ChangedAround(*lit, *out, {at->x + 150.0f, at->y}, 30, 30, 60) +
                      ChangedAround(*lit, *out, {at->x - 150.0f, at->y}, 30, 30, 60),
                  0)
            << "the world moved between the pictures";
        best = std::max(best, ChangedAround(*lit, *out, *at, 30, 30, 60));
    }
    EXPECT_GT(tries, 0) << "the flying boarder never came near the outside view";
    EXPECT_GT(best, 4) << "no flame seen at the jetpack in " << tries << " pictures";
}

}  // namespace
