// The end-game victories in a small hub: which first completions get a card, the cameras taken in
// turn (repeating when the cards outnumber them), the crew panels shown per card, the held Start
// that skips the cards after the current one, and the credits screen at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "game/campaign/base/HomeBaseContentCheck.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/frontend/credits/EndGameContentCheck.h"
#include "game/frontend/credits/EndGameSequenceShowVictories.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

namespace {

constexpr double kFrame = 1.0 / 30;

class EndGameVictories : public ::testing::Test {
protected:
    EndGameVictories() : save(w.InstallCampaignSave()) {
        engine::Runtime& runtime = w.world.runtime;
        end = runtime.CreateGameObject("EndGameScreen")->AddComponent<UIScreen>();
        credits = runtime.CreateGameObject("CreditsRollScreen")->AddComponent<UIScreen>();
        runtime.CreateGameObject("Screens")->AddComponent<UIScreenManager>()->SetScreens({end, credits});
        end->GetGameObject().SetActive(false);
        credits->GetGameObject().SetActive(false);
        sequence = end->GetGameObject().AddComponent<EndGameSequenceShowVictories>();
        sequence->m_missionEndingsToShow = {"C04_M01", "C03_M02"};
        sequence->m_missionEndingTitles = {"endgame_title_c04_m01", "endgame_title_c03_m02"};
        sequence->m_creditsScreen = credits;
        letterbox = runtime.CreateGameObject("Letterbox");
        letterbox->SetActive(false);
        sequence->m_letterbox = letterbox;
        card = runtime.CreateGameObject("Card");
        card->SetActive(false);
        sequence->m_showHierarchy = card;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* camera = runtime.CreateGameObject("Win" + std::to_string(i));
            camera->SetActive(false);
            cameras.push_back(camera);
            sequence->m_WinSequenceCameras.emplace_back(camera);
        }
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* panel = runtime.CreateGameObject("Crew" + std::to_string(i));
            panel->SetActive(false);
            panels.push_back(panel);
            sequence->m_crewDetails.emplace_back(panel->AddComponent<BattleStationCrewPanel>());
        }
        skip = runtime.CreateGameObject("Skip")->AddComponent<CreditsSkip>();
        sequence->m_creditsSkip = skip;
    }

    // A first completion won by a crew of that size.
    void Complete(const std::string& mission, size_t crew) {
        save.ClearCrew();
        for (size_t i = 0; i < crew; ++i) save.AddCrewMember(CrewMemberData::NormalToUltraRare(w.world.captain, false));
        save.AddMissionCompleted(mission);
    }
    void Defeat(const std::string& champion) {
        save.ClearCrew();
        save.AddCrewMember(CrewMemberData::NormalToUltraRare(w.world.captain, false));
        save.AddChampionDefeated(champion);
    }
    void Start() {
        UIScreenManager::Instance()->ShowScreen(*end);
        w.world.runtime.Step(kFrame);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) w.world.runtime.Step(kFrame);
    }
    int ActiveCamera() const {
        int active = -1;
        for (size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i]->GetActiveSelf()) {
                EXPECT_EQ(active, -1) << "one win camera at a time";
                active = static_cast<int>(i);
            }
        return active;
    }
    int ShownPanels() const {
        int shown = 0;
        for (engine::GameObject* panel : panels) shown += panel->GetActiveSelf() ? 1 : 0;
        return shown;
    }
    bool CreditsShowing() const { return UIScreenManager::Instance()->IsScreenActive(*credits); }

    campaign_test::CampaignTestWorld w;
    SaveData& save;
    UIScreen* end = nullptr;
    UIScreen* credits = nullptr;
    EndGameSequenceShowVictories* sequence = nullptr;
    engine::GameObject* letterbox = nullptr;
    engine::GameObject* card = nullptr;
    std::vector<engine::GameObject*> cameras;
    std::vector<engine::GameObject*> panels;
    CreditsSkip* skip = nullptr;
};

