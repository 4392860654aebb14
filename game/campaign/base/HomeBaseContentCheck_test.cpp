/*
 * Builds a small base by hand, with some lists one or two entries short and others just long
 * enough, and checks that CheckScene names exactly the short ones. No content is loaded: the crew
 * size is passed in as a number, which lets the same scene be judged for two sizes.
 */
#include "game/campaign/base/HomeBaseContentCheck.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"

namespace {

// The counts are chosen around a crew of 5, so that each kind of component gives one problem.
TEST(HomeBaseContentCheck, AHubTooSmallForTheLargestCrewOrTheSittingExtrasIsRefused) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("InGameBase");
    // CreateGameObject is not told a scene, so this one is made active before the objects that the
    // check must find are created.
    runtime.SetActiveScene(scene);
    auto* crew = runtime.CreateGameObject("Members")->AddComponent<BattleStationCrewSpawner>();
    auto node = [&] { return engine::Handle<engine::Transform>(&runtime.CreateGameObject("Node")->GetTransform()); };
    for (int i = 0; i < 4; ++i) crew->m_startingNodes.push_back(node());
    auto* lineUp = runtime.CreateGameObject("LineUp")->AddComponent<BattleStationCrewMovementArea>();
    // Five walk positions are just enough for the crew of 5, so only the three starting positions
    // may be reported for this object.
    for (int i = 0; i < 5; ++i) lineUp->m_walkPositions.push_back(node());
    for (int i = 0; i < 3; ++i) lineUp->m_startingPositions.push_back(node());
    auto* idle = runtime.CreateGameObject("Idle")->AddComponent<BattleStationCrewIdleNavigation>();
    auto* sofa = runtime.CreateGameObject("Sofa")->AddComponent<BattleStationCongregationArea>();
    sofa->m_animationStyle = BattleStationCongregationArea::SlotPositionAnimationStyle::Seated;
    // Two seats against the three sitting extras set below leave one extra without a place.
    sofa->m_slotPositions = {node(), node()};
    idle->m_congregationAreas.emplace_back(sofa);
    auto* extras = runtime.CreateGameObject("Extras")->AddComponent<BattleStationCrewNPCSpawner>();
    extras->m_idleNavigation = idle;
    extras->m_numSittingOnly = 3;
    // The debriefing walks each member home from a position of its own.
    auto* debrief = runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
    // The start list is long enough and the end list is one short, which shows that the two are
    // checked apart.
    for (int i = 0; i < 5; ++i) debrief->m_returningCrewPositionsStart.emplace_back(runtime.CreateGameObject("P"));
    for (int i = 0; i < 4; ++i) debrief->m_returningCrewPositionsEnd.emplace_back(runtime.CreateGameObject("P"));

    const auto problems = HomeBaseContentCheck::CheckScene(*scene, 5);
    // The indexes below rely on the order of the checks: spawners, movement areas, debriefing,
    // extras. The full list is printed if the count differs.
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("Members: m_startingNodes holds 4 starting nodes, fewer than the largest crew (5)"),
              std::string::npos);
    EXPECT_NE(problems[1].find("LineUp: m_startingPositions holds 3"), std::string::npos);
    EXPECT_NE(problems[2].find("Debrief: m_returningCrewPositionsEnd holds 4 returning-crew positions"),
              std::string::npos);
    EXPECT_NE(problems[3].find("3 extras only sit but the gathering spots have 2 seats"), std::string::npos);
    // For a crew of 3 every position list is long enough. The seat problem remains, because it
    // does not depend on the crew size.
    EXPECT_TRUE(HomeBaseContentCheck::CheckScene(*scene, 3).size() == 1u);
}

}  // namespace
