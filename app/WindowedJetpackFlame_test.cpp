// The default test mission in a window: a bomb bot that takes off on its jetpack shows its exhaust
// flame on screen, an orange cone below the pack that is gone once the flame is put out. The ship's
// own exhaust flames in flight are checked from outside by the exterior test. The shots stay in the
// temp folder ("vx-windowed-jetpack").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "WindowedMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/frontend/EffectEngineExhaustController.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb At(const engine::PngImage& png, engine::Vector2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, png.GetWidth() - 1);
    const int y = std::clamp(png.GetHeight() - 1 - static_cast<int>(screen.y), 0, png.GetHeight() - 1);
    const auto& p = png.GetPixels();
    const size_t i = (static_cast<size_t>(y) * png.GetWidth() + x) * 4;
    return {p[i], p[i + 1], p[i + 2]};
}

class WindowedJetpackFlame : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-jetpack");
    }
    void TearDown() override { engine::Time::SetTimeScale(1.0); }
};

TEST_F(WindowedJetpackFlame, AJetpackingBombBotShowsItsFlame) {
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    MissionData::TimedBoarding event;
    event.m_boarders = {
        engine::ContentLibrary::Current()->Load<engine::Template>("templates/boarders/AndroidBombBot.json")};
    const std::vector<EnemyBoarderController*> came = MissionTimedEvents::StartBoarding(*ship, event);
    ASSERT_EQ(came.size(), 1u);
    auto* bot = dynamic_cast<EnemyAndroidBoarderController*>(came.front());
    ASSERT_NE(bot, nullptr);
    auto* exhaust = dynamic_cast<EffectEngineExhaustController*>(bot->m_exhaustFx.Get());
    ASSERT_NE(exhaust, nullptr);
    engine::GameObject* flame = exhaust->m_flame.Get();
    ASSERT_NE(flame, nullptr);

    bot->JetpackToEngine(0.0f);
    Frames(15);
    ASSERT_TRUE(flame->IsActiveInHierarchy()) << "the flame burns while it flies";
    engine::Time::SetTimeScale(0.0);  // held still for the two shots
    // Points down the flame's cone, from near the nozzle to two thirds of its length.
    std::vector<engine::Vector2> cone;
    const engine::Transform& t = flame->GetTransform();
    for (const float along : {0.1f, 0.25f, 0.4f, 0.55f}) cone.push_back(ScreenOf(t.TransformPoint({0, 0, -along})));

    const std::optional<engine::PngImage> lit = Shot("jetpack-lit.png");
    ASSERT_TRUE(lit);
    flame->SetActive(false);
    const std::optional<engine::PngImage> out = Shot("jetpack-out.png");
    ASSERT_TRUE(out);
    int orange = 0, changed = 0;
    for (const engine::Vector2& at : cone) {
        const Rgb a = At(*lit, at), b = At(*out, at);
        if (a.r > a.b + 30) ++orange;
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
    }
    EXPECT_GE(orange, 2) << "an orange flame below the pack";
    EXPECT_GE(changed, 2) << "the flame, not the scene behind it";
}

}  // namespace
