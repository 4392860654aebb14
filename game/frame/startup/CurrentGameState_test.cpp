/*
 * Runs CreateNewSaveGameStandard on a small world of system objects and checks the campaign file
 * it writes, parsed as JSON. The fixture creates the components, steps the runtime, fills a main
 * mode from JSON fields and adds it under the name CurrentGameState selects by default, so each
 * test starts with a current mode and no campaign record of its own making. Further tests cover
 * the crew size option, a missing mode and the recruit counter kept in the record.
 */
#include "game/frame/startup/CurrentGameState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/crewdata/RecruitRarityController.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/testing/SaveDataTestWorld.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {

// A minimal concrete news item: the save refers to it by identifier name, and the empty
// AddToCatalogue keeps it from entering a catalogue.
class TestNews : public TVStudioCatalogueItemBase {
public:
    explicit TestNews(const std::string& name) { SetName(name); }
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override {}
};

// The system objects a new campaign needs, over a fresh data folder, and a main mode that starts
// a captain and an engineer (a medic too for the large crew) at level 3.
class NewCampaignTest : public ::testing::Test {
protected:
    NewCampaignTest() {
        world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("SystemPrefab");
        services = object->AddComponent<save_test::RoleServices>();
        object->AddComponent<crew_test::KeyEchoText>();
        state = object->AddComponent<CurrentGameState>();
        auto* system = object->AddComponent<SystemDataContainer>();
        campaign = object->AddComponent<SaveDataContainer>();
        object->AddComponent<SaveTypeAccess>()->SetContainers(system, campaign);
        world.runtime.EndCreationBatch();
        for (int i = 0; i < 3; ++i) world.runtime.Step(1.0 / 30);

        // Keyed by the same name the written record carries as m_roleType.
        for (save_test::Role* role : {&captain, &engineer, &medic}) services->roles[role->GetName()] = role;
        helmet.SetName("Gear_Helmet");
        // These names are the strings that the Apply calls below turn into objects, so each asset
        // is named before a field refers to it; "preset" follows once its own items are filled in.
        fields.Name("captain", &captain).Name("engineer", &engineer).Name("medic", &medic);
        fields.Name("helmet", &helmet).Name("news1", &news1).Name("news2", &news2);
        EXPECT_EQ(fields.Apply(preset, {{"m_presetItems", {{{"m_item", "helmet"}, {"m_variantIndex", 2}}}}}), "");
        fields.Name("preset", &preset);
        mode.SetName("GameMode_MainCampaign");
        EXPECT_EQ(fields.Apply(mode, {{"m_roleRequirements", {"captain", "engineer"}},
                                      {"m_roleRequirementsLarge", {"captain", "engineer", "medic"}},
                                      {"m_startingCredits", 500},
                                      {"m_startingResearch", 40},
                                      {"m_startingCrewLevel0Based", 3},
                                      {"m_startingCrewPresets", {nullptr, "preset"}},
                                      {"m_startingNewsItems", {"news1", "news2"}}}),
                  "");
        // Comes after SetName, because AddGameMode files the mode under the name it has at that
        // moment.
        state->AddGameMode(&mode);
    }

    // The file name is GameMode's default m_saveGameFormat with 0 in place of {0}. Text that is
    // not JSON makes parse throw, which fails the test.
    nlohmann::json Written() { return nlohmann::json::parse(world.ReadFile("Veltranix_Main_0.dat")); }

    // Declared first, so it is constructed before the world and also hears what the fixture's
    // setup logs; the error count in the first test covers that as well.
    engine::LogCapture log;
    PersistenceTestWorld world;
    save_test::RoleServices* services = nullptr;
    CurrentGameState* state = nullptr;
    SaveDataContainer* campaign = nullptr;
    save_test::Role captain{"CrewRole_Captain"}, engineer{"CrewRole_Engineer"}, medic{"CrewRole_Medical"};
    CrewEquipmentCatalogueItem helmet;
    CrewEquipmentCataloguePreset preset;
    TestNews news1{"News_Intro"}, news2{"News_Second"};
    GameMode mode;
    TestFields fields;
};

