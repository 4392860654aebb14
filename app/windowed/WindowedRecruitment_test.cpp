// The recruitment room and the difficulty screen in a window on a fresh campaign: three
// recruits for two lost roles walk in and stand in a row before the camera, one comes forward
// when chosen; then the difficulty screen's question of who leaves a larger crew. The shots stay
// in the temp folder ("vx-windowed-recruitment") for a look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/difficulty/DifficultySettingsScreen.h"
#include "game/campaign/difficulty/DismissCrewmemberScreen.h"
#include "game/campaign/recruitment/RecruitmentScreenController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"

namespace {

// Edits the campaign save directly, has the base's crew spawner follow, and then visits two areas
// to see what they make of it. Cutting the crew to two brings up the recruits; raising the crew
// size, adding a member and then picking the classic size brings up the dismissal popup. GoTo
// moves between the areas and gives each move time to finish. The shots are compared in pairs, one
// before and one after each change.
class WindowedRecruitment : public WindowedCampaignFixture {
protected:
    // Its ASSERT only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void GoTo(const std::string& area) {
        engine::GameObject* object = engine::GameObject::Find(area);
        ASSERT_NE(object, nullptr);
        BattleStationNavigation::Instance()->GoToArea(object->GetComponent<BattleStationArea>());
        Run(30 * 2);
    }
    // Fetches the current save on each call instead of keeping a reference. There has to be a
    // campaign already, since the pointer is dereferenced unchecked.
    static SaveData& Save() { return *campaign_context::CurrentSave(); }
};

TEST_F(WindowedRecruitment, RecruitsStandInARowAndOneComesForwardThenTheDismissalQuestion) {
    // Stands before StartCampaign, so a skipped run never gets as far as starting a campaign.
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-recruitment"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    Run(30);
    // Takes over the removed records and keeps them alive until the test ends, past the refresh
    // that follows. Members leave from the back of the list, so the first two stay: a crew of four
    // loses its third and fourth.
    std::vector<std::unique_ptr<CrewMemberData>> lost;
    while (Save().GetAllCrew().size() > 2) lost.push_back(Save().RemoveCrewMember(Save().GetAllCrew().back().get()));
    // The save was changed behind the spawner's back; without this the base would still show the
    // removed members.
    BattleStationCrewSpawner::Instance()->Refresh();
    const engine::FramePixels empty = Shoot("recruitment_before.png");
    ASSERT_NO_FATAL_FAILURE(GoTo("Recruitment"));
    Run(30 * 7);  // the walk in
    auto* screen = engine::GameObject::Find("RecruitmentScreen")->GetComponent<RecruitmentScreenController>();
    ASSERT_EQ(screen->GetCurrentRecruits().size(), 3u);
    const engine::FramePixels row = Shoot("recruitment_candidates_in_a_row.png");
    EXPECT_GT(Changed(empty, row), 200u) << "the room, the candidates and their panels";
    // Counting colours tells detailed figures from a plain surface, which a count of changed
    // pixels cannot do.
    EXPECT_GT(Colours(row, 0.3f, 0.2f, 0.4f, 0.6f), 8u) << "figures stand before the camera";

    // Index 1 is the second of the three recruits.
    screen->GetCurrentRecruits()[1].m_button->GetSelectable()->DoOnClick();
    Run(30 * 3);
    const engine::FramePixels forward = Shoot("recruitment_candidate_forward.png");
    EXPECT_GT(Changed(row, forward), 200u) << "the chosen one comes forward and the summary shows";

    // The difficulty screen's question when the larger crew is cut back.
    Save().AddMissionCompleted("C01_M02");
    Save().SetCrewSize(SaveData::CrewSize::Increased);
    Save().AddCrewMember(
        CrewMemberData::NormalToUltraRare(*CrewMemberServices::Find()->GetCrewRole("CrewRole_SecurityOfficer"), false));
    // The added member has to reach the base too, so the spawner is refreshed once more before the
    // move.
    BattleStationCrewSpawner::Instance()->Refresh();
    ASSERT_NO_FATAL_FAILURE(GoTo("Difficulty"));
    auto* difficulty = engine::GameObject::Find("DifficultyScreen")->GetComponent<DifficultySettingsScreen>();
    const engine::FramePixels options = Shoot("difficulty_options.png");
    // The save says Increased at this point, so choosing the classic size is a real cut and leads
    // to the question instead of passing quietly.
    difficulty->m_crewSizeClassic->DoOnClick();
    Run(30);
    OstervaineCommon::UIPopUp* popup = OstervaineCommon::UIPopupManager::Instance()->ActivePopup();
    ASSERT_NE(popup, nullptr);
    // Any popup would satisfy the check above; the component shows it is the dismissal question.
    ASSERT_NE(popup->GetGameObject().GetComponent<DismissCrewmemberScreen>(), nullptr);
    const engine::FramePixels dismissal = Shoot("difficulty_dismissal_popup.png");
    EXPECT_GT(Changed(options, dismissal), 200u) << "the popup over the screen";
}

}  // namespace
