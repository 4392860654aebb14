/*
 * Drives the clear objectives by hand in a sector of two areas. The tests add and remove targets,
 * start and stop spawners and jump the ship between areas, then read the raw state and the quiet
 * time. No frame loop runs here, so time passes for an objective only through Seconds or a direct
 * Check. What happens between two checks shows up at the next one, which is why a single Check
 * follows many of the changes.
 */
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"

namespace {

using State = MissionObjectiveState;
constexpr float kStep = 0.1f;

// A reach objective the clear objective reopens.
class ReopenableReach : public engine::Component, public IReopenableObjective {
public:
    // Counts the calls instead of setting a flag, so a test can tell one reopening from several.
    void Uncomplete() override { ++reopened; }
    int reopened = 0;
};

// Two areas of the small sector, S (where the ship starts) and P, and the target registry.
class ClearWorld : public testing::Test {
protected:
    ClearWorld() : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector") {
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        areas = runtime.CreateGameObject("AreaManager")->AddComponent<AreaManager>();
        areas->m_areasParent = runtime.CreateGameObject("Areas");
        std::string error;
        EXPECT_TRUE(areas->LoadAreas({Area("S"), Area("P")}, nullptr, &error)) << error;
        areas->JumpToArea(Area("S"));
    }
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }
    template <class T = MissionObjectiveClearAllEnemies>
    T* Make() {
        return runtime.CreateGameObject("Clear")->AddComponent<T>();
    }
    TargetIdentifier* Enemy() {
        auto* enemy = runtime.CreateGameObject("Enemy")->AddComponent<TargetIdentifier>();
        targets->RegisterTarget(enemy);
        return enemy;
    }
    template <class T>
    static void Seconds(T* objective, float seconds) {
        // Adding 0.5 rounds to the nearest step count. 7.5 / 0.1 may land just under 75 in
        // floating point, and a plain cast would then drop a step.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) objective->Check(kStep);
    }

    engine::LogCapture log;
    engine::ContentLibrary content;
    // A generated mission's record outlives the scene's objectives, as the mission manager's does.
    MissionDataDynamic mission;
    // Members are destroyed in reverse order, so the runtime and its objects go before the mission
    // record, the content library and the log capture declared above it.
    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    AreaManager* areas = nullptr;
};

TEST_F(ClearWorld, CompletesAfterMoreThanSevenAndAHalfQuietSecondsWhichArrivalsAndSpawnersReset) {
    auto* clear = Make();
    TargetIdentifier* enemy = Enemy();
    Seconds(clear, 10.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress);
    targets->RemoveTarget(enemy);
    Seconds(clear, 5.0f);
    TargetIdentifier* late = Enemy();
    clear->Check(kStep);
    EXPECT_EQ(clear->GetCompletionTime(), 0.0f) << "an arrival starts the count again";
    targets->RemoveTarget(late);
    // The two quiet stretches of 5 s add up to 10 s, so the objective would be complete by now if
    // the arrival had only paused the count.
    Seconds(clear, 5.0f);
    targets->RegisterActiveSpawner();
    clear->Check(kStep);
    EXPECT_EQ(clear->GetCompletionTime(), 0.0f) << "so does a spawner starting";
    // No enemy is registered during these 20 s. The running spawner alone holds the objective
    // open.
    Seconds(clear, 20.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress);
    targets->RemoveActiveSpawner();
    Seconds(clear, 7.5f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress) << "7.5 s is not more than 7.5 s";
    Seconds(clear, 0.2f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::Complete);
}

TEST_F(ClearWorld, WaitingForEnemiesThatNeverComeNeverCompletesAndTheMinimumTimeHolds) {
    auto* waiting = Make();
    waiting->m_waitForEnemiesToExist = true;
    auto* minimum = Make();
    minimum->m_minimumTime = 30.0f;
    Seconds(waiting, 60.0f);
    EXPECT_EQ(waiting->GetCurrentObjectiveStateRaw(), State::InProgress);
    // The quiet time counts only after the minimum time, so completion falls just past 30 + 7.5 =
    // 37.5 s: still open at 37 s, done at 38 s. Were the two to run side by side, it would be done
    // soon after 30 s.
    Seconds(minimum, 37.0f);
    EXPECT_EQ(minimum->GetCurrentObjectiveStateRaw(), State::InProgress);
    Seconds(minimum, 1.0f);
    EXPECT_EQ(minimum->GetCurrentObjectiveStateRaw(), State::Complete);
}

