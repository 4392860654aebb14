// The pod spawners and the turret, timed frame by frame. The pods stand in for the lift: each
// spawn makes bare objects, and a pod is busy for its lift time afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"
#include "game/awayteam/enemies/AwayTeamEnemyTurret.h"
#include "game/awayteam/enemies/AwayTeamMechanismActivateTurret.h"
#include "game/awayteam/enemies/AwayTeamMechanismSpawnEnemies.h"
#include "game/awayteam/enemies/AwayTeamSpawnGroupTimer.h"
#include "game/awayteam/enemies/AwayTeamSpawnGroupTimerStaticTimings.h"
#include "game/awayteam/enemies/AwayTeamSpawnWaves.h"
#include "game/awayteam/inputs/AwayTeamPowerSource.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"

using engine::Vector3;

namespace {

// Shared by the fixture and its pods. Times are those at the start of a frame, since now moves on
// only after the ticks, so a spawn in the first frame is logged at 0.
struct SpawnLog {
    float now = 0.0f;
    // (time, number) of every spawn.
    std::vector<std::pair<float, int>> spawns;
    std::vector<engine::GameObject*> made;
    int Total() const {
        int n = 0;
        for (const auto& s : spawns) n += s.second;
        return n;
    }
};

// Raises bare objects but keeps the rules the spawners depend on: a lifting pod gives nothing and
// leaves no entry, and a request is cut to the pod's seats. The log pointer must be set before the
// first spawn.
class FakePod : public AwayTeamEnemySpawnPod {
public:
    std::vector<engine::GameObject*> SpawnCustom(const engine::Template*, AwayTeamPatrolPath*, int count) override {
        std::vector<engine::GameObject*> out;
        if (m_isSpawning) return out;
        count = std::min(count, GetMaxSpawns());
        for (int i = 0; i < count; ++i) out.push_back(engine::Runtime::Current().CreateGameObject("Enemy"));
        log->spawns.emplace_back(log->now, count);
        log->made.insert(log->made.end(), out.begin(), out.end());
        StartLift();
        return out;
    }
    SpawnLog* log = nullptr;
};

// Writes down switch signals in order, so one string such as +-+ checks both their number and
// their sequence.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

class ShotCounter : public AwayTeamEnemyTurret {
public:
    std::vector<float> shots;
    float now = 0.0f;

protected:
    void FireShot() override { shots.push_back(now); }
};

class AwaySpawners : public ::testing::Test {
protected:
    AwaySpawners() { runtime.SetActiveScene(runtime.CreateScene("Level")); }

    // A seat is a start position and a walk position, so capacity adds that many of both. The pod
    // also joins the fixture's list, which RunUntil ticks whether or not a spawner uses it.
    FakePod* Pod(int capacity) {
        engine::GameObject* o = runtime.CreateGameObject("Pod");
        auto* pod = o->AddComponent<FakePod>();
        pod->log = &log;
        for (int i = 0; i < capacity; ++i) {
            pod->m_startPosition.emplace_back(&runtime.CreateGameObject("Start")->GetTransform());
            pod->m_walkPosition.emplace_back(&runtime.CreateGameObject("Walk")->GetTransform());
        }
        pods.push_back(pod);
        return pod;
    }
    template <class Spawner>
    Spawner* Make(std::vector<FakePod*> using_) {
        auto* s = runtime.CreateGameObject("Spawner")->AddComponent<Spawner>();
        for (FakePod* p : using_) s->m_pods.emplace_back(p);
        return s;
    }
    // Frames of 0.1 s up to `until`: the pods' lifts, then the spawner.
    void RunUntil(AwayTeamPodSpawner& spawner, float until) {
        // The limit is a time on the log's clock, not a length, so successive calls carry on from
        // one another. The small margin absorbs slight rounding in the summed steps: from zero,
        // 0.05 runs one frame and 0.15 two.
        while (log.now < until - 1e-4f) {
            for (FakePod* p : pods) p->Tick(0.1f);
            spawner.Tick(0.1f);
            log.now += 0.1f;
        }
    }