// Listed endings and champion defeats, in the save's order; any other completion gets no card.
TEST_F(EndGameVictories, OnlyListedEndingsAndChampionDefeatsGetACardInTheSavesOrder) {
    Complete("C01_M01", 1);
    Complete("C03_M02", 1);
    Defeat("Champion_Vhorask");
    Complete("C02_M01", 1);
    Complete("C04_M01", 1);
    Complete("C04_M01", 1);  // a second win is no first completion
    const auto shown = sequence->CollectCompletions(save);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->m_missionReference.value_or(""), "C03_M02");
    EXPECT_TRUE(shown[1]->m_isChampionDefeat);
    EXPECT_EQ(shown[1]->m_championReference.value_or(""), "Champion_Vhorask");
    EXPECT_EQ(shown[2]->m_missionReference.value_or(""), "C04_M01");
}

// Nothing to show: the letterbox and the first camera, then the credits straight away.
TEST_F(EndGameVictories, WithNoShownCompletionTheLetterboxAndFirstCameraGoStraightToTheCredits) {
    Complete("C01_M01", 2);
    Start();
    EXPECT_TRUE(letterbox->GetActiveSelf());
    EXPECT_EQ(ActiveCamera(), 0);
    w.world.runtime.Step(kFrame);
    EXPECT_TRUE(CreditsShowing());
    EXPECT_EQ(sequence->GetCardsShown(), 0);
    EXPECT_FALSE(card->GetActiveSelf());
}

// Three cards under two cameras: 0, 1, 0, and camera 1 live for the roll. Each card shows a panel
// per member of its crew, as many as there are panels for a crew larger than that.
TEST_F(EndGameVictories, CardsTakeTheCamerasInTurnRepeatingThemAndShowAPanelPerMember) {
    Complete("C03_M02", 2);
    Defeat("Champion_Vhorask");
    Complete("C04_M01", 5);
    Start();
    const double card = EndGameSequenceShowVictories::c_setUpSeconds + sequence->m_timePerCompletion +
                        EndGameSequenceShowVictories::c_hideSeconds;
    const std::vector<int> expectedPanels = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Seconds(EndGameSequenceShowVictories::c_setUpSeconds + 0.5);
        EXPECT_EQ(ActiveCamera(), i % 2);
        EXPECT_EQ(sequence->GetCardsShown(), i + 1);
        EXPECT_TRUE(this->card->GetActiveSelf());
        EXPECT_EQ(ShownPanels(), expectedPanels[i]);
        EXPECT_FALSE(CreditsShowing());
        Seconds(card - EndGameSequenceShowVictories::c_setUpSeconds - 0.5);
    }
    Seconds(0.2);
    EXPECT_TRUE(CreditsShowing());
    EXPECT_EQ(sequence->GetCameraIndex(), 3);
}

// Start held through the first card: that card plays out, the others are skipped.
TEST_F(EndGameVictories, AHeldStartSkipsTheCardsAfterTheCurrentOne) {
    Complete("C03_M02", 1);
    Defeat("Champion_Vhorask");
    Complete("C04_M01", 1);
    Start();
    for (int i = 0; i < 5 * 30; ++i) {
        skip->AddHeld(static_cast<float>(kFrame));
        w.world.runtime.Step(kFrame);
    }
    EXPECT_TRUE(skip->ShouldSkip());
    Seconds(1.0);
    EXPECT_TRUE(CreditsShowing());
    EXPECT_EQ(sequence->GetCardsShown(), 1);
}

// The content check asks for panels enough for the largest crew; the shipped base has them.
TEST_F(EndGameVictories, TheContentCheckAsksForAPanelPerMemberOfTheLargestCrew) {
    engine::Scene& scene = *end->GetGameObject().GetScene();
    const auto problems = EndGameContentCheck::CheckScene(scene, 5);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("EndGameScreen: m_crewDetails holds 3 crew panels, fewer than the largest crew (5)"),
              std::string::npos)
        << problems[0];
    EXPECT_TRUE(EndGameContentCheck::CheckScene(scene, 3).empty());
    engine::ContentLibrary shipped{VELTRANIX_CONTENT_DIR};
    EXPECT_GE(HomeBaseContentCheck::LargestCrew(shipped), 5u);
    EXPECT_TRUE(EndGameContentCheck::Check(shipped).empty());
}

}  // namespace
