/*
 * Tests the fighter spawners, their presets and the wave sequence against a small world built from
 * test data. Each test makes its own runtime with a target manager and an area manager, performs
 * actions or steps the sequence, and then counts registered enemies. Those counts work because the
 * test fighters join the registry when enabled and leave it when disabled. The random generator is
 * seeded for each world, so the draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/missions/spawners/FighterSpawnerInstant.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/missions/spawners/FighterWaveSpawner.h"

// The test fighter's record joins the registry while it is shown, as a ship's does.
class WaveTestFighter : public engine::Component {
public:
    void OnEnable() override {
        if (auto* manager = TargetManager::Instance()) manager->RegisterTarget(GetComponent<TargetIdentifier>());
    }
    void OnDisable() override {
        // The null check lets a fighter be disabled when there is no manager left to tell.
        if (auto* manager = TargetManager::InstanceDontFetch()) manager->RemoveTarget(GetComponent<TargetIdentifier>());
    }
};
VX_REGISTER_COMPONENT(WaveTestFighter);

namespace {

// Holds all that a test needs; the spawners find the two managers through their Instance calls, so
// both are created before any spawner.
class WaveWorld {
public:
    static constexpr double kFrame = 0.1;

    WaveWorld() {
        engine::SharedRandom::InitState(7);
        runtime.SetContent(&content);
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        areas = runtime.CreateGameObject("Areas")->AddComponent<AreaManager>();
    }
    FighterSpawnerPreset* Preset(const std::string& name) {
        return content.Load<FighterSpawnerPreset>("presets/" + name + ".json");
    }
    // Without wave counts each action spawns a single wave. The counts are set after the presets,
    // before the test performs any action.
    FighterSpawner* Spawner(std::vector<std::string> presets, std::vector<int32_t> waves = {}) {
        auto* spawner = runtime.CreateGameObject("Spawner")->AddComponent<FighterSpawner>();
        for (const auto& p : presets) spawner->m_orderedPresets.push_back(Preset(p));
        spawner->m_wavesToSpawn = std::move(waves);
        return spawner;
    }
    int Enemies() const {
        return static_cast<int>(targets->GetTargetList(TargetManager::TargetType::EnemyTeam).size());
    }
    void DestroyEnemies(int count) {
        // Works on a copy, because destroying a fighter disables it and so takes it out of the
        // registry during the loop. Asking for more than exist destroys them all.
        std::vector<TargetIdentifier*> list = targets->GetTargetList(TargetManager::TargetType::EnemyTeam);
        for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
            runtime.DestroyImmediate(&list[static_cast<size_t>(i)]->GetGameObject());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }

    // Declared before the runtime, which is given a pointer to it, so it is destroyed after the
    // runtime.
    engine::ContentLibrary content{std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/Waves"};
    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    AreaManager* areas = nullptr;
};

// One share of a wave and the number of ships it should give; the same cases run against both
// kinds of spawner.
struct AmountCase {
    const char* preset;
    float amount;
    int spawned;
};

class InstantAmount : public testing::TestWithParam<AmountCase> {};

TEST_P(InstantAmount, SpawnsTheLeadingShareOfTheWaveAtLeastOne) {
    WaveWorld world;
    auto* instant = world.runtime.CreateGameObject("Instant")->AddComponent<FighterSpawnerInstant>();
    instant->m_preset = world.Preset(GetParam().preset);
    instant->PerformAction(GetParam().amount);
    // The frames let the spawn routine get past its wait of one frame.
    world.Frames(2);
    EXPECT_EQ(world.Enemies(), GetParam().spawned);
    EXPECT_EQ(world.areas->GetNumSpawnsSinceAreaStart(), 1);
}

// Four at 0.5 stops at exactly 2/4, Three at 0.5 must go on to 2/3, and Four at 0.01 is already
// past its share with the first ship.
INSTANTIATE_TEST_SUITE_P(Waves, InstantAmount,
                         testing::Values(AmountCase{"Four", 0.5f, 2}, AmountCase{"Five", 0.4f, 2},
                                         AmountCase{"Five", 1.0f, 5}, AmountCase{"Three", 0.5f, 2},
                                         AmountCase{"Four", 0.01f, 1}));

TEST_P(InstantAmount, TheSpawnerInSpaceCutsEachWaveTheSameWay) {
    WaveWorld world;
    FighterSpawner* spawner = world.Spawner({GetParam().preset});
    // No frames are stepped, since this spawner creates its ships within the call.
    spawner->PerformAction(GetParam().amount);
    EXPECT_EQ(world.Enemies(), GetParam().spawned);
    EXPECT_EQ(static_cast<int>(spawner->GetLastActionSpawnedFighters().size()), GetParam().spawned);
}

TEST(FighterSpawnerPreset, AWaveIsHeldBackByEachOfItsBlocks) {
    FighterSpawnerPreset::FighterSpawnerWave wave;
    EXPECT_TRUE(wave.IsValid(1, 1, 9, 9, 9)) << "no block set";
    wave.m_blockIfDroneCarrierExists = true;
    EXPECT_FALSE(wave.IsValid(1, 0, 0, 0, 0));
    EXPECT_TRUE(wave.IsValid(0, 0, 0, 0, 0));
    // Assigning a fresh wave clears the block just tested, so that each block is judged alone.
    wave = {};
    wave.m_blockIfHackerCount = true;
    wave.m_blockIfHackerCountOver = 2;
    EXPECT_TRUE(wave.IsValid(0, 0, 2, 0, 0)) << "more than the count blocks, not as many";
    EXPECT_FALSE(wave.IsValid(0, 0, 3, 0, 0));
    wave = {};
    wave.m_blockIfDockerCount = true;
    // The limit is left at its default of 0, so a single docker blocks.
    EXPECT_FALSE(wave.IsValid(0, 0, 0, 1, 0));
    wave = {};
    wave.m_blockIfBoarderCount = true;
    wave.m_blockIfBoarderCountOver = 1;
    EXPECT_FALSE(wave.IsValid(0, 0, 0, 0, 2));
    // Goes through the stored flag: the default weight of 1 must read as 0 once the wave is
    // blocked.
    wave.SetValidity(0, 0, 0, 0, 2);
    EXPECT_EQ(wave.GetRandomWeighting(), 0.0f);
}

TEST(FighterSpawnerPreset, WithEveryWaveBlockedTheFirstIsTaken) {
    WaveWorld world;
    auto* mothership = world.runtime.CreateGameObject("Mothership")->AddComponent<TargetIdentifier>();
    mothership->m_shipRegisterType = TargetIdentifier::CountableShipTypeRegister::Mothership;
    // Registered by hand, as this object has no WaveTestFighter to do it.
    world.targets->RegisterTarget(mothership);
    FighterSpawnerPreset* preset = world.Preset("AllBlocked");
    for (int i = 0; i < 20; ++i) {
        const auto* wave = preset->GetRandomWave();
        ASSERT_NE(wave, nullptr);
        // The number of fighters tells the waves apart: the first has one, the second two.
        EXPECT_EQ(wave->m_fightersToSpawn.size(), 1u);
    }
    // Nothing else has to be reset, because the next draw counts the motherships again and finds
    // none.
    world.targets->RemoveTarget(mothership);
    bool sawSecond = false;
    for (int i = 0; i < 20; ++i) sawSecond |= preset->GetRandomWave()->m_fightersToSpawn.size() == 2u;
    EXPECT_TRUE(sawSecond) << "unblocked, the heavier wave comes up";
}

// Covers three ways to spawn nothing: a preset without waves, a wave without fighters and a
// spawner without presets. Both presets are checked into one list, which shows that the check
// appends and does not clear.
TEST(FighterSpawnerPreset, EmptyPresetsAndWavesAreContentErrorsAndSpawnNothing) {
    WaveWorld world;
    std::vector<std::string> problems;
    world.Preset("Empty")->CheckContent(problems);
    world.Preset("EmptyWave")->CheckContent(problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"m_waveSelections: no wave",
                                                  "m_waveSelections[0].m_fightersToSpawn: no fighter"}));
    FighterSpawner* spawner = world.Spawner({"Empty", "EmptyWave"});
    spawner->PerformAction();
    // The second action moves on to the wave without fighters, so each preset is tried once.
    spawner->PerformAction();
    EXPECT_EQ(world.Enemies(), 0);
    FighterSpawner* none = world.Spawner({});
    problems.clear();
    none->CheckContent(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"m_orderedPresets: no preset"});
    none->PerformAction();
    EXPECT_EQ(world.Enemies(), 0);
}

TEST(FighterSpawner, AWaveCountOfZeroSpawnsNothingButStillAdvancesAndCounts) {
    WaveWorld world;
    FighterSpawner* spawner = world.Spawner({"One", "Two"}, {0, 2});
    // Index 0 takes count 0, so no wave is made, but the index still goes to 1, where count 2 and
    // a preset of two ships give four.
    spawner->PerformAction();
    EXPECT_EQ(world.Enemies(), 0);
    EXPECT_EQ(spawner->GetSpawnIndex(), 1);
    EXPECT_EQ(world.areas->GetNumSpawnsSinceAreaStart(), 1);
    spawner->PerformAction();
    EXPECT_EQ(world.Enemies(), 4) << "two waves of the second preset";
    EXPECT_EQ(world.areas->GetNumSpawnsSinceAreaStart(), 2);
}

// The presets One, Two and Three give one, two and three ships, so the sizes show which preset
// each action used.
struct WalkCase {
    const char* name;
    bool repeat;
    int32_t repeatFrom;
    std::vector<int> sizes;  // ships of each of six actions
};

class PresetWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(PresetWalk, ActionsWalkThePresetsThenStayOrRepeat) {
    WaveWorld world;
    FighterSpawner* spawner = world.Spawner({"One", "Two", "Three"});
    spawner->m_repeat = GetParam().repeat;
    spawner->m_repeatFromIndex = GetParam().repeatFrom;
    std::vector<int> sizes;
    for (int i = 0; i < 6; ++i) {
        spawner->PerformAction();
        sizes.push_back(static_cast<int>(spawner->GetLastActionSpawnedFighters().size()));
    }
    EXPECT_EQ(sizes, GetParam().sizes);
}

// A start of 4 with three presets wraps to 1, so the last case must give the same sizes as the one
// before it. The lambda turns the name field into the test's name.
INSTANTIATE_TEST_SUITE_P(Waves, PresetWalk,
                         testing::Values(WalkCase{"NoRepeat", false, 0, {1, 2, 3, 3, 3, 3}},
                                         WalkCase{"RepeatFromOne", true, 1, {1, 2, 3, 2, 3, 2}},
                                         WalkCase{"RepeatFromBeyond", true, 4, {1, 2, 3, 2, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The test creates no player ship and measures distances from the origin. It registers no spawn
// marker either, so the wave takes the row layout.
TEST(FighterSpawner, AWaveStandsInOneWingInARowAroundTheShipFacingIt) {
    WaveWorld world;
    FighterSpawner* spawner = world.Spawner({"Four"});
    spawner->m_distance = 1000.0f;
    spawner->PerformAction();
    const auto& spawned = spawner->GetLastActionSpawnedFighters();
    ASSERT_EQ(spawned.size(), 4u);
    const FighterWing* wing = spawned[0].Get()->GetComponent<FighterWingMember>()->GetAssignedWing();
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->GetNumInWing(), 4);
    const engine::Vector3 first = spawned[0].Get()->GetTransform().GetPosition();
    for (size_t j = 0; j < spawned.size(); ++j) {
        const engine::Transform& t = spawned[j].Get()->GetTransform();
        // The row is 50 long and split by four ships, which puts them 12.5 apart.
        EXPECT_NEAR(t.GetPosition().x - first.x, 12.5f * static_cast<float>(j), 0.01f);
        EXPECT_EQ(t.GetPosition().y, first.y);
        // The first ship stands 25 short of the wave's middle along x, so adding 25 gives the
        // middle, whose level distance must be 1000 times 0.8 to 1.2. The height limit is 1000
        // times the default verticality of 0.5.
        const engine::Vector3 flat{first.x + 25.0f, 0.0f, first.z};
        EXPECT_GE(flat.Magnitude(), 800.0f);
        EXPECT_LE(flat.Magnitude(), 1200.0f);
        EXPECT_LE(std::abs(first.y), 500.0f);
        // Facing back toward the ship, give or take the few degrees of jitter.
        EXPECT_LT(engine::Vector3::Dot(t.GetForward(), (engine::Vector3{} - t.GetPosition()).Normalized()), 1.01f);
        // 0.95 is the cosine of about 18 degrees, which leaves room for a jitter of up to 5
        // degrees on each axis and for a ship standing up to 25 to the side of the middle.
        EXPECT_GT(engine::Vector3::Dot(t.GetForward(), (engine::Vector3{} - t.GetPosition()).Normalized()), 0.95f);
    }
}

// The wave spawner: its waits and its place among the running spawners.
class WaveSequence : public testing::Test {
protected:
    using State = FighterWaveSequence::WaveWaitState;

    // Builds a sequence in which each wave has a spawner of its own with one preset. The waves are
    // added after the component but before the creation batch ends, so the list is complete when
    // the batch closes.
    FighterWaveSpawner* Make(std::vector<std::pair<State, std::string>> waves, bool active = true) {
        world.runtime.BeginCreationBatch();
        engine::GameObject* object = world.runtime.CreateGameObject("Waves");
        object->SetActive(active);
        sequence = object->AddComponent<FighterWaveSpawner>();
        for (auto& [state, preset] : waves) {
            FighterWaveSequence::FighterWave wave;
            wave.m_waitState = state;
            wave.m_fighterSpawnActions.emplace_back(world.Spawner({preset}));
            sequence->m_wavesToSpawn.push_back(wave);
        }
        world.runtime.EndCreationBatch();
        return sequence;
    }
    // Steps only the sequence, by 0.1 seconds a time, and not the runtime, so the tests control
    // its timer exactly.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) sequence->Step(0.1f);
    }

    WaveWorld world;
    FighterWaveSpawner* sequence = nullptr;
};

// Half of five is taken as 2, so three ships left must hold the next wave back and two must let it
// go. The final count of three is those two plus the new ship.
TEST_F(WaveSequence, HalfThePreviousWaveGoneIsTheIntegerHalf) {
    Make({{State::TimerOnly, "Five"}, {State::WaitForHalfPreviousWaveGone, "One"}});
    sequence->m_wavesToSpawn[0].m_maxWaitTime = 0.0f;
    Step();
    ASSERT_EQ(world.Enemies(), 5) << "a zero timer goes on the first frame its timer is above 0";
    EXPECT_EQ(sequence->GetLastSpawnedWaveCount(), 5);
    world.DestroyEnemies(2);
    Step(3);
    EXPECT_EQ(sequence->GetCurrentWave(), 1) << "3 of 5 left: still waiting";
    world.DestroyEnemies(1);
    Step();
    EXPECT_EQ(sequence->GetCurrentWave(), 2) << "2 of 5 left goes";
    EXPECT_EQ(world.Enemies(), 3);
}

TEST_F(WaveSequence, XOrFewerIsStrictlyFewer) {
    Make({{State::TimerOnly, "Three"},
          {State::WaitForXFightersOrFewerTotal, "One"},
          {State::WaitForXFightersOrFewerPreviousWave, "One"}});
    sequence->m_wavesToSpawn[1].m_xOrFewerCount = 3;
    // The third wave looks only at the ships of the wave before it, and with a count of 1 it can
    // go only when none of them is left.
    sequence->m_wavesToSpawn[2].m_xOrFewerCount = 1;
    Step();
    ASSERT_EQ(world.Enemies(), 3);
    Step(5);
    EXPECT_EQ(sequence->GetCurrentWave(), 1) << "exactly 3 active keeps waiting";
    // Two are left, which is fewer than 3; the new ship then brings the total back to three.
    world.DestroyEnemies(1);
    Step();
    EXPECT_EQ(sequence->GetCurrentWave(), 2);
    Step(3);
    EXPECT_EQ(sequence->GetCurrentWave(), 2) << "the one ship of the last wave is not fewer than 1";
    world.DestroyEnemies(world.Enemies());
    Step();
    EXPECT_EQ(sequence->GetCurrentWave(), 3);
}

TEST_F(WaveSequence, ATimedWaveReportsTheTimeLeftDownToZeroAsItSpawns) {
    Make({{State::TimerOnly, "One"}});
    sequence->m_wavesToSpawn[0].m_maxWaitTime = 45.0f;
    std::vector<float> reported;
    // The limit of 1000 steps ends the loop if the wave never spawns.
    while (sequence->GetCurrentWave() == 0 && reported.size() < 1000) {
        // Reset before each step, so the value read afterwards belongs to that step alone.
        world.targets->ResetIncomingTime();
        Step();
        reported.push_back(world.targets->GetIncomingTime());
    }
    // 45 seconds in steps of 0.1 take at least 450 steps; rounding decides the exact one, so only
    // a lower bound is checked.
    ASSERT_GE(reported.size(), 450u);
    EXPECT_NEAR(reported[0], 44.9f, 0.001f);
    EXPECT_NEAR(reported[1], 44.8f, 0.001f);
    EXPECT_NEAR(reported[reported.size() - 2], 0.0f, 0.05f);
    EXPECT_EQ(reported.back(), 0.0f);
    EXPECT_EQ(world.Enemies(), 1);
}

TEST_F(WaveSequence, AConditionalWaveWithATimerGoesWhenTheTimerRunsOut) {
    Make({{State::TimerOnly, "One"},
          {State::WaitForNoFightersPresent, "One"},
          {State::WaitForNoFightersPresent, "One"}});
    sequence->m_wavesToSpawn[1].m_useTimer = true;
    sequence->m_wavesToSpawn[1].m_maxWaitTime = 1.0f;
    Step();
    // Nine steps bring the wait to about 0.9 of 1.0 seconds, and two more to about 1.1. The first
    // ship is still there, so only the timer can have released the wave.
    Step(9);
    EXPECT_EQ(sequence->GetCurrentWave(), 1) << "not yet above the wait";
    Step(2);
    EXPECT_EQ(sequence->GetCurrentWave(), 2);
    Step(50);
    EXPECT_EQ(sequence->GetCurrentWave(), 2) << "without a timer it waits for the condition alone";
}

TEST_F(WaveSequence, CountsAsARunningSpawnerWhileWavesRemainAndResumesWhereItStopped) {
    Make({{State::TimerOnly, "One"}, {State::TimerOnly, "One"}});
    sequence->m_wavesToSpawn[1].m_maxWaitTime = 5.0f;
    EXPECT_TRUE(world.targets->GetActiveSpawnersRunning());
    Step();
    // Ten steps put one second on the second wave's timer before the object is switched off.
    Step(10);
    sequence->GetGameObject().SetActive(false);
    EXPECT_FALSE(world.targets->GetActiveSpawnersRunning());
    sequence->GetGameObject().SetActive(true);
    EXPECT_TRUE(world.targets->GetActiveSpawnersRunning());
    EXPECT_EQ(sequence->GetCurrentWave(), 1);
    EXPECT_NEAR(sequence->GetCurrentTimer(), 1.0f, 0.001f) << "the wait resumes";
    // 41 steps add 4.1 seconds to the one already waited, just past the limit of 5.
    Step(41);
    EXPECT_EQ(sequence->GetCurrentWave(), 2);
    EXPECT_FALSE(world.targets->GetActiveSpawnersRunning()) << "after its last wave";
    sequence->GetGameObject().SetActive(false);
    sequence->GetGameObject().SetActive(true);
    EXPECT_FALSE(world.targets->GetActiveSpawnersRunning()) << "removed once, not again";
}

// The counterpart to the resume test: with the reset flag set, a finished sequence starts again at
// wave 0 when re-enabled and counts as running once more.
TEST_F(WaveSequence, ResetOnAreaResetStartsOverEachArrival) {
    Make({{State::TimerOnly, "One"}});
    sequence->m_resetOnAreaReset = true;
    Step();
    ASSERT_EQ(sequence->GetCurrentWave(), 1);
    sequence->GetGameObject().SetActive(false);
    sequence->GetGameObject().SetActive(true);
    EXPECT_EQ(sequence->GetCurrentWave(), 0);
    EXPECT_TRUE(world.targets->GetActiveSpawnersRunning());
}

TEST_F(WaveSequence, WavesWithoutSpawnersAreContentErrors) {
    Make({});
    std::vector<std::string> problems;
    sequence->CheckContent(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"m_wavesToSpawn: no wave"});
    EXPECT_FALSE(world.targets->GetActiveSpawnersRunning()) << "nothing to come";
    // Stepping a sequence without waves must simply do nothing, so there is no value to check.
    Step(3);
}

}  // namespace
