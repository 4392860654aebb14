// The home base's crew gear area in a window: the crew lined up with the crew list, then a member
// brought forward with their card, then the outfit list. The shots stay in the temp folder
// ("vx-windowed-crew-gear").
#include <gtest/gtest.h>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/gear/CrewGearBrowserPanel.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

// Adds nothing to the base fixture; the name groups the test. The skip check therefore sits in the
// test body, ahead of StartCampaign().
class WindowedCrewGear : public WindowedCampaignFixture {};

TEST_F(WindowedCrewGear, TheCrewListThenAMemberBroughtForwardWithTheirCard) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    // A fatal assertion inside a helper ends only that helper. The wrapper ends the test as well,
    // so the steps below don't run on a campaign that never started.
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-crew-gear"));
    ASSERT_NO_FATAL_FAILURE(OpenBase(false));
    WaitForCutsceneEnd();
    // The research goes into the save before Refresh(), so whatever the refresh works out from the
    // save sees the new amount.
    campaign_context::CurrentSave()->ModifyResearch(100);
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    navigation->Refresh();
    navigation->GoToArea(game->GetRuntime().FindGameObject("CrewGear")->GetComponent<BattleStationArea>());
    // 30 * 4 = 120, four seconds at thirty frames a second, for the move to the area to finish
    // before the shot.
    Run(30 * 4);
    const engine::FramePixels lineUp = Shoot("crew_gear_list.png");
    // A blank or single-coloured screen gives one colour, so more than 6 means that something was
    // drawn. It doesn't tell what.
    EXPECT_GT(Colours(lineUp), 6u);

    engine::Transform* node = game->GetRuntime().FindGameObject("Screens")->GetTransform().Find("CrewGearScreen");
    ASSERT_NE(node, nullptr);
    auto* screen = node->GetGameObject().GetComponent<CrewGearScreenController>();
    ASSERT_NE(screen, nullptr);
    BattleStationCrewSelectList* list = screen->m_crewSelectList.Get();
    ASSERT_NE(list, nullptr);
    // Guards the index 0 below: an empty list fails here and isn't read.
    ASSERT_FALSE(list->GetAllPanels().empty());
    // The click handler is called directly, so this covers what a click does and not whether the
    // mouse would hit the panel.
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    Run(30 * 6);
    const engine::FramePixels forward = Shoot("crew_gear_member.png");
    EXPECT_GT(Colours(forward), 6u);

    // The outfits in place of the items.
    auto* browser = screen->m_gearSelectPanelActivate->GetComponent<CrewGearBrowserPanel>();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(browser->m_presetsButton.Get(), nullptr);
    browser->m_presetsButton->DoOnClick();
    Run(30 * 1);
    // The colour count can't tell the outfits from the items, so the browser's state is asserted
    // before the shot is taken.
    ASSERT_TRUE(browser->IsShowingPresets());
    const engine::FramePixels outfits = Shoot("crew_gear_outfits.png");
    EXPECT_GT(Colours(outfits), 6u);
}

}  // namespace
