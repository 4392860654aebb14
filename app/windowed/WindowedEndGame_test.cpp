// The end of the campaign in a window: the hub's credits step on a campaign with a champion
// defeated and the last mission won shows a victory card (its title, the winning ship and crew's
// picture, the ship's name and the crew's panels), then the credits roll. The shots stay in the
// temp folder ("vx-windowed-end-game") for a look. The hub's bar and help go for the end game, and
// nothing of the card or the roll lies over another.
#include <gtest/gtest.h>

#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frontend/credits/CreditsPopulator.h"
#include "game/frontend/credits/EndGameSequenceShowVictories.h"
#include "game/interface/screens/UIScreenManager.h"
#include "testing/DrawnOverlap.h"

namespace {

class WindowedEndGame : public WindowedCampaignFixture {};

using testing_support::Describe;
using testing_support::Drawn;
using testing_support::OverlapOnScreen;

TEST_F(WindowedEndGame, AVictoryCardThenTheCreditsRoll) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    ASSERT_NO_FATAL_FAILURE(StartCampaign("vx-windowed-end-game"));
    ASSERT_NO_FATAL_FAILURE(OpenBase());
    SaveData* save = campaign_context::CurrentSave();
    ASSERT_NE(save, nullptr);
    save->AddChampionDefeated("Champion_Vhorask");
    save->AddMissionCompleted("C04_M01");
    // The hub settled at its first area, as the final cutscene leaves it.
    Run(30 * 3, false);
    engine::Handle<engine::GameObject> help(game->GetRuntime().FindGameObject("HelpButton"));
    ASSERT_NE(help.Get(), nullptr);
    ASSERT_TRUE(help.Get()->IsActiveInHierarchy()) << "the hub shows its help";
    Flow()->DoCredits();
    Run(1, false);
    engine::GameObject* screen = game->GetRuntime().FindGameObject("CreditsScreen");
    ASSERT_NE(screen, nullptr);
    engine::Handle<EndGameSequenceShowVictories> sequence(screen->GetComponent<EndGameSequenceShowVictories>());
    ASSERT_NE(sequence.Get(), nullptr);
    for (int i = 0; i < 30 * 5 && sequence.Get()->GetCardsShown() < 1; ++i) Run(1, false);
    ASSERT_EQ(sequence.Get()->GetCardsShown(), 1);
    // The card shows after its set-up; the picture has had its frames to draw.
    Run(30 * 2, false);
    const engine::FramePixels card = Shoot("victory_card.png");
    EXPECT_GT(Colours(card, 0.4f, 0.4f, 0.2f, 0.35f), 6u) << "the ship and crew's picture shows";
    EXPECT_GT(Colours(card, 0.1f, 0.1f, 0.8f, 0.15f), 3u) << "the crew's panels show";
    EXPECT_FALSE(help.Get()->IsActiveInHierarchy()) << "the hub's help is gone for the end game";
    const engine::GameObject* picture = game->GetRuntime().FindGameObject("Picture");
    const engine::GameObject* shipName = game->GetRuntime().FindGameObject("ShipName");
    const engine::GameObject* title = game->GetRuntime().FindGameObject("Title");
    ASSERT_TRUE(picture && shipName && title);
    for (const engine::GameObject* text : {shipName, title})
        EXPECT_FALSE(OverlapOnScreen(Drawn(*picture), Drawn(*text)))
            << "the picture (" << Describe(Drawn(*picture)) << ") leaves " << text->GetName() << " ("
            << Describe(Drawn(*text)) << ") clear";

    UIScreenManager* screens = UIScreenManager::Instance();
    for (int i = 0; i < 30 * 20 && !screens->IsScreenActive("CreditsRollScreen"); ++i) Run(1, false);
    ASSERT_TRUE(screens->IsScreenActive("CreditsRollScreen"));
    // Past its delay the roll has moved its first lines up into the window.
    Run(30 * 8, false);
    const engine::FramePixels roll = Shoot("credits_roll.png");
    EXPECT_GT(Colours(roll), 3u) << "the roll's lines show";
    EXPECT_FALSE(help.Get()->IsActiveInHierarchy()) << "nor is the hub's help back for the roll";
    engine::GameObject* rollScreen = game->GetRuntime().FindGameObject("CreditsRollScreen");
    ASSERT_NE(rollScreen, nullptr);
    const CreditsPopulator* credits = rollScreen->GetComponentInChildren<CreditsPopulator>();
    ASSERT_NE(credits, nullptr);
    ASSERT_GT(credits->GetLines().size(), 3u);
    EXPECT_EQ(testing_support::FirstOverlap(credits->GetLines()), "") << "the roll's lines lie clear of each other";
}

}  // namespace
