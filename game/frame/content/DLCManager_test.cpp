/*
 * Runs the manager on packs from the test content with a fake popup queue, and checks what it
 * loads, in which order, when it starts and which popups it touches. The fixture makes the manager
 * and records its update events; a test sets the search list before the first step, since the load
 * can start in that very frame. RunUntilLoaded then steps until the load is over. The popup queue
 * is made on first use, so tests that leave it out also cover the manager running without one. The
 * reload question is answered by calling its stored callbacks.
 */
#include "game/frame/content/DLCManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/content/DLCManagerServices.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/testing/TestScenes.h"

namespace {

// A popup queue that only keeps order: the first popup is the one showing.
class FakePopupQueue : public engine::Component, public IPopupQueue {
public:
    // Front first; an entry, showing or waiting, makes the queue busy for the manager.
    std::deque<engine::Handle<engine::GameObject>> popups;
    TwoButtonPopupRequest lastQuestion;

    bool IsShowingOrQueuedPopup() const override { return !popups.empty(); }
    engine::Handle<engine::GameObject> QueuePopup(engine::Template& popupTemplate) override {
        return Add(popupTemplate.GetName(), false);
    }
    engine::Handle<engine::GameObject> QueueTwoButtonPopup(const TwoButtonPopupRequest& request) override {
        // Kept so that a test can read the keys and press a button by calling m_onConfirm or
        // m_onCancel.
        lastQuestion = request;
        return Add("Question", false);
    }
    void DismissPopup(const engine::Handle<engine::GameObject>& popup) override {
        // Takes the popup out wherever it stands; one that is not in the queue changes nothing.
        popups.erase(std::remove(popups.begin(), popups.end(), popup), popups.end());
    }
    // Another part of the game puts a popup in front of the queue.
    engine::Handle<engine::GameObject> Add(const std::string& name, bool atFront) {
        engine::Handle<engine::GameObject> popup(engine::Runtime::Current().CreateGameObject(name));
        if (atFront)
            popups.push_front(popup);
        else
            popups.push_back(popup);
        return popup;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& p : popups) names.push_back(p ? p->GetName() : "(gone)");
        return names;
    }
};

class DLCManagerTest : public ::testing::Test {
protected:
    DLCManagerTest() {
        manager = fixture.Object("DLCManager")->AddComponent<DLCManager>();
        // The fake queue names its entry after this template, which is why a test below expects a
        // popup called "A".
        manager->SetLoadingPopup(fixture.content.Load<engine::Template>("templates/addressed/A.json"));
        manager->OnDLCUpdate.Subscribe([this](const std::string& pack) {
            // Notes the frame too, so a test cuts the text at the first space to get the pack
            // name.
            updates.push_back(pack + " @" + std::to_string(engine::Time::FrameCount()));
        });
    }
    FakePopupQueue* Popups() {
        if (!popups) popups = fixture.Object("Popups")->AddComponent<FakePopupQueue>();
        return popups;
    }
    // Steps at least once, because the load starts from a frame update. A reload is required from
    // the outset, so the loop also covers the frames before the load begins. The limit keeps a
    // load that never ends from hanging the test.
    int RunUntilLoaded(int limit = 60) {
        int frames = 0;
        do {
            fixture.runtime.Step(1.0 / 30);
            ++frames;
        } while ((manager->IsLoading() || manager->IsReloadRequired()) && frames < limit);
        return frames;
    }

    ContentDeliveryTestContent fixture;
    DLCManager* manager = nullptr;
    FakePopupQueue* popups = nullptr;
    std::vector<std::string> updates;
};