TEST_F(ClearWorld, WithoutAnAreaItJudgesWhateverAreaTheShipIsIn) {
    auto* clear = Make();
    Seconds(clear, 5.0f);
    areas->JumpToArea(Area("P"));
    EXPECT_TRUE(clear->GetAssociatedArea()->SameAreaAs(Area("P")));
    // 5 s in S and 3 s in P make 8 s, more than 7.5. The jump therefore neither fails the
    // objective nor restarts its count when no area is set.
    Seconds(clear, 3.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::Complete) << "never outside its area, never failed";
}

TEST_F(ClearWorld, JumpingOutFailsItOrReopensTheLinkedReachObjective) {
    auto* alone = Make();
    alone->m_forArea = Area("S");
    auto* linked = Make();
    linked->m_forArea = Area("S");
    linked->m_waitForEnemiesToExist = true;
    auto* reach = runtime.CreateGameObject("Reach")->AddComponent<ReopenableReach>();
    // The handle is typed to a plain component, so the reopening interface has to be reached from
    // the component it holds.
    linked->m_reachAreaOptional = reach;
    auto* current = Make<MissionObjectiveClearAllEnemiesCurrentArea>();
    TargetIdentifier* enemy = Enemy();
    Seconds(alone, 1.0f);
    Seconds(linked, 1.0f);
    // This has to run before the jump. The current-area kind settles on its area when first asked,
    // here S; asked first in P, it would take P and not fail below.
    Seconds(current, 1.0f);
    // The later check that the start flag was cleared would prove nothing if the flag had never
    // been set, so the test stops here in that case.
    ASSERT_TRUE(linked->HasStarted());
    targets->RemoveTarget(enemy);

    areas->JumpToArea(Area("P"));
    alone->Check(kStep);
    linked->Check(kStep);
    current->Check(kStep);
    EXPECT_EQ(alone->GetCurrentObjectiveStateRaw(), State::Failed);
    EXPECT_EQ(current->GetCurrentObjectiveStateRaw(), State::Failed) << "it keeps the area it was first asked about";
    EXPECT_EQ(linked->GetCurrentObjectiveStateRaw(), State::InProgress);
    EXPECT_EQ(reach->reopened, 1);
    EXPECT_FALSE(linked->HasStarted());

    areas->JumpToArea(Area("S"));
    // 20 quiet seconds would be plenty for an objective that had started. Leaving cleared the
    // start, and the linked objective is set to wait for enemies.
    Seconds(linked, 20.0f);
    EXPECT_EQ(linked->GetCurrentObjectiveStateRaw(), State::InProgress) << "it waits to see enemies again";
}

TEST_F(ClearWorld, TheGeneratedKindJudgesOnlyTheTargetAreaAndNeverFails) {
    mission.SetSpawnSetups({}, nullptr, nullptr, Area("P"), Area("S"));
    auto* clear = Make<MissionObjectiveClearAllEnemiesDynamic>();
    // SetUp takes the target area, P, from the mission record, so the record must be filled before
    // it and the checks must come after it.
    clear->SetUp(&mission, nullptr);
    TargetIdentifier* enemy = Enemy();
    Seconds(clear, 2.0f);
    targets->RemoveTarget(enemy);
    Seconds(clear, 20.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress) << "enemies in the start area do not count";
    areas->JumpToArea(Area("P"));
    Seconds(clear, 20.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress) << "no enemy seen there yet";
    enemy = Enemy();
    Seconds(clear, 1.0f);
    targets->RemoveTarget(enemy);
    Seconds(clear, 5.0f);
    areas->JumpToArea(Area("S"));
    clear->Check(kStep);
    EXPECT_EQ(clear->GetCompletionTime(), 0.0f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::InProgress);
    areas->JumpToArea(Area("P"));
    // No new enemy is registered after the return to P, yet 7.7 quiet seconds are enough. Leaving
    // resets this kind's quiet time but not its having seen enemies, unlike the linked objective
    // above.
    Seconds(clear, 7.7f);
    EXPECT_EQ(clear->GetCurrentObjectiveStateRaw(), State::Complete);
}

}  // namespace
