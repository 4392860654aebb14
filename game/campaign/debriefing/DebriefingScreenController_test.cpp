#include "game/campaign/debriefing/DebriefingScreenController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/campaign/testing/CampaignTestWorld.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using Cheat = SaveData::CheatMode;
using State = DebriefingScreenController::DebriefingState;

// A lost ship with one dead crew member and one adrift in a pod.
struct LostMission {
    LostMission() {
        state.m_deadCrew.push_back(&dead);
        state.m_missingCrew[&adrift] = 0.4f;
        state.m_missingCrewBase[&adrift] = 0.7f;
        state.m_shipDestroyed = true;
        state.m_missionComplete = false;
    }
    CrewMemberData dead, adrift, home;
    State state;
};

TEST(DebriefingState, TheCheatModeSparesCrewOrShipWhileTheCheatsOrNotQueriesStillReportTheLoss) {
    struct Case {
        Cheat mode;
        bool crewSpared, shipSpared;
    };
    for (const Case& c : {Case{Cheat::None, false, false}, Case{Cheat::ShipAndCrew, true, true},
                          Case{Cheat::ShipOnly, false, true}, Case{Cheat::CrewOnly, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        LostMission m;
        m.state.ApplyCheatMode(c.mode);
        const State& s = m.state;
        EXPECT_EQ(s.IsCrewMemberDead(&m.dead), !c.crewSpared);
        EXPECT_EQ(s.IsCrewMemberMissing(&m.adrift), !c.crewSpared);
        EXPECT_FLOAT_EQ(s.GetSurvivalChance(&m.adrift), c.crewSpared ? 0.0f : 0.4f);
        EXPECT_FLOAT_EQ(s.GetSurvivalChanceBase(&m.adrift), 0.7f) << "the base chance is never changed";
        EXPECT_EQ(s.m_shipDestroyed, !c.shipSpared);
        EXPECT_FALSE(s.IsCrewMemberDead(&m.home));
        EXPECT_TRUE(s.IsShipDestroyedCheatsOrNot());
        EXPECT_EQ(s.GetCrewDeadOrMissingCheatsOrNot(), 2);
        EXPECT_EQ(s.m_preCheatDeadOrMissingCrew, (std::vector<CrewMemberData*>{&m.dead, &m.adrift}));
    }
}

TEST(DebriefingState, TheScreenCorrectsTheRecordByTheCampaignsCheatMode) {
    campaign_test::CampaignTestWorld w;
    engine::Runtime& runtime = w.world.runtime;
    auto* screen = runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
    LostMission m;
    screen->SetDebriefingState(m.state);  // no campaign save in this world: nothing is spared
    ASSERT_NE(screen->GetDebriefingState(), nullptr);
    EXPECT_TRUE(screen->GetDebriefingState()->m_shipDestroyed);
    EXPECT_EQ(screen->GetDebriefingState()->m_deadCrew.size(), 1u);

    w.InstallCampaignSave().SetCheatMode(Cheat::ShipAndCrew);
    screen->SetDebriefingState(m.state);
    const State& s = *screen->GetDebriefingState();
    EXPECT_FALSE(s.m_shipDestroyed) << "debriefed as a returned ship";
    EXPECT_TRUE(s.m_deadCrew.empty());
    EXPECT_TRUE(s.m_missingCrew.empty());
    EXPECT_TRUE(s.IsShipDestroyedCheatsOrNot());
    EXPECT_EQ(s.GetCrewDeadOrMissingCheatsOrNot(), 2);
}

TEST(DebriefingState, TheChampionIsResolvedByIdentifierAndAnUnknownOneIsNone) {
    engine::LogCapture log;
    campaign_test::CampaignTestWorld w;
    ReravidChampionData& vor = w.Champion("Champion_Vor", 0);
    State s;
    s.m_championIdentifier = "Champion_Vor";
    s.ResolveChampion(w.campaign);
    EXPECT_EQ(s.m_champion, &vor);
    s.m_championIdentifier = "Champion_FromAnOlderBuild";
    s.ResolveChampion(w.campaign);
    EXPECT_EQ(s.m_champion, nullptr);
}

TEST(DebriefingState, TheSavedFormHoldsTheDeadCrewAndTheTwoFlagsOnly) {
    save_test::CampaignWorld world;
    std::unique_ptr<CrewMemberData> dead = save_test::Member("Ada", "CrewRole_Captain");
    State s;
    s.m_deadCrew.push_back(dead.get());
    s.m_missionComplete = true;
    s.m_shipDestroyed = true;
    s.m_xpGained = 900;
    s.m_seed = 77;
    s.m_championIdentifier = "Champion_Vor";
    s.m_timesMissionCompleted = 3;
    ::DebriefingState entry = s.ToHistoryEntry();
    ASSERT_EQ(entry.m_deadCrew.size(), 1u);
    EXPECT_NE(entry.m_deadCrew[0].get(), dead.get()) << "a copy: the crew record itself leaves the campaign";

    const std::string text = JsonSaveWriter::Write(entry);
    const nlohmann::json json = nlohmann::json::parse(text);
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) members.push_back(key);
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::string>{"m_deadCrew", "m_missionComplete", "m_shipDestroyed"}));

    ::DebriefingState back;
    JsonSaveReader reader(text);
    reader.ReadRecord(back);
    ASSERT_EQ(back.m_deadCrew.size(), 1u);
    EXPECT_EQ(*back.m_deadCrew[0]->GetFirstNameText(), "Ada");
    EXPECT_TRUE(back.m_missionComplete);
    EXPECT_TRUE(back.m_shipDestroyed);
    EXPECT_EQ(JsonSaveWriter::Write(back), text);
}

}  // namespace
