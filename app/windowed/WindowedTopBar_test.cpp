// The top bar in a window: a crew member's line shows at the top of the screen with the crew
// member's portrait, drawn by the photo booth, and the text beside it; the bar is empty again once
// the line is over. The shots stay in the temp folder ("vx-windowed-topbar/") for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/control/topbar/TopBarSpeakerAvatar.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/localisation/TextSetter.h"

namespace {

class WindowedTopBar : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-topbar");
    }
};

TEST_F(WindowedTopBar, ACrewLineShowsOnTheTopBarWithItsPortrait) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* crewman = WaitForCrew(900);
    ASSERT_NE(crewman, nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    const std::optional<engine::PngImage> quiet = Shot("quiet.png");
    ASSERT_TRUE(quiet);

    auto* speaker = crewman->GetGameObject().GetComponent<TopBarSpeakerAvatar>();
    ASSERT_NE(speaker, nullptr);
    auto line = TopBarRequest::Speech(ProcessedString::Make(u"Hull looks good from here."), speaker, "", "JABBER", "",
                                      Jabberer::Instance()->GetStandardExternalSetting(), false, false, 0.0f, false);
    TopBarInfoQueue::Instance()->RegisterRequest(line);
    Frames(10);  // the photo booth draws the portrait a frame or two later
    const std::optional<engine::PngImage> speaking = Shot("speaking.png");
    ASSERT_TRUE(speaking);

    TopBarInfoDisplayer* display = TopBarInfoQueue::Instance()->GetCurrentlySpawnedDisplay();
    ASSERT_NE(display, nullptr);
    const engine::Vector2 portrait = ScreenOf(display->m_quadRenderer->GetTransform().GetPosition());
    const engine::Vector2 text = ScreenOf(display->m_textMesh->GetTransform().GetPosition());
    EXPECT_GT(portrait.y, quiet->GetHeight() * 0.8f) << "at the top of the screen";
    EXPECT_GT(text.x, portrait.x) << "the text beside the portrait";
    const int face = ChangedAround(*quiet, *speaking, portrait, 30, 30);
    EXPECT_GT(face, 600) << "the portrait is drawn";
    EXPECT_GT(ChangedAround(*quiet, *speaking, {text.x + 120, text.y}, 20, 20), 40) << "and the line's glyphs";
    EXPECT_LT(ChangedAround(*quiet, *speaking, {portrait.x, portrait.y - 300}, 30, 30), face / 10)
        << "the ship is untouched";

    Frames(30 * 11);
    const std::optional<engine::PngImage> after = Shot("after.png");
    ASSERT_TRUE(after);
    EXPECT_EQ(TopBarInfoQueue::Instance()->GetCurrentlyShownRequest(), nullptr);
    EXPECT_LT(ChangedAround(*quiet, *after, portrait, 30, 30), face / 10) << "the bar is empty again";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
