// The briefing room in a window on a fresh campaign, as `--base 0` opens it: C01_M01 chosen with its
// route drawn on the sector map in the corner of the view, then a cutscene's model on the hologram
// table. The shots stay in the temp folder ("vx-windowed-briefing") for a look.
#include <gtest/gtest.h>

#include <string>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/interface/buttons/TwoStateButton.h"

namespace {

class WindowedBriefing : public WindowedCampaignFixture {};

TEST_F(WindowedBriefing, C01M01WithItsRouteOnTheSectorMapThenAModelOnTheHologramTable) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-briefing"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Run(30 * 2);
    auto* screen = dynamic_cast<BriefingScreenController*>(Flow()->GetBriefingScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetPairings().size(), 1u);
    const engine::FramePixels before = Shoot("briefing_room_no_selection.png");

    screen->GetPairings().front()->m_button.Get()->DoOnClick();
    Run(30 * 3);  // the route camera's blend
    const engine::FramePixels route = Shoot("briefing_room_c01_m01_route.png");
    // The map's corner of the view (its camera's rectangle) shows markers and lanes over its backdrop.
    EXPECT_GE(Colours(route, 0.3f, 0.04f, 0.3f, 0.3f, 4), 3u) << "backdrop, lanes and gate rings";
    EXPECT_GT(Changed(before, route), 50u) << "choosing the mission draws its route and texts";

    engine::Template* model =
        engine::ContentLibrary::Current()->Load<engine::Template>("templates/base/briefing/HologramFighter.json");
    ASSERT_NE(model, nullptr);
    screen->SetHologram(model, std::string("base_area_briefing"));
    Run(30);
    const engine::FramePixels hologram = Shoot("briefing_room_hologram.png");
    EXPECT_GT(Changed(route, hologram), 50u) << "the model stands on the table";
    EXPECT_GT(Colours(hologram), 6u);
}

}  // namespace