TEST_F(DLCManagerTest, LoadsTheSearchedPacksInOrderWithTheirVersionTexts) {
    // The missing pack holds index 1, so the version text goes from 0 to 2: packs show their place
    // in the search list and do not close up.
    manager->SetSearchForDLCPacks({"dlc_three", "not_installed", "dlc_five", "dlc_unset"});
    RunUntilLoaded();
    EXPECT_EQ(manager->GetCurrentInstalledDLCs(), (std::vector<std::string>{"dlc_three", "dlc_five", "dlc_unset"}));
    EXPECT_EQ(manager->GetVersionInfoLong(), "[0:3][2:5][3:[UNSET]]");
    EXPECT_EQ(manager->GetVersionInfo("dlc_three"), "3");
    EXPECT_EQ(manager->GetVersionInfo("dlc_unset"), "[UNSET]");
    EXPECT_EQ(manager->GetVersionInfo("not_installed"), "");
    // Raised a frame after each pack loaded, and not for the missing one.
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].substr(0, updates[0].find(' ')), "dlc_three");
    EXPECT_EQ(updates[2].substr(0, updates[2].find(' ')), "dlc_unset");

    const std::string streaming = ContentDeliveryTestContent::Streaming().generic_string();
    // The missing pack leaves just its "Looking for" line. "Loaded AB" means the bundle is open;
    // "Loaded" with the name comes after its assets are indexed.
    EXPECT_EQ(
        fixture.Lines("[DLC MANAGER] "),
        (std::vector<std::string>{
            "[DLC MANAGER] Looking for AB: " + streaming + "/dlc_three",
            "[DLC MANAGER] Found AB: " + streaming + "/dlc_three",
            "[DLC MANAGER] Loaded AB: " + streaming + "/dlc_three", "[DLC MANAGER] Loaded: dlc_three",
            "[DLC MANAGER] Looking for AB: " + streaming + "/not_installed",
            "[DLC MANAGER] Looking for AB: " + streaming + "/dlc_five",
            "[DLC MANAGER] Found AB: " + streaming + "/dlc_five", "[DLC MANAGER] Loaded AB: " + streaming + "/dlc_five",
            "[DLC MANAGER] Loaded: dlc_five", "[DLC MANAGER] Looking for AB: " + streaming + "/dlc_unset",
            "[DLC MANAGER] Found AB: " + streaming + "/dlc_unset",
            "[DLC MANAGER] Loaded AB: " + streaming + "/dlc_unset", "[DLC MANAGER] Loaded: dlc_unset",
            "[DLC MANAGER] Content versions: [0:3][2:5][3:[UNSET]]"}));
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DLCManagerTest, TwoPacksFirstAndSecondInTheSearchListGiveTheirVersionsInOrder) {
    manager->SetSearchForDLCPacks({"dlc_three", "dlc_five"});
    RunUntilLoaded();
    EXPECT_EQ(manager->GetVersionInfoLong(), "[0:3][1:5]");
    // A pack that is no longer searched for is at -1.
    manager->SetSearchForDLCPacks({"dlc_five"});
    EXPECT_EQ(manager->GetVersionInfoLong(), "[-1:3][0:5]");
}

