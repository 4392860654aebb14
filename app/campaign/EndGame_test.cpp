// The end of the shipped campaign: the home base opened on the debriefing of a won C04_M01, as the
// mission's end hands it over. The debriefing's end plays the final cutscene, whose last step
// shows the victories (one card per listed ending and champion defeated), then the credits roll,
// and a held Start leaves it for the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/FreshCampaignFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frontend/credits/CreditsPopulator.h"
#include "game/frontend/credits/CreditsScreen.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/frontend/credits/EndGameSequenceShowVictories.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "testing/DrawnOverlap.h"

namespace {

// Every wait below is a step count written as 30 times seconds, so `30 * 60` is 1800 steps, or 60
// s of game time. A different step length would change all those limits, as well as the length of
// the Start hold.
constexpr double kFrame = 1.0 / 30;
using State = DebriefingScreenController::DebriefingState;

// Drives one campaign from the debriefing to the menu by stepping `runtime` until a wanted state
// appears or a step limit runs out. `OpenOnTheLastWin` has to succeed first, because
// `FastForwardThrough` uses `Debriefing()` without a null check. Objects are looked up by name
// when needed, and those kept across steps are held in handles rather than raw pointers.
class EndGame : public FreshCampaignFixture {
protected:
    EndGame() : FreshCampaignFixture("end-game") {}