    engine::Runtime runtime;
    SpawnLog log;
    std::vector<FakePod*> pods;
};

// Three alive leaves a batch of two, and each 0.1 s frame then adds 0.1 / 2 = 0.05 to the timer,
// so 12.5 takes about 250 frames or 25 s. The limits of 24.85 and 25.25 close in on that moment
// from both sides.
TEST_F(AwaySpawners, AGroupTimerTopsUpToThreeAtOnceThenAddsTwoEveryTwentyFiveSecondsUpToSix) {
    auto* timer = Make<AwayTeamSpawnGroupTimer>({Pod(3), Pod(3)});
    timer->Start();
    RunUntil(*timer, 0.15f);
    ASSERT_EQ(log.spawns.size(), 1u);
    EXPECT_EQ(log.spawns[0].second, 3) << "the first batch in the first frame";
    RunUntil(*timer, 24.85f);
    EXPECT_EQ(log.Total(), 3);
    RunUntil(*timer, 25.25f);
    ASSERT_EQ(log.spawns.size(), 2u);
    EXPECT_EQ(log.spawns[1].second, 2);
    RunUntil(*timer, 100.0f);
    EXPECT_EQ(log.Total(), 5) << "five alive: a batch of two would pass six";
    // Four alive plus two is six, which is allowed again. The timer was held at zero while five
    // lived, so the whole 25 s runs from the death.
    runtime.DestroyImmediate(log.made[0]);
    const float died = log.now;
    RunUntil(*timer, died + 26.0f);
    EXPECT_EQ(log.Total(), 7);
    EXPECT_NEAR(log.spawns.back().first - died, 25.0f, 0.3f);
}

// Two seats leave one of the three over, so the timer restarts at 10 * 1 / 3 instead of zero.
TEST_F(AwaySpawners, ABatchOfThreeOverTwoOneSeatPodsSpawnsTwoAndCarriesAThird) {
    auto* timer = Make<AwayTeamSpawnGroupTimer>({Pod(1), Pod(1)});
    timer->Start();
    RunUntil(*timer, 0.05f);  // one frame
    EXPECT_EQ(log.Total(), 2);
    EXPECT_NEAR(timer->m_timer, 10.0f / 3.0f, 1e-3f);
}

TEST_F(AwaySpawners, StaticTimingsOfFiveAndTenSpawnAtFiveSecondsThenEveryTen) {
    auto* timings = Make<AwayTeamSpawnGroupTimerStaticTimings>({Pod(2), Pod(2)});
    timings->m_spawnTime = {5.0f, 10.0f};
    // High enough that the limit never holds the timer; four batches of two only reach eight.
    timings->m_maxEnemies = 100;
    RunUntil(*timings, 36.0f);
    ASSERT_EQ(log.spawns.size(), 4u);
    const float expected[] = {5.0f, 15.0f, 25.0f, 35.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(log.spawns[i].first, expected[i], 0.25f) << i;
        EXPECT_EQ(log.spawns[i].second, 2);
    }
}

// The second delay counts from the first spawn, so 4 + 8 puts it at 12 s. Running on to 60 s shows
// that nothing follows the last wave.
TEST_F(AwaySpawners, WavesOfTwoAndThreeComeAfterFourAndEightMoreSecondsThenStop) {
    auto* waves = Make<AwayTeamSpawnWaves>({Pod(3), Pod(3)});
    waves->m_enemiesPerWave = {2, 3};
    waves->m_preDelayPerWave = {4.0f, 8.0f};
    RunUntil(*waves, 60.0f);
    ASSERT_EQ(log.spawns.size(), 2u);
    EXPECT_NEAR(log.spawns[0].first, 4.0f, 0.25f);
    EXPECT_EQ(log.spawns[0].second, 2);
    EXPECT_NEAR(log.spawns[1].first, 12.0f, 0.25f);
    EXPECT_EQ(log.spawns[1].second, 3);
}

TEST_F(AwaySpawners, ASignalledWaveRaisesEachPodsShareAfterItsDelayAndIgnoresSignalsWhileRunning) {
    FakePod* slow = Pod(2);
    FakePod* quick = Pod(1);
    auto* wave = runtime.CreateGameObject("Reinforcements")->AddComponent<AwayTeamMechanismSpawnEnemies>();
    // The pod with no delay is listed second yet raises first, which shows that the delays run
    // side by side and not one after another.
    wave->m_podSpawns = {{slow, 2, 1.0f}, {quick, 1, 0.0f}};
    // The wave is driven by the runtime, so the whole runtime is stepped here instead of using
    // RunUntil, and the log's clock is moved by hand.
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.1f);
            log.now += 0.1f;
        }
    };
    wave->DoSwitchOff();
    frames(3);
    EXPECT_TRUE(log.spawns.empty()) << "switched on to spawn, an off does nothing";
    wave->DoSwitchOn();
    frames(2);
    ASSERT_EQ(log.spawns.size(), 1u) << "a delay of 0 raises its enemies at once instead of holding the wave open";
    EXPECT_EQ(log.spawns[0].second, 1);
    wave->DoSwitchOn();
    EXPECT_TRUE(wave->IsSpawning());
    frames(10);
    ASSERT_EQ(log.spawns.size(), 2u) << "the second signal started nothing more";
    EXPECT_EQ(log.spawns[1].second, 2);
    EXPECT_NEAR(log.spawns[1].first - log.spawns[0].first, 1.0f, 0.25f);
    EXPECT_FALSE(wave->IsSpawning()) << "done once every pod has had its turn";
}