TEST_F(DLCManagerTest, ACatalogueLoaderOfAPackEntersItsItemsInOrder) {
    manager->SetSearchForDLCPacks({"dlc_three"});
    RunUntilLoaded();
    // The log lines are written by the loader as it reaches each item, while the journal is the
    // test items' own record, so both the walk and the entering are checked.
    EXPECT_EQ(
        fixture.Lines("[DLC Catalogue Loader] "),
        (std::vector<std::string>{"[DLC Catalogue Loader] Loading: Item_A", "[DLC Catalogue Loader] Loading: Item_B",
                                  "[DLC Catalogue Loader] Loading: Item_C"}));
    EXPECT_EQ(ContentDeliveryTestItem::Journal(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DLCManagerTest, AssetsOfInstalledPacksAreFoundByNameAndType) {
    manager->SetSearchForDLCPacks({"dlc_three"});
    // Before any frame nothing is installed, so even a right name and type gives nullptr.
    EXPECT_EQ(manager->LoadAssetFromBundle<engine::TextAsset>("dlc_three", "DLCVersionNumber"), nullptr);
    RunUntilLoaded();
    auto* version = manager->LoadAssetFromBundle<engine::TextAsset>("dlc_three", "DLCVersionNumber");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetText(), "3");
    // Item_B is found as a catalogue asset but not as a text, so the type counts as well as the
    // name. The last check fails on the pack: dlc_five was not searched for and is not installed.
    EXPECT_NE(manager->LoadAssetFromBundle<CatalogueAsset>("dlc_three", "Item_B"), nullptr);
    EXPECT_EQ(manager->LoadAssetFromBundle<engine::TextAsset>("dlc_three", "Item_B"), nullptr);
    EXPECT_EQ(manager->LoadAssetFromBundle<engine::TextAsset>("dlc_three", "Nothing"), nullptr);
    EXPECT_EQ(manager->LoadAssetFromBundle<engine::TextAsset>("dlc_five", "DLCVersionNumber"), nullptr);
}

TEST_F(DLCManagerTest, TheContentLoadWaitsForStartUpAndForNoPopupToShow) {
    manager->SetSearchForDLCPacks({"dlc_five"});
    // A start-up step that holds the system loader back until done is set.
    struct NeverDone : engine::Component, LoadableSystem {
        bool done = false;
        bool IsLoadComplete() override { return done; }
        void StartLoad() override {}
        void ContinueLoad() override {}
        std::string GetName() override { return "Never"; }
        std::vector<LoadableSystem*> GetDependencies() override { return {}; }
    };
    auto* step = fixture.Object("Step")->AddComponent<NeverDone>();
    fixture.loader->RegisterLoadableSystem(step);
    fixture.runtime.StepFrames(5, 1.0 / 30);
    EXPECT_FALSE(fixture.log.Contains("[DLC MANAGER] Looking for AB"));

    step->done = true;
    // Added before the next frame, so when start-up finishes the popup is already there and is
    // what holds the load back.
    engine::Handle<engine::GameObject> other = Popups()->Add("Other", false);
    fixture.runtime.StepFrames(5, 1.0 / 30);
    EXPECT_TRUE(fixture.loader->IsLoadComplete());
    // A direct call is held back by the popup just as the one from Update is.
    manager->DoContentLoad();
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_FALSE(fixture.log.Contains("[DLC MANAGER] Looking for AB"));

    Popups()->DismissPopup(other);
    RunUntilLoaded();
    EXPECT_EQ(manager->GetCurrentInstalledDLCs(), (std::vector<std::string>{"dlc_five"}));
}

TEST_F(DLCManagerTest, ASecondContentLoadWhileOneRunsEndsAtOnce) {
    manager->SetSearchForDLCPacks({"dlc_three", "dlc_five"});
    // One frame is enough for the load to begin but not to end, so the calls below meet a running
    // load.
    fixture.runtime.Step(1.0 / 30);
    ASSERT_TRUE(manager->IsLoading());
    manager->DoContentLoad();
    manager->DoContentLoad();
    RunUntilLoaded();
    // Two packs, so two lines: the extra calls ended without searching.
    EXPECT_EQ(fixture.Lines("[DLC MANAGER] Looking for AB: ").size(), 2u);
    EXPECT_EQ(fixture.Lines("[XBDLC] LOADED THAT AB").size(), 2u);
    EXPECT_EQ(updates.size(), 2u);
    // Installed packs stay installed; no pass runs without a reload request.
    manager->DoContentLoad();
    fixture.runtime.StepFrames(5, 1.0 / 30);
    EXPECT_EQ(fixture.Lines("[DLC MANAGER] Looking for AB: ").size(), 2u);
}

TEST_F(DLCManagerTest, HidingTheLoadingPopupDismissesThatPopupOnly) {
    // The queue must exist before the step, as the manager looks for it when it finds the pack.
    Popups();
    manager->SetSearchForDLCPacks({"dlc_three"});
    fixture.runtime.Step(1.0 / 30);
    ASSERT_TRUE(manager->IsLoading());
    EXPECT_EQ(popups->Names(), (std::vector<std::string>{"A"}));
    // Something more urgent goes in front of the loading popup while the pack loads.
    popups->Add("Error", true);
    RunUntilLoaded();
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_EQ(popups->Names(), (std::vector<std::string>{"Error"}));
}

TEST_F(DLCManagerTest, WithoutAPackToLoadNoLoadingPopupShows) {
    Popups();
    manager->SetSearchForDLCPacks({"not_installed"});
    RunUntilLoaded();
    EXPECT_TRUE(popups->popups.empty());
    EXPECT_TRUE(manager->GetCurrentInstalledDLCs().empty());
}

class DLCReloadQuestionTest : public DLCManagerTest {
protected:
    // Adds what the yes answer uses: a main menu scene, the game state and the scene loader. The
    // mode starts as InMission so that a change to BaseOrMenu can be seen.
    DLCReloadQuestionTest() {
        scenes.Add("MainMenu");
        fixture.runtime.SetSceneSource(&scenes);
        state = fixture.system->AddComponent<CurrentGameState>();
        fixture.system->AddComponent<GameSceneLoader>();
        state->SetModeHint(CurrentGameState::ModeHint::InMission);
        Popups();
    }
    TestScenes scenes;
    CurrentGameState* state = nullptr;
};

TEST_F(DLCReloadQuestionTest, YesDismissesTheQuestionAndReturnsToTheMainMenu) {
    // No frame has been stepped since the manager was made, so the reload is still required;
    // otherwise the check would not ask.
    manager->DoDLCReloadCheck();
    ASSERT_EQ(popups->Names(), (std::vector<std::string>{"Question"}));
    EXPECT_EQ(popups->lastQuestion.m_titleKey, "");
    EXPECT_EQ(popups->lastQuestion.m_messageKey, "consolesystem_new_dlc");
    EXPECT_EQ(popups->lastQuestion.m_confirmKey, "consolesystem_new_dlc_yes");
    EXPECT_EQ(popups->lastQuestion.m_cancelKey, "consolesystem_new_dlc_no");
    EXPECT_TRUE(popups->lastQuestion.m_confirmIsDefault);
    // Asked once: a popup is up.
    manager->DoDLCReloadCheck();
    EXPECT_EQ(popups->popups.size(), 1u);

    // Goes in front of the question, so the answer must dismiss the question by its handle and not
    // whatever shows first.
    popups->Add("Error", true);
    popups->lastQuestion.m_onConfirm();
    EXPECT_EQ(popups->Names(), (std::vector<std::string>{"Error"}));
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::BaseOrMenu);
    EXPECT_TRUE(fixture.log.Contains("Set Loading! MainMenu"));
    // With the queue empty, the remembered answer is what keeps the question from coming back.
    popups->popups.clear();
    manager->DoDLCReloadCheck();
    EXPECT_TRUE(popups->popups.empty());
}

TEST_F(DLCReloadQuestionTest, NoOnlyMarksTheQuestionAnswered) {
    manager->DoDLCReloadCheck();
    popups->lastQuestion.m_onCancel();
    // The cancel callback leaves the fake queue as it is, so the test empties it; a popup still up
    // would also stop the second question and hide what is checked.
    popups->popups.clear();
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::InMission);
    EXPECT_FALSE(fixture.log.Contains("Set Loading!"));
    manager->DoDLCReloadCheck();
    EXPECT_TRUE(popups->popups.empty());
}

}  // namespace
