/*
 * Checks that GoToDebrief logs a mission's record and passes it to the debriefing controller once
 * that is wired.
 */
#include "game/campaign/base/BattleStationGameFlow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace {

TEST(BattleStationGameFlow, GoToDebriefLogsTheRecordAndHandsItToTheScreen) {
    // Declared before the runtime, so it is destroyed after it and captures throughout.
    engine::LogCapture log;
    engine::Runtime runtime;
    auto* flow = runtime.CreateGameObject("Flow")->AddComponent<BattleStationGameFlow>();
    auto* screen = runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();

    // The state keeps pointers to these two, so they must outlive its use.
    CrewMemberData lost, drifting;
    DebriefingScreenController::DebriefingState state;
    state.m_seed = 1234;
    state.m_missionComplete = true;
    state.m_xpGained = 350;
    state.m_optionalCompletions = {{"objective_scan", 50, 100, false}, {"objective_salvage", 0, 250, false}};
    state.m_deadCrew.push_back(&lost);
    state.m_missingCrew[&drifting] = 0.6f;
    state.m_championIdentifier = "Champion_Vor";
    state.m_championWasDefeated = true;

    flow->GoToDebrief(state);  // no screen wired yet: logged, nothing else
    EXPECT_EQ(screen->GetDebriefingState(), nullptr);
    // The first call found this handle unset and so left the controller without a record.
    flow->m_debriefingScreen = screen;
    flow->GoToDebrief(state);

    ASSERT_NE(screen->GetDebriefingState(), nullptr);
    EXPECT_EQ(screen->GetDebriefingState()->m_xpGained, 350);
    EXPECT_EQ(screen->GetDebriefingState()->m_missingCrew.at(&drifting), 0.6f);
    // No mission is set, hence "(none)". The lists are logged as counts: two optional entries, one
    // dead and one missing.
    const std::string line =
        "GoToDebrief: mission (none), seed 1234, complete, xp 350, optional 2, dead 1, missing 1, "
        "champion Champion_Vor defeated";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << ::testing::PrintToString(log.Messages());
}

}  // namespace