TEST_F(AwaySpawners, APodStillLiftingLosesItsShareOfTheBatch) {
    FakePod* busy = Pod(2);
    FakePod* free = Pod(2);
    auto* waves = Make<AwayTeamSpawnWaves>({busy, free});
    // Puts the pod into its lift; clearing the log then drops this setup spawn so that only the
    // batch is checked.
    busy->Spawn(1);
    log.spawns.clear();
    EXPECT_FALSE(busy->CanSpawn());
    // Three less the busy pod's two seats offers one to the free pod, and one less its two seats
    // gives -1. Callers that use the remainder must allow for a negative one.
    EXPECT_EQ(waves->Spawn(3), -1) << "both pods' seats counted against the batch";
    ASSERT_EQ(log.spawns.size(), 1u);
    EXPECT_EQ(log.spawns[0].second, 1) << "the free pod raised only what the busy one left";
    for (int i = 0; i < 41; ++i) busy->Tick(0.1f);
    EXPECT_TRUE(busy->CanSpawn()) << "free again after its lift delay and 3 s";
}

class AwayTurret : public ::testing::Test {
protected:
    AwayTurret() {
        engine::GameObject* o = w.runtime.CreateGameObject("Turret", w.scene);
        finder = o->AddComponent<OnBoardTargetFinderFieldOfView>();
        finder->m_searchForTeam = OnBoardTarget::TargetTeam::PlayerTeam;
        finder->m_visibilityLayer = onboard_test::c_wallMask;
        turret = o->AddComponent<ShotCounter>();
        turret->m_targetFinder = finder;
        turret->m_rotateTransform = &o->GetTransform();
        turret->m_burstCount = 3;
        turret->m_fireDelay = 0.2f;
        turret->m_burstDelay = 2.0f;
        turret->m_enabledToStart = true;
        // Takes up m_enabledToStart, so the field has to be set first; the test of a turret that
        // starts disabled changes it and calls Awake again.
        turret->Awake();
        mechanism = w.runtime.CreateGameObject("Door", w.scene)->AddComponent<Recorder>();
        turret->m_linkedMechanisms = {mechanism};
    }
    // Takes a length of time, counted from the turret's own clock. Steps of 0.05 s are finer than
    // the 0.2 s between shots, and the tolerance of 0.06 in the burst test is one step plus
    // rounding.
    void RunFor(float seconds) {
        for (const float end = turret->now + seconds - 1e-4f; turret->now < end;) {
            turret->Tick(0.05f);
            turret->now += 0.05f;
        }
    }
    onboard_test::OnBoardCombatTestWorld w;
    OnBoardTargetFinderFieldOfView* finder = nullptr;
    ShotCounter* turret = nullptr;
    Recorder* mechanism = nullptr;
};

