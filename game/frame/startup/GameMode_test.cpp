/*
 * Checks how CurrentGameState picks the current GameMode and what a GameMode answers from its
 * fields. The fixture owns a runtime holding one CurrentGameState, and its helpers build campaigns
 * and modes that live as long as the test. A campaign is registered under a name in the shared
 * TestFields, and a mode's JSON then refers to it by that name, so Campaign has to run before the
 * Mode call that uses it. Modes reach the state through AddGameMode or AddToCatalogue, after which
 * the tests select by name or by mission and read the result back.
 */
#include "game/frame/startup/GameMode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/testing/TestFields.h"

namespace {

class TestMission : public MissionDataBase {};

class TestCampaignMission : public CampaignMissionDataBase {
public:
    // Holds the mission without owning it; the same mission may sit behind several campaign
    // missions, which the lookup tests rely on.
    TestCampaignMission(MissionDataBase* data, bool dynamic) : m_data(data), m_dynamic(dynamic) {}
    bool IsDynamic() const override { return m_dynamic; }
    // The seed is ignored, so a mission marked as generated still gives one known mission, and
    // only the dynamic flag tells the two kinds apart.
    MissionDataBase* GetMissionData(int32_t) override { return m_data; }

private:
    MissionDataBase* m_data;
    bool m_dynamic;
};

class TestCampaign : public CampaignDataBase {
public:
    std::vector<CampaignMissionDataBase*> missions;
    std::vector<CampaignMissionDataBase*> GetAllMissionData() const override { return missions; }
};

class TestShipUpgrades : public ShipUpgradeLayoutBase {};

class TestRole : public CrewRoleTypeDataBase {
public:
    // Uses the object's own name as identifier, so SetName is enough to set a role up.
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override {}
};

class GameModeTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the log capture already listens when adding
    // the component logs its default selection, which the first test reads.
    GameModeTest() {
        state = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"))
                    ->AddComponent<CurrentGameState>();
    }

    GameMode* Mode(const std::string& name, const nlohmann::json& values = nlohmann::json::object()) {
        // Modes are held by unique_ptr so that the raw pointers handed out stay valid when the
        // vector grows.
        modes.push_back(std::make_unique<GameMode>());
        modes.back()->SetName(name);
        // Apply answers an empty string on success, so a misspelt field or unknown name shows up
        // here with its message.
        EXPECT_EQ(fields.Apply(*modes.back(), values), "");
        return modes.back().get();
    }

    // A campaign of fixed missions (plus generated ones), for the mode lookups.
    TestCampaign* Campaign(const std::string& name, std::vector<MissionDataBase*> fixed,
                           std::vector<MissionDataBase*> generated = {}) {
        campaigns.push_back(std::make_unique<TestCampaign>());
        // Fixed missions go in before generated ones, whatever the caller's intent: with one of
        // each, missions[0] is the fixed one and missions[1] the generated one.
        for (MissionDataBase* m : fixed) campaigns.back()->missions.push_back(CampaignMission(m, false));
        for (MissionDataBase* m : generated) campaigns.back()->missions.push_back(CampaignMission(m, true));
        fields.Name(name, campaigns.back().get());
        return campaigns.back().get();
    }

    TestCampaignMission* CampaignMission(MissionDataBase* data, bool dynamic) {
        campaignMissions.push_back(std::make_unique<TestCampaignMission>(data, dynamic));
        return campaignMissions.back().get();
    }