    // Slot 0's base opened on a won C04_M01's debriefing; `before` shapes the save first.
    void OpenOnTheLastWin(std::function<void(SaveData&)> before) {
        // The skip below is asked for slot 0, so the fixture's new campaign has to be in that
        // slot.
        ASSERT_EQ(newCampaign, 0);
        GameStartup* startup = GameStartup::Instance();
        ASSERT_NE(startup, nullptr);
        // A local copy lets the callback capture it by value instead of capturing `this`. Both
        // copies lead to the same text, so a reason written by the callback shows up in the final
        // assertion's message.
        auto failure = this->failure;
        startup->SetSkipToBase(
            0,
            [before] {
                SaveData* save = campaign_context::CurrentSave();
                CampaignData* campaign = campaign_context::CurrentCampaign();
                // A fatal assertion in here returns from the callback only. The debriefing is then
                // never requested, and the wait below runs out and fails as well.
                ASSERT_TRUE(save && campaign);
                // Runs before the state is filled in, so the completion count read below already
                // reflects whatever the test did to the save.
                before(*save);
                auto* mission = campaign->GetMission("C04_M01");
                ASSERT_NE(mission, nullptr);
                State state;
                state.m_campaignData = mission;
                state.m_seed = 0;
                state.m_missionData = mission->GetMissionData(0);
                state.m_timesMissionCompleted = save->GetTimesCompleted(mission);
                state.m_missionComplete = true;
                BattleStationGameFlow::Instance()->GoToDebrief(state);
            },
            [failure](const std::string& why) { *failure = why; });
        for (int frame = 0; frame < 30 * 60 && !Debriefing(); ++frame) runtime->Step(kFrame);
        ASSERT_NE(Debriefing(), nullptr) << *failure;
    }
    void FastForwardThrough() {
        for (int frame = 0; frame < 30 * 120 && !Debriefing()->IsFinished(); ++frame) {
            DebriefingScreenController* screen = Debriefing();
            // A waiting continue button comes first. Fast-forward is pressed only while its button
            // is enabled and it isn't already running, so it isn't clicked again on each frame.
            if (screen->IsWaitingForContinue())
                screen->m_continueButton.Get()->DoOnClick();
            else if (!screen->IsFastForwarding() && screen->m_fastForwardButtonEnable.Get()->GetActiveSelf())
                screen->m_fastForwardButton.Get()->DoOnClick();
            runtime->Step(kFrame);
        }
        ASSERT_TRUE(Debriefing()->IsFinished());
    }
    // Null until the flow exists, has its debriefing screen and that screen has been given a
    // state, so the result doubles as the test for an open debriefing.
    static DebriefingScreenController* Debriefing() {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        DebriefingScreenController* screen = flow ? flow->GetDebriefingScreen() : nullptr;
        return screen && screen->GetDebriefingState() ? screen : nullptr;
    }
    static bool Showing(const std::string& screen) {
        UIScreenManager* screens = UIScreenManager::Instance();
        return screens && screens->IsScreenActive(screen);
    }
    // The object at `path` below the active object named by its first part, active or not.
    static engine::GameObject* At(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        // A path without a slash is the root itself. This has to return before the child lookup:
        // `npos + 1` wraps to 0, and "CreditsScreen" would be searched for below itself.
        // "Interface/PauseMenu/HelpButton" finds "Interface", then "PauseMenu/HelpButton" under
        // it.
        if (!root || slash == std::string::npos) return root;
        engine::Transform* child = root->GetTransform().Find(path.substr(slash + 1));
        return child ? &child->GetGameObject() : nullptr;
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* object = At(path);
        const auto* mesh = object ? object->GetComponent<MultiFontTextMesh>() : nullptr;
        // The marker keeps a missing object or mesh apart from an empty text, and makes a failed
        // title comparison readable.
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string("<none>");
    }
    // The card's ship name lies on its own panel, clear of the picture, and the title clear of it too.
    static void ExpectTheCardsTextsClear(const std::string& card) {
        using testing_support::Describe;
        using testing_support::Drawn;
        // Picture, Title and ShipName must all exist under the card, since their lookups are
        // dereferenced directly. Only the panel is checked for null.
        const engine::Bounds picture = Drawn(*At(card + "/Picture"));
        for (const char* text : {"/Title", "/ShipName"})
            EXPECT_FALSE(testing_support::OverlapOnScreen(picture, Drawn(*At(card + text))))
                << "the picture (" << Describe(picture) << ") leaves " << text << " ("
                << Describe(Drawn(*At(card + text))) << ") clear";
        engine::GameObject* panel = At(card + "/ShipNamePanel");
        ASSERT_NE(panel, nullptr) << "the ship name's panel";
        const engine::Bounds name = Drawn(*At(card + "/ShipName"));
        const engine::Bounds behind = Drawn(*panel);
        // The comparison is inclusive, so a name that exactly fills its panel still passes.
        EXPECT_TRUE(behind.Min().x <= name.Min().x && name.Max().x <= behind.Max().x &&
                    behind.Min().y <= name.Min().y && name.Max().y <= behind.Max().y)
            << "the panel (" << Describe(behind) << ") holds the name (" << Describe(name) << ")";
        EXPECT_GT(behind.center.z, name.center.z) << "and lies behind it";
    }
    // Counts over all the lines the log holds, so the result is a running total and not the errors
    // since the last call.
    int Errors() const {
        return static_cast<int>(
            std::count_if(log.GetLines().begin(), log.GetLines().end(),
                          [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; }));
    }
};

// C04_M01 won with two champions defeated earlier (one of them gone from the campaign since) and
// the first mission done: the final cutscene, three cards in the save's order with the crew's
// panels, the roll, and a 4 s hold of Start back to the main menu.
TEST_F(EndGame, TheLastWinPlaysTheFinalCutsceneTheVictoriesAndTheRollThenTheMenu) {
    // Filled in when the callback runs, which is before the debriefing can open, and compared
    // later with the panels on each card.
    size_t crew = 0;
    OpenOnTheLastWin([&](SaveData& save) {
        save.AddMissionCompleted("C01_M01");
        // The order of these two calls matters: the cards are expected in the same order, with the
        // ending of the mission just won as the third.
        save.AddChampionDefeated("Champion_Vhorask");
        save.AddChampionDefeated("Champion_FromOlderContent");
        crew = save.GetAllCrew().size();
    });
    // Fetched while the hub is up, because `At` starts from an active root and could not find the
    // button again if that root were switched off.
    engine::Handle<engine::GameObject> help(At("Interface/PauseMenu/HelpButton"));
    ASSERT_NE(help.Get(), nullptr);
    EXPECT_TRUE(help.Get()->IsActiveInHierarchy()) << "the hub's help, before the end";
    FastForwardThrough();
    for (int frame = 0; frame < 30 && !engine::GameObject::Find("FinalCutscene"); ++frame) runtime->Step(kFrame);
    ASSERT_NE(engine::GameObject::Find("FinalCutscene"), nullptr) << "the final mission's cutscene";
    for (int frame = 0; frame < 30 * 30 && !Showing("CreditsScreen"); ++frame) runtime->Step(kFrame);
    ASSERT_TRUE(Showing("CreditsScreen")) << "the cutscene's end shows the victories";
    EXPECT_FALSE(help.Get()->IsActiveInHierarchy()) << "the hub's bar and help go for the end game";

    engine::GameObject* screen = At("CreditsScreen");
    ASSERT_NE(screen, nullptr);
    engine::Handle<EndGameSequenceShowVictories> sequence(screen->GetComponent<EndGameSequenceShowVictories>());
    ASSERT_NE(sequence.Get(), nullptr);
    // Two champions and the ending of C04_M01 make three. The completed C01_M01 adds no card.
    ASSERT_EQ(sequence.Get()->GetCompletionsToShow().size(), 3u);
    const std::string card = "CreditsScreen/Card";
    std::vector<std::string> titles;
    std::vector<std::string> cameras;
    for (int frame = 0; frame < 30 * 40 && titles.size() < 3; ++frame) {
        runtime->Step(kFrame);
        engine::GameObject* shown = At(card);
        // Equal counts mean that no new card has come up since the last one recorded. With one
        // title stored, frames are skipped while the sequence reports 1, and the next is read when
        // it reports 2. Storing the title makes the counts equal again, so each card is checked
        // once.
        if (!shown || !shown->GetActiveSelf() || sequence.Get()->GetCardsShown() == static_cast<int>(titles.size()))
            continue;
        titles.push_back(Text(card + "/Title"));
        ExpectTheCardsTextsClear(card);
        EXPECT_FALSE(Text(card + "/ShipName").empty()) << "the winning ship's name";
        int panels = 0;
        // Looks at panels 0 to 4, where a missing or inactive one counts as nothing, so the check
        // can only hold for a crew of five or fewer.
        for (int i = 0; i < 5; ++i)
            if (engine::GameObject* p = At(card + "/Crew/Crew" + std::to_string(i)))
                panels += p->GetActiveSelf() ? 1 : 0;
        EXPECT_EQ(panels, static_cast<int>(crew)) << "a panel per member of the winning crew";
        // Every active camera is recorded, so two active on one card would make the list longer
        // than three and fail the comparison below.
        for (int i = 0; i < 3; ++i)
            if (engine::GameObject* c = At("WinCameras/Win" + std::to_string(i)); c && c->GetActiveSelf())
                cameras.push_back(c->GetName());
    }
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_NE(titles[0].find("Defeated"), std::string::npos) << titles[0];
    EXPECT_EQ(titles[0].find("Unknown"), std::string::npos) << titles[0];
    EXPECT_EQ(titles[1], "An Unknown Champion Defeated") << "a champion the campaign no longer knows";
    EXPECT_EQ(titles[2], "Last Light Endured");
    EXPECT_EQ(cameras, (std::vector<std::string>{"Win0", "Win1", "Win2"}));
    EXPECT_EQ(Errors(), 1) << "the unknown champion, logged once";

    for (int frame = 0; frame < 30 * 10 && !Showing("CreditsRollScreen"); ++frame) runtime->Step(kFrame);
    ASSERT_TRUE(Showing("CreditsRollScreen"));
    engine::GameObject* roll = At("CreditsRollScreen");
    ASSERT_NE(roll, nullptr);
    // Handles, because the steps below may destroy the roll's screen, and `credits` is tested
    // again after them.
    engine::Handle<CreditsScreen> credits(roll->GetComponent<CreditsScreen>());
    engine::Handle<CreditsSkip> skip(roll->GetComponentInChildren<CreditsSkip>());
    ASSERT_TRUE(credits.Get() && skip.Get());
    EXPECT_FALSE(help.Get()->IsActiveInHierarchy()) << "nor is the help back for the roll";
    const CreditsPopulator* lines = roll->GetComponentInChildren<CreditsPopulator>();
    ASSERT_NE(lines, nullptr);
    ASSERT_GT(lines->GetLines().size(), 3u);
    EXPECT_EQ(testing_support::FirstOverlap(lines->GetLines()), "") << "the roll's lines lie clear of each other";
    // Held time is fed straight to the skip, one frame at a time. Four seconds are 120 frames, and
    // the three extra allow for rounding in the summed float steps. The loop stops early once the
    // screen reports that it has loaded.
    for (int i = 0; i < 4 * 30 + 3 && !credits.Get()->HasLoaded(); ++i) {
        skip.Get()->AddHeld(static_cast<float>(kFrame));
        runtime->Step(kFrame);
    }
    ASSERT_TRUE(credits.Get() && credits.Get()->HasLoaded()) << "a 4 s hold leaves the roll";
    for (int frame = 0; frame < 30 * 20 && !engine::GameObject::Find("MenuFlow"); ++frame) runtime->Step(kFrame);
    EXPECT_NE(engine::GameObject::Find("MenuFlow"), nullptr) << "back at the main menu";
    // Still the same single error, so neither the roll nor the return to the menu logged another.
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
