/*
 * Tests the two parts of spawning that need no template: the order in which positions are handed
 * out, and the list of positions with its check against the number of extras.
 */
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"

namespace {

TEST(BattleStationCrewNPCSpawner, ExtrasSpreadOverThePositionsByTheFreeModuloRule) {
    // After 0, 2, 4, 6 and 8 the free ones are 1, 3, 5, 7, 9. Extra 5 takes index 0, extra 6 index
    // 2 of four, extra 7 index 1 of three: 1, 7, 5.
    EXPECT_EQ(BattleStationCrewNPCSpawner::SpawnOrder(10, 8), (std::vector<size_t>{0, 2, 4, 6, 8, 1, 7, 5}));
    EXPECT_EQ(BattleStationCrewNPCSpawner::SpawnOrder(3, 3), (std::vector<size_t>{0, 2, 1}));
    // Five extras on two positions give two entries, because the order stops when nothing is free.
    EXPECT_EQ(BattleStationCrewNPCSpawner::SpawnOrder(2, 5), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(BattleStationCrewNPCSpawner::SpawnOrder(0, 4), std::vector<size_t>{});
}

TEST(BattleStationCrewNPCSpawner, PositionsAreTheWalkNodesThenEachSpotsSlotsAndTooManyExtrasAreRefusedWithALine) {
    engine::LogCapture log;
    engine::Runtime runtime;
    auto* idle = runtime.CreateGameObject("Idle")->AddComponent<BattleStationCrewIdleNavigation>();
    idle->m_walkNodes = {{1, 0, 0}, {2, 0, 0}};
    auto* table = runtime.CreateGameObject("Table")->AddComponent<BattleStationCongregationArea>();
    engine::GameObject* seat = runtime.CreateGameObject("Seat");
    seat->GetTransform().SetPosition({5, 0, 5});
    table->m_slotPositions.emplace_back(&seat->GetTransform());
    idle->m_congregationAreas.emplace_back(table);
    auto* spawner = runtime.CreateGameObject("Extras")->AddComponent<BattleStationCrewNPCSpawner>();
    spawner->m_idleNavigation = idle;

    const auto positions = spawner->GetSpawnPositions();
    // Two walk nodes and one seat make three positions, with the seat last.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[1].m_position, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(positions[2].m_position, (engine::Vector3{5, 0, 5}));

    spawner->m_numNPCs = 3;
    spawner->Spawn();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot Spawn all NPC's - add more walk nodes/cong areas"));
    spawner->m_numNPCs = 2;
    // Without clearing, the line from the first Spawn would still be found. The second Spawn logs
    // an error about the absent template, so the test looks for this one line and not for silence.
    log.Clear();
    spawner->Spawn();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Cannot Spawn all NPC's - add more walk nodes/cong areas"));
}

}  // namespace