// The second and third shots fall about 0.2 and 0.4 s after the first and the fourth about 2.4 s
// after it, so 3 s is long enough to see the pause.
TEST_F(AwayTurret, FiresThreeShotsAFifthOfASecondApartThenWaitsTwoSeconds) {
    w.Make("Pilot", {0, 0, 5}, OnBoardTarget::TargetTeam::PlayerTeam);
    RunFor(3.0f);
    ASSERT_GE(turret->shots.size(), 4u);
    EXPECT_NEAR(turret->shots[1] - turret->shots[0], 0.2f, 0.06f);
    EXPECT_NEAR(turret->shots[2] - turret->shots[1], 0.2f, 0.06f);
    EXPECT_NEAR(turret->shots[3] - turret->shots[2], 2.0f, 0.06f);
    EXPECT_EQ(mechanism->log, "+") << "coming up switches its mechanisms on";
}

TEST_F(AwayTurret, LosingPowerSwitchesItsMechanismsOffAndStopsItRegainingItSwitchesThemOn) {
    auto* power = w.runtime.CreateGameObject("Generator", w.scene)->AddComponent<AwayTeamPowerSource>();
    turret->m_powerSource = power;
    w.Make("Pilot", {0, 0, 5}, OnBoardTarget::TargetTeam::PlayerTeam);
    RunFor(0.5f);
    power->m_hasPower = false;
    const size_t fired = turret->shots.size();
    // Longer than the 2 s pause between bursts, so the silence comes from the lost power.
    RunFor(5.0f);
    EXPECT_EQ(turret->shots.size(), fired);
    EXPECT_FALSE(turret->IsFullyEnabled());
    power->m_hasPower = true;
    RunFor(2.5f);
    EXPECT_EQ(mechanism->log, "+-+");
    EXPECT_GT(turret->shots.size(), fired) << "back up, it fires again";
}

TEST_F(AwayTurret, TheTurretMechanismArmsOnAndDisarmsOffUnlessFlippedOrLimitedToOneSignal) {
    auto* arm = w.runtime.CreateGameObject("Arm", w.scene)->AddComponent<AwayTeamMechanismActivateTurret>();
    arm->m_turrets = {turret};
    struct Case {
        bool flip, onOnly, offOnly;
        bool before, afterOn, afterOff;
    };
    // The columns after the flags are the turret's state before, after an on and after an off.
    // Flipped, an on disarms and an off arms; limited to on signals, the off leaves it armed.
    const Case cases[] = {{false, false, false, false, true, false},
                          {true, false, false, true, false, true},
                          {false, true, false, false, true, true},
                          {false, false, true, true, true, false}};
    for (const Case& c : cases) {
        arm->m_flipLogic = c.flip;
        arm->m_switchOnOnly = c.onOnly;
        arm->m_switchOffOnly = c.offOnly;
        // The rows share one turret, so each sets its own starting state.
        turret->SetEnabled(c.before);
        arm->DoSwitchOn();
        EXPECT_EQ(turret->m_enabled, c.afterOn) << c.flip << c.onOnly << c.offOnly;
        arm->DoSwitchOff();
        EXPECT_EQ(turret->m_enabled, c.afterOff) << c.flip << c.onOnly << c.offOnly;
    }
}

TEST_F(AwayTurret, ATurretThatStartsDisabledStaysDownUntilEnabled) {
    turret->m_enabledToStart = false;
    turret->Awake();
    w.Make("Pilot", {0, 0, 5}, OnBoardTarget::TargetTeam::PlayerTeam);
    RunFor(1.0f);
    EXPECT_TRUE(turret->shots.empty());
    EXPECT_EQ(mechanism->log, "");
    turret->SetEnabled(true);
    // Two steps of 0.05 s: time for the first shot but not for the second, due 0.2 s later.
    RunFor(0.1f);
    EXPECT_EQ(turret->shots.size(), 1u);
}

}  // namespace
