// The home base's training room in a window: a member brought forward with both roles on the skill
// panel, then the second-role popup over it. The shots stay in the temp folder
// ("vx-windowed-training").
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
#include "game/campaign/training/CrewTrainingScreenController.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/interaction/UISelectable.h"

namespace {

class WindowedTraining : public WindowedCampaignFixture {};

TEST_F(WindowedTraining, AMemberForwardWithTheSkillPanelThenTheSecondRolePopup) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-training"));
    ASSERT_NO_FATAL_FAILURE(OpenBase(false));
    WaitForCutsceneEnd();
    SaveData* save = campaign_context::CurrentSave();
    save->ModifyResearch(100);
    // Far enough along for a second role, with some of the first role's skills still locked.
    CrewMemberData& member = *save->GetAllCrew()[0];
    member.GetRolePrimary()->SetXP(CrewRoleCatalogue::Instance()->GetTotalXPRequiredForLevel(5) + 40);
    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    navigation->Refresh();
    navigation->GoToArea(game->GetRuntime().FindGameObject("Training")->GetComponent<BattleStationArea>());
    Run(30 * 4);

    engine::Transform* node = game->GetRuntime().FindGameObject("Screens")->GetTransform().Find("TrainingScreen");
    ASSERT_NE(node, nullptr);
    auto* screen = node->GetGameObject().GetComponent<CrewTrainingScreenController>();
    ASSERT_NE(screen, nullptr);
    BattleStationCrewSelectList* list = screen->m_crewSelectList.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->GetAllPanels().empty());
    list->GetAllPanels()[0]->GetSelectable()->DoOnClick();
    Run(30 * 6);
    const engine::FramePixels panel = Shoot("training_member.png");
    EXPECT_GT(Colours(panel), 6u);

    screen->m_selectSecondarySkillButton->DoOnClick();
    Run(30 * 1);
    const engine::FramePixels popup = Shoot("training_second_role_popup.png");
    EXPECT_GT(Colours(popup), 6u);
}

}  // namespace
