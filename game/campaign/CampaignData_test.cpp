/*
 * Checks the campaign's champion choices, its lookups and injected missions, the speech keys a
 * champion derives from its stem, and the component that shows an object once a mission is
 * complete. Tests that need a campaign build their own test world, and the table-driven ones build
 * a new world for each row, so research, encounters and defeats do not carry over from one case to
 * the next.
 */
#include "game/campaign/CampaignData.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/campaign/MissionCompletedSetActive.h"
#include "game/campaign/testing/CampaignTestWorld.h"

namespace {

using campaign_test::CampaignTestWorld;

std::vector<std::string> Identifiers(const std::vector<ReravidChampionData*>& champions) {
    std::vector<std::string> out;
    for (const ReravidChampionData* c : champions) out.push_back(c->GetUniqueIdentifier());
    return out;
}

TEST(CampaignDataChampions, TheFirstTwoEligibleAppearAndOnlyTheFirstBeforeAnyDefeat) {
    struct Case {
        const char* name;
        int32_t research;
        std::vector<std::string> encountered, defeated;
        std::vector<std::string> potential, discovered;
    };
    // Champions A (0), B (100), C (200), D (5000 research to appear).
    const Case cases[] = {
        {"two eligible, none defeated", 150, {"A", "B"}, {}, {"A"}, {"A", "B"}},
        {"three eligible, none defeated", 300, {"A", "B", "C"}, {}, {"A"}, {"A"}},
        {"three eligible after a defeat elsewhere", 6000, {"A", "B", "C"}, {"D"}, {"A", "B"}, {"A", "B"}},
        {"defeated ones drop out", 300, {"A", "B", "C"}, {"A"}, {"B", "C"}, {"B", "C"}},
        {"only met ones are discovered", 300, {"C"}, {}, {"A"}, {"C"}},
        {"out of reach", 0, {"B"}, {}, {"A"}, {}},
        {"none met", 300, {}, {"B"}, {"A", "C"}, {}},
    };
    for (const Case& c : cases) {
        CampaignTestWorld w;
        w.Champion("A", 0);
        w.Champion("B", 100);
        w.Champion("C", 200);
        w.Champion("D", 5000);
        w.save.ModifyResearch(c.research);
        for (const std::string& id : c.encountered) w.save.AddChampionEncountered(id);
        for (const std::string& id : c.defeated) w.save.AddChampionDefeated(id);
        EXPECT_EQ(Identifiers(w.campaign.GetPotentialChampions(w.save)), c.potential) << c.name;
        EXPECT_EQ(Identifiers(w.campaign.GetPotentialChampionsDiscoveredOnly(w.save)), c.discovered) << c.name;
    }
}

TEST(CampaignDataChampions, AnIdentifierThatNamesNoChampionOrMissionAnswersNoneAndIsLoggedOnce) {
    engine::LogCapture log;
    CampaignTestWorld w;
    ReravidChampionData& a = w.Champion("Champion_A", 0);
    w.Mission({.reference = "C01_M01"});
    EXPECT_EQ(w.campaign.GetChampion("Champion_A"), &a);
    EXPECT_EQ(w.campaign.GetMission("C01_M01"), w.missions[0].get());
    // Three rounds with two unknown names make six failed lookups, yet two errors are expected,
    // one per name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.campaign.GetChampion("Champion_Removed"), nullptr);
        EXPECT_EQ(w.campaign.GetMission("C09_M09"), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Champion_Removed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "C09_M09"));
}

TEST(CampaignDataChampions, InjectedMissionsJoinTheRunTimeListOnly) {
    CampaignTestWorld w;
    w.Mission({.reference = "Authored"});
    CampaignMissionData injected;
    injected.Configure({.reference = "Injected"});
    w.campaign.InjectMissionData(&injected);
    const std::vector<CampaignMissionDataBase*> all = w.campaign.GetAllMissionData();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], &injected);
    EXPECT_EQ(w.Select(0).size(), 2u) << "the selection reads the run-time list";
}

TEST(ReravidChampionDataTest, SpeechKeysFollowTheStemAndTauntsAreDrawnFromThem) {
    ReravidChampionData champion;
    // Before SetSpeech there is no taunt to draw, and the answer is an empty string rather than a
    // failure.
    EXPECT_EQ(champion.GetRandomTauntSpeech(), "");
    champion.SetSpeech("vhorask", 1);
    EXPECT_EQ(champion.GetAppearSpeechInitial(), "champion_vhorask01_greeting");
    EXPECT_EQ(champion.GetAppearSpeechSubsequent(), "champion_vhorask01_subsequent");
    EXPECT_EQ(champion.GetDeathSpeech(), "champion_vhorask01_defeat");
    EXPECT_EQ(champion.GetRetreatSpeech(), "champion_vhorask01_runaway");
    ASSERT_EQ(champion.GetTauntSpeeches().size(), 5u);
    EXPECT_EQ(champion.GetTauntSpeeches()[0], "champion_vhorask01_taunt_01");
    EXPECT_EQ(champion.GetTauntSpeeches()[4], "champion_vhorask01_taunt_05");
    std::set<std::string> drawn;
    // Reseeding with fixed values makes the draws repeatable. Comparing whole sets demands that
    // each of the five taunts turns up within 60 draws and that nothing else does.
    for (int32_t seed = 0; seed < 60; ++seed) {
        engine::SharedRandom::InitState(seed);
        drawn.insert(champion.GetRandomTauntSpeech());
    }
    EXPECT_EQ(drawn, std::set<std::string>(champion.GetTauntSpeeches().begin(), champion.GetTauntSpeeches().end()));
}

}  // namespace

namespace {

TEST(MissionCompletedSetActiveTest, TheObjectShowsOnceTheMissionIsCompleteOrOutsideTheMainCampaign) {
    struct Case {
        bool completed;
        const char* mode;
        bool shown;
    };
    for (const Case& c : {Case{false, "GameMode_MainCampaign", false}, Case{true, "GameMode_MainCampaign", true},
                          Case{false, "GameMode_DLC1", true}}) {
        campaign_test::CampaignTestWorld w(c.mode);
        // The marker is handed just a mission reference and an object, not a save, so the save has
        // to be installed in the world for it to find.
        SaveData& save = w.InstallCampaignSave();
        if (c.completed) save.AddMissionCompleted("C01_M01");
        engine::Runtime& runtime = w.world.runtime;

        engine::GameObject* trophy = runtime.CreateGameObject("Trophy");
        runtime.BeginCreationBatch();
        auto* marker = runtime.CreateGameObject("Marker")->AddComponent<MissionCompletedSetActive>();
        // The fields are filled before the batch ends and the trophy is checked right after it, so
        // the marker must have acted by then.
        marker->m_missionReference = "C01_M01";
        marker->m_toActivate = trophy;
        runtime.EndCreationBatch();
        EXPECT_EQ(trophy->IsActiveInHierarchy(), c.shown) << c.completed << " " << c.mode;
    }
}

}  // namespace
