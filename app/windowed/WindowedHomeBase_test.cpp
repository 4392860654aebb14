// The home base in a window, opened with a fresh campaign as `--base 0` opens it: the new-game
// cutscene's wide view of the station, then the crew in the mess hall and in the briefing room.
// The shots stay in the temp folder ("vx-windowed-home-base") for a look.
#include <gtest/gtest.h>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"

namespace {

class WindowedHomeBase : public WindowedCampaignFixture {};

TEST_F(WindowedHomeBase, TheCutsceneThenTheCrewInTheMessHallAndTheBriefingRoom) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-home-base"));
    ASSERT_NO_FATAL_FAILURE(OpenBase(false));
    Run(60);
    const engine::FramePixels cutscene = Shoot("cutscene.png");
    EXPECT_GT(Colours(cutscene), 6u) << "the station and the sky show";

    WaitForCutsceneEnd();
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    auto area = [&](const char* name) {
        return game->GetRuntime().FindGameObject(name)->GetComponent<BattleStationArea>();
    };
    navigation->GoToArea(area("MessHall"));
    Run(30 * 4);
    const engine::FramePixels mess = Shoot("mess_hall.png");
    EXPECT_GT(Colours(mess), 6u);
    navigation->GoToArea(area("Briefing"));
    Run(30 * 3);
    const engine::FramePixels briefing = Shoot("briefing_room.png");
    EXPECT_GT(Colours(briefing), 6u);
}

}  // namespace