TEST_F(NewCampaignTest, OneMemberPerRoleAtTheStartingLevelWithCurrenciesPresetsAndNews) {
    ASSERT_TRUE(state->CreateNewSaveGameStandard());
    nlohmann::json json = Written();
    // An ASSERT, because the checks below index into this array and mean nothing with a wrong
    // count.
    ASSERT_EQ(json["m_allCrewMembers"].size(), 2u);
    EXPECT_EQ(json["m_allCrewMembers"][0]["m_primaryRole"]["m_roleType"], "CrewRole_Captain");
    EXPECT_EQ(json["m_allCrewMembers"][1]["m_primaryRole"]["m_roleType"], "CrewRole_Engineer");
    // The sum the XP loop reaches for levels 0, 1 and 2, the ones below the starting level of 3.
    for (auto& member : json["m_allCrewMembers"]) EXPECT_EQ(member["m_primaryRole"]["m_xpPoints"], 300);
    // Only the engineer's preset entry is set.
    EXPECT_EQ(json["m_allCrewMembers"][0].dump().find("Gear_Helmet"), std::string::npos);
    EXPECT_NE(json["m_allCrewMembers"][1]["m_equipmentSetUp"].dump().find("Gear_Helmet"), std::string::npos);
    EXPECT_EQ(json["m_creditsCurrency"], 500);
    EXPECT_EQ(json["m_researchCurrency"], 40);
    // Starting credits count as earned too, so the statistic matches the balance of 500.
    EXPECT_EQ(json["m_stats"]["m_TotalCreditsEarnt"]["m_stat"], 500);
    ASSERT_EQ(json["m_currentTVItems"].size(), 2u);
    EXPECT_EQ(json["m_currentTVItems"][0]["m_catalogueItemIdentifier"], "News_Intro");
    EXPECT_EQ(json["m_currentTVItems"][0]["m_expiry"], 2);
    EXPECT_EQ(json["m_currentTVItems"][0]["m_fullCrewDataSubstitute"].size(), 2u);
    EXPECT_TRUE(json["m_currentTVItems"][0]["m_championIdentifier"].is_null());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // save(load(save(x))) is byte-identical.
    const std::string first = world.ReadFile("Veltranix_Main_0.dat");
    // Loading first makes the comparison cover reading as well as writing: a field lost on load
    // would be missing from the second text.
    ASSERT_EQ(campaign->Load(), SaveDataContainer::LoadError::NoError);
    EXPECT_EQ(save_test::Write(*campaign->GetData()), first);
}

TEST_F(NewCampaignTest, RequiredRolesFollowTheLoadedCampaignsCrewSize) {
    ASSERT_TRUE(state->CreateNewSaveGameStandard());
    EXPECT_EQ(mode.GetRequiredRoles().size(), 2u);
    // No save or reload is needed, since GetRequiredRoles reads the option from the record in
    // memory on each call. The jump from 2 roles to 3 also ties CrewSize::Increased to
    // GameMode::c_crewSizeIncreased: if the two values drifted apart, the standard list would come
    // back.
    campaign->GetData()->SetCrewSize(SaveData::CrewSize::Increased);
    EXPECT_EQ(mode.GetRequiredRoles().size(), 3u);
}

TEST_F(NewCampaignTest, NoCurrentModeIsAnError) {
    // The main mode stays in the list; only the selection is emptied.
    state->SetGameMode("GameMode_Unknown");
    EXPECT_FALSE(state->CreateNewSaveGameStandard());
    // The mode is checked before NewUnwritten and Save, so a refused start writes no file.
    EXPECT_FALSE(world.Has("Veltranix_Main_0.dat"));
    EXPECT_TRUE(log.Contains("[SAVE] No game mode to create a new campaign for"));
}

TEST_F(NewCampaignTest, TheRarityDrawCountsOnTheCampaignsRecruitCounter) {
    ASSERT_TRUE(state->CreateNewSaveGameStandard());
    auto* rarity = world.runtime.CreateGameObject("Rarity")->AddComponent<RecruitRarityController>();
    // The default tables grant a legendary at counter 0, then nothing more this mission.
    EXPECT_EQ(rarity->GetRarity(), CrewMemberData::Rarity::Legendary);
    // The granted legendary moves the counter to 1 and the Normal draw after it leaves it there,
    // so the last check would catch a counter that moves on every draw.
    EXPECT_EQ(campaign->GetData()->PeekRecruitCounter(), 1);
    EXPECT_EQ(rarity->GetRarity(), CrewMemberData::Rarity::Normal);
    EXPECT_EQ(campaign->GetData()->PeekRecruitCounter(), 1);
}

}  // namespace
