/*
 * Runs the mission manager in a small runtime and checks what it answers about difficulty, the
 * champion draw and reachable areas. The fixture puts a fake difficulty object into a game mode,
 * makes that mode current, and then adds the manager with its two service components. Tests read
 * values back from the manager directly or through the ship interior and on-board combat services,
 * so the forwarding between them is covered too.
 */
#include "game/missions/manager/MissionManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/testing/TestFields.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/manager/MissionDifficultyServices.h"
#include "game/ship/systems/ShipInteriorServices.h"

namespace {

// The multipliers differ from one another, so an answer wired to the wrong getter shows up as a
// wrong number.
class FakeDifficulty : public GameDifficultySettingsBase {
public:
    float GetOverallDamageMultiplier() const override { return 0.8f; }
    float GetOverallEnemyHealthMultiplier() const override { return 1.25f; }
    float GetOverallEnemyHealthMultiplierDocker() const override { return 1.5f; }
    float GetBoarderDamageMultiplier() const override { return 0.5f; }
    int32_t GetCurrentDifficultySettingIndex(int32_t) const override { return tier; }
    // Depends on the index passed in: tier 2 gives 1.0 + 0.1 * 2 = 1.2, while tier 0 would give
    // 1.0.
    float GetDifficultySettingEnemyHealthMultiplier(int32_t index) const override { return 1.0f + 0.1f * index; }
    int32_t tier = 2;
};

class MissionFacts : public testing::Test {
protected:
    MissionFacts() {
        engine::Scene* system = runtime.CreateScene("InitialLoad");
        state = runtime.CreateGameObject("SystemPrefab", system)->AddComponent<CurrentGameState>();
        // The name registered here is what the string "difficulty" in the next line refers to.
        fields.Name("difficulty", &difficulty);
        // EXPECT rather than ASSERT, because googletest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_EQ(fields.Apply(mode, {{"m_difficultySettings", "difficulty"}}), "");
        mode.SetName("GameMode_MainCampaign");
        state->AddGameMode(&mode);
        // The mode is selected by name, so it has been named and added before this call.
        state->SetGameMode("GameMode_MainCampaign");
        runtime.CreateScene("InGameMission");
        engine::GameObject* object = runtime.CreateGameObject("MissionManager");
        manager = object->AddComponent<MissionManager>();
        object->AddComponent<MissionDifficultyShipInteriorServices>();
        object->AddComponent<MissionDifficultyOnBoardCombatServices>();
    }

    engine::Runtime runtime;
    TestFields fields;
    FakeDifficulty difficulty;
    GameMode mode;
    CurrentGameState* state = nullptr;
    MissionManager* manager = nullptr;
};

TEST_F(MissionFacts, TheTierIsLookedUpOnceAndTheShipAndCrewHearTheMultipliers) {
    // Read once before the fake changes, so the tier of 2 has been looked up by the time the
    // campaign moves to 0.
    EXPECT_EQ(manager->GetCurrentDifficultySetting(), 2);
    difficulty.tier = 0;  // the campaign moved on mid-mission: this mission keeps its tier
    EXPECT_EQ(manager->GetCurrentDifficultySetting(), 2);
    // 1.2 belongs to tier 2; a lookup with the new tier 0 would give 1.0.
    EXPECT_FLOAT_EQ(ShipInteriorServices::Get().GetDifficultyEnemyHealthMultiplier(), 1.2f);
    EXPECT_FLOAT_EQ(ShipInteriorServices::Get().GetEnemyHealthMultiplier(false), 1.25f);
    EXPECT_FLOAT_EQ(ShipInteriorServices::Get().GetEnemyHealthMultiplier(true), 1.5f);
    EXPECT_FLOAT_EQ(OnBoardCombatServices::Get().GetBoarderDamageMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(manager->GetEnemyDamageMultiplier(), 0.8f);
}

TEST_F(MissionFacts, TheChampionDrawIsOneValueAllMissionLongAndItsFlagsOnlyRise) {
    const float chance = manager->GetChampionSpawnChance();
    EXPECT_GE(chance, 0.0f);
    EXPECT_LE(chance, 1.0f);
    // Exact float comparison is intended: a kept value is identical on each read, whereas a new
    // draw would hardly match five times.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->GetChampionSpawnChance(), chance);
    EXPECT_FALSE(manager->HasChampionSpawned());
    manager->SetChampionHasSpawned();
    manager->SetChampionHasBeenAnnounced();
    EXPECT_TRUE(manager->HasChampionSpawned());
    EXPECT_TRUE(manager->HasChampionBeenAnnounced());
}

TEST_F(MissionFacts, OnlyTheMissionsOwnAreasAreReachable) {
    AreaData own, alwaysLoaded;
    own.SetName("Own");
    alwaysLoaded.SetName("AlwaysLoaded");
    MissionData mission;
    mission.SetValidAreas({{&own}});
    // Starts true so that the last check proves a call really wrote false to it.
    bool closer = true;
    EXPECT_FALSE(manager->IsAreaReachable(&own, closer)) << "no mission yet";
    manager->SetMissionFacts(nullptr, &mission, 12);
    EXPECT_EQ(manager->GetCurrentSeed(), 12);
    EXPECT_TRUE(manager->IsAreaReachableForward(&own));
    // This area is not in the mission's valid areas, and its name earns it no exception.
    EXPECT_FALSE(manager->IsAreaReachable(&alwaysLoaded, closer));
    EXPECT_FALSE(closer);
}

}  // namespace