    std::string CurrentName() const {
        // A selected name whose mode has not been added yet gives null here, reported as "(none)"
        // so that tests can compare strings.
        GameMode* current = state->GetCurrentGameMode();
        return current ? current->GetIdentifierName() : "(none)";
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    CurrentGameState* state = nullptr;
    TestFields fields;
    std::vector<std::unique_ptr<GameMode>> modes;
    std::vector<std::unique_ptr<TestCampaign>> campaigns;
    std::vector<std::unique_ptr<TestCampaignMission>> campaignMissions;
    TestMission missionA, missionB, missionC;
};

TEST_F(GameModeTest, AModeSelectedBeforeItsAssetArrivesIsResolvedWhenItIsAdded) {
    EXPECT_TRUE(log.Contains("Setting GameMode to: GameMode_MainCampaign"));
    EXPECT_EQ(CurrentName(), "(none)");
    state->SetGameMode("GameMode_DLC1");
    EXPECT_EQ(CurrentName(), "(none)");
    // Adding a mode other than the selected one must not make it current: DLC1 is still awaited,
    // so the answer stays empty until the mode of that name arrives.
    Mode("GameMode_MainCampaign")->AddToCatalogue();
    EXPECT_EQ(CurrentName(), "(none)");
    Mode("GameMode_DLC1")->AddToCatalogue();
    EXPECT_EQ(CurrentName(), "GameMode_DLC1");
    EXPECT_TRUE(state->HasGameMode("GameMode_MainCampaign"));
    EXPECT_EQ(state->GetMainGameMode()->GetIdentifierName(), "GameMode_MainCampaign");
}

TEST_F(GameModeTest, AnUnknownModeNameAnswersNothingAndIsLogged) {
    // HasGameMode is the quiet question; the error is expected once GetGameMode has been asked for
    // the missing name.
    EXPECT_FALSE(state->HasGameMode("GameMode_DLC2"));
    EXPECT_EQ(state->GetGameMode("GameMode_DLC2"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameMode_DLC2"));
}

TEST_F(GameModeTest, TheModeNamesComeFromTheScene) {
    TestFields sceneFields;
    EXPECT_EQ(sceneFields.Apply(
                  *state, {{"m_defaultGameModeName", "Main"}, {"m_gameModeDLC1", "One"}, {"m_gameModeDLC2", "Two"}}),
              "");
    EXPECT_EQ(state->GetGameModeNameMainCampaign(), "Main");
    EXPECT_EQ(state->GetGameModeNameDLC01(), "One");
    EXPECT_EQ(state->GetGameModeNameDLC02(), "Two");
}

TEST_F(GameModeTest, AFixedMissionSelectsTheModeWhoseCampaignHoldsItTheLastMatchWinning) {
    // missionB is in both campaigns and missionC is in main only as a generated mission, while
    // dlc2 holds nothing. That makes DLC2 a starting mode no lookup can select, so ending on it
    // proves that nothing matched.
    Campaign("main", {&missionA, &missionB}, {&missionC});
    Campaign("dlc1", {&missionB});
    Campaign("dlc2", {});
    state->AddGameMode(Mode("GameMode_MainCampaign", {{"m_campaignData", "main"}}));
    state->AddGameMode(Mode("GameMode_DLC1", {{"m_campaignData", "dlc1"}}));
    state->AddGameMode(Mode("GameMode_DLC2", {{"m_campaignData", "dlc2"}}));

    struct Case {
        // The mode selected before the lookup. It differs from the expected one where a switch is
        // due and equals it where the lookup must leave the mode alone.
        const char* start;
        MissionDataBase* mission;
        const char* expected;
    };
    const Case cases[] = {
        {"GameMode_DLC2", &missionA, "GameMode_MainCampaign"},
        {"GameMode_MainCampaign", &missionB, "GameMode_DLC1"},  // in both: the later mode wins
        {"GameMode_DLC2", &missionC, "GameMode_DLC2"},          // only as a generated mission
        {"GameMode_DLC2", nullptr, "GameMode_DLC2"},
    };
    for (const Case& c : cases) {
        state->SetGameMode(c.start);
        state->TrySetGameModeForMission(c.mission);
        EXPECT_EQ(CurrentName(), c.expected) << "starting from " << c.start;
    }

    // A replaced mode keeps its place, so DLC1 still comes after it.
    state->AddGameMode(Mode("GameMode_MainCampaign", {{"m_campaignData", "main"}}));
    // Had the replacement been moved to the end, the order would be DLC1, DLC2, Main, and missionB
    // would now select the main campaign as its last match.
    state->SetGameMode("GameMode_DLC2");
    state->TrySetGameModeForMission(&missionB);
    EXPECT_EQ(CurrentName(), "GameMode_DLC1");
}

TEST_F(GameModeTest, ACampaignMissionSelectsItsModeGeneratedOrNot) {
    TestCampaign* main = Campaign("main", {&missionA}, {&missionC});
    state->AddGameMode(Mode("GameMode_MainCampaign", {{"m_campaignData", "main"}}));
    state->AddGameMode(Mode("GameMode_DLC1"));  // no campaign at all
    state->SetGameMode("GameMode_DLC1");
    // missions[1] wraps missionC as generated. Looking up by campaign mission finds it, whereas
    // looking up missionC itself skips generated entries.
    state->TrySetGameModeForMission(main->missions[1]);
    EXPECT_EQ(CurrentName(), "GameMode_MainCampaign");
    state->SetGameMode("GameMode_DLC1");
    // The new wrapper holds missionA, which main also holds, but it is in no campaign's list. The
    // match is on the campaign mission itself, so the mode stays; a comparison of mission data
    // would have switched to main.
    state->TrySetGameModeForMission(CampaignMission(&missionA, false));  // a lookalike is not the mission
    EXPECT_EQ(CurrentName(), "GameMode_DLC1");
}

TEST_F(GameModeTest, ResearchMultiplierByTimesPlayed) {
    GameMode* standard = Mode("Standard");
    GameMode* custom = Mode("Custom", {{"m_researchRewardMultiplier", {2.0, 1.5}}});
    GameMode* empty = Mode("Empty", {{"m_researchRewardMultiplier", nlohmann::json::array()}});
    struct Case {
        GameMode* mode;
        int timesPlayed;
        float expected;
    };
    // The count indexes the list and is held at its last entry: the standard list ends in 0, so 4
    // and 7 plays both give 0, and custom's two entries give 1.5 for 9 plays. An empty list has no
    // entry to use and gives 1.
    const Case cases[] = {{standard, 0, 1.0f}, {standard, 1, 0.5f}, {standard, 2, 0.25f},
                          {standard, 3, 0.1f}, {standard, 4, 0.0f}, {standard, 7, 0.0f},
                          {custom, 1, 1.5f},   {custom, 9, 1.5f},   {empty, 3, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.mode->GetResearchMultiplier(c.timesPlayed), c.expected)
            << c.mode->GetName() << " played " << c.timesPlayed;
}

TEST_F(GameModeTest, ADownloadableModeWithoutItsOwnShipUsesTheMainModes) {
    TestShipUpgrades mainUpgrades, ownUpgrades;
    engine::Template mainShip;
    fields.Name("mainUpgrades", &mainUpgrades).Name("ownUpgrades", &ownUpgrades).Name("mainShip", &mainShip);
    GameMode* dlc1 = Mode("GameMode_DLC1");
    GameMode* dlc2 = Mode("GameMode_DLC2", {{"m_shipUpgradeLayout", "ownUpgrades"}});
    // Without a main mode to fall back on the answer is null, and the error count at the end shows
    // that this is not logged as an error.
    EXPECT_EQ(dlc1->GetUpgradeLayout(), nullptr);  // no main mode known yet

    GameMode* main =
        Mode("GameMode_MainCampaign", {{"m_shipUpgradeLayout", "mainUpgrades"}, {"m_shipPrefab", "mainShip"}});
    // dlc1 was built before the main mode existed and still finds its layout afterwards, so the
    // fallback is looked up at the time of the call.
    for (GameMode* m : {main, dlc1, dlc2}) state->AddGameMode(m);
    EXPECT_EQ(dlc1->GetUpgradeLayout(), &mainUpgrades);
    EXPECT_EQ(dlc1->GetShipPrefab(), &mainShip);
    EXPECT_EQ(dlc2->GetUpgradeLayout(), &ownUpgrades);
    // The fallback works field by field: dlc2 has its own layout but still takes the ship from the
    // main mode.
    EXPECT_EQ(dlc2->GetShipPrefab(), &mainShip);
    EXPECT_EQ(main->GetUpgradeLayout(), &mainUpgrades);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameModeTest, TheIncreasedCrewSizeUsesTheLargeRoleList) {
    TestRole captain, engineer, medic;
    captain.SetName("CrewRole_Captain");
    engineer.SetName("CrewRole_Engineer");
    medic.SetName("CrewRole_Medical");
    fields.Name("captain", &captain).Name("engineer", &engineer).Name("medic", &medic);
    GameMode* mode = Mode("GameMode_MainCampaign", {{"m_roleRequirements", {"captain", "engineer"}},
                                                    {"m_roleRequirementsLarge", {"captain", "engineer", "medic"}}});
    // A crew size of 0 stands for the ordinary case here and gets the short list.
    EXPECT_EQ(mode->GetRequiredRoles(0).size(), 2u);
    EXPECT_EQ(mode->GetRequiredRoles(GameMode::c_crewSizeIncreased).size(), 3u);
}

TEST_F(GameModeTest, DefaultsOfAMode) {
    // No values are applied, so what follows are the defaults of the class itself; the save format
    // comes back with its {0} still unfilled.
    GameMode* mode = Mode("GameMode_MainCampaign");
    EXPECT_EQ(mode->GetSaveGameFormat(), "Veltranix_Main_{0}.dat");
    EXPECT_EQ(mode->GetCompletionMission(), "C04_M01");
    EXPECT_TRUE(mode->HasTutorial());
    EXPECT_TRUE(mode->HasChallengeMissions());
    EXPECT_TRUE(mode->GetGoStraightToNewMission());
    EXPECT_EQ(mode->GetIdentifierName(), "GameMode_MainCampaign");
}

TEST_F(GameModeTest, TheCurrentMissionRecord) {
    EXPECT_EQ(state->GetCurrentMissionData(), nullptr);
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::BaseOrMenu);
    TestCampaignMission* cmd = CampaignMission(&missionA, false);
    state->SetCurrentMissionData(cmd, &missionA, 4711, true);
    // ASSERT rather than EXPECT, since the lines below dereference the record.
    ASSERT_NE(state->GetCurrentMissionData(), nullptr);
    EXPECT_EQ(state->GetCurrentMissionData()->m_campaignMissionData, cmd);
    EXPECT_EQ(state->GetCurrentMissionData()->m_missionData, &missionA);
    EXPECT_EQ(state->GetCurrentMissionData()->m_seed, 4711);
    EXPECT_TRUE(state->IsSimulating());
    // A later call replaces the whole record, flag included. The campaign mission may be null
    // while the record itself still exists.
    state->SetCurrentMissionData(nullptr, &missionB, 0, false);
    EXPECT_EQ(state->GetCurrentMissionData()->m_campaignMissionData, nullptr);
    EXPECT_FALSE(state->IsSimulating());
}

}  // namespace
