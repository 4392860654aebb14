/*
 * Drives a SystemLoader frame by frame with TestStep components whose length is set in
 * ContinueLoad calls. All steps write into one journal, where an entry such as "2 continue A"
 * gives the frame, the call and the step, so comparing it checks order and timing together. The
 * loader's log lines are captured and compared as well. The rounding of the finish line is tested
 * apart, through a static function that needs no runtime.
 */
#include "game/frame/startup/SystemLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// A step that finishes after a set number of ContinueLoad calls and notes what happened to it.
class TestStep : public engine::Component, public LoadableSystem {
public:
    std::string name;
    // Zero makes the step complete as soon as it has been started.
    int continuesNeeded = 0;
    std::vector<LoadableSystem*> dependencies;
    std::vector<std::string>* journal = nullptr;
    int starts = 0;
    int continues = 0;

    // Without the check on starts, a step that needs no continues would look complete from the
    // beginning and the loader would pass it over.
    bool IsLoadComplete() override { return starts > 0 && continues >= continuesNeeded; }
    void StartLoad() override {
        ++starts;
        Note("start");
    }
    void ContinueLoad() override {
        ++continues;
        Note("continue");
    }
    std::string GetName() override { return name; }
    std::vector<LoadableSystem*> GetDependencies() override { return dependencies; }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(std::to_string(engine::Time::FrameCount()) + " " + what + " " + name);
    }
};

class SystemLoaderTest : public ::testing::Test {
protected:
    SystemLoaderTest() {
        scene = runtime.CreateScene("InitialLoad");
        loader = runtime.CreateGameObject("SystemPrefab", scene)->AddComponent<SystemLoader>();
    }

    TestStep* MakeStep(const std::string& name, int continuesNeeded = 0) {
        auto* step = runtime.CreateGameObject(name, scene)->AddComponent<TestStep>();
        // Filling these in after creation is fine because a TestStep does not register itself;
        // each test does that when it is ready.
        step->name = name;
        step->continuesNeeded = continuesNeeded;
        step->journal = &journal;
        return step;
    }

    void Frames(int n) { runtime.StepFrames(n, 1.0 / 30); }

    // The loader's lines, with the finish times cut off.
    std::vector<std::string> LoaderLines() const {
        std::vector<std::string> lines;
        for (const std::string& m : log.Messages()) {
            // A starts-with test: rfind from position 0 can only match at the very beginning.
            if (m.rfind("[SYSTEM LOADER] ", 0) != 0) continue;
            // Lines without a time keep their full length, since find then answers npos and substr
            // takes everything.
            lines.push_back(m.substr(0, m.find(" -- (")));
        }
        return lines;
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    SystemLoader* loader = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SystemLoaderTest, RunsStepsOneAtATimeInRegistrationOrder) {
    TestStep* a = MakeStep("A", 1);
    TestStep* b = MakeStep("B");
    int starts = 0, stops = 0;
    loader->OnLoadingStart.Subscribe([&] { ++starts; });
    loader->OnLoadingStop.Subscribe([&] { ++stops; });
    // With nothing registered the loader is complete from the start.
    EXPECT_TRUE(loader->IsLoadComplete());
    loader->RegisterLoadableSystem(a);
    EXPECT_FALSE(loader->IsLoadComplete());
    loader->RegisterLoadableSystem(b);
    EXPECT_EQ(starts, 2);

    Frames(5);
    // Start on frame 1, continue on 2, finish noticed on 3; the next step starts on 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start A", "2 continue A", "4 start B"}));
    // B's end is noticed on frame 5, but only the scan on frame 6 finds nothing left and completes
    // the loader.
    EXPECT_FALSE(loader->IsLoadComplete());
    EXPECT_EQ(stops, 0);
    Frames(1);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(LoaderLines(), (std::vector<std::string>{
                                 "[SYSTEM LOADER] Registering system: A",
                                 "[SYSTEM LOADER] Registering system: B",
                                 "[SYSTEM LOADER] Starting loading A",
                                 "[SYSTEM LOADER] Finished loading A",
                                 "[SYSTEM LOADER] Starting loading B",
                                 "[SYSTEM LOADER] Finished loading B",
                                 "[SYSTEM LOADER] Everything has finished loading!",
                             }));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SystemLoaderTest, AStepWaitsForItsDependencyRegisteredAfterIt) {
    TestStep* p = MakeStep("P");
    TestStep* q = MakeStep("Q", 1);
    // P is first in the list but blocked, so the scan on frame 1 passes it over and starts Q.
    p->dependencies = {q};
    loader->RegisterLoadableSystem(p);
    loader->RegisterLoadableSystem(q);
    Frames(6);
    // Q finishes on frame 3 (noticed); P starts the frame after.
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start Q", "2 continue Q", "4 start P"}));
    EXPECT_TRUE(loader->IsLoadComplete());
}

TEST_F(SystemLoaderTest, AnEmptyDependencyEntryCountsAsComplete) {
    TestStep* a = MakeStep("A");
    a->dependencies = {nullptr};
    loader->RegisterLoadableSystem(a);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start A"}));
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SystemLoaderTest, StepsWhoseDependencyNeverCompletesAreSkippedAndReported) {
    TestStep* orphan = MakeStep("Orphan");
    TestStep* missing = MakeStep("Missing");  // never registered, never complete
    // Missing exists as an object but is not in the loader's list, so nothing will ever start it.
    orphan->dependencies = {missing};
    TestStep* x = MakeStep("X");
    TestStep* y = MakeStep("Y");
    // X and Y wait for each other, so neither can be the first to start.
    x->dependencies = {y};
    y->dependencies = {x};
    TestStep* fine = MakeStep("Fine");
    for (TestStep* s : {orphan, x, y, fine}) loader->RegisterLoadableSystem(s);

    // Fine starts on frame 1, its end is noticed on 2, and the scan on 3 finds only stuck steps
    // and reports them; frame 4 is to spare.
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start Fine"}));
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Everything has finished loading!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[SYSTEM LOADER] Never started Orphan: its dependency Missing never completes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Never started X: its dependency Y"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Never started Y: its dependency X"));
    // One each for Orphan, X and Y; Missing gets none of its own because it was never registered.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);

    // Each stuck step is reported once, not on every later completion.
    TestStep* late = MakeStep("Late");
    loader->RegisterLoadableSystem(late);
    // Start, notice, scan: the last of these frames meets the three stuck steps again, and the
    // error count must not move.
    Frames(3);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(SystemLoaderTest, PausingTakesEffectBetweenSteps) {
    TestStep* a = MakeStep("A", 2);
    TestStep* b = MakeStep("B");
    loader->RegisterLoadableSystem(a);
    loader->RegisterLoadableSystem(b);
    Frames(1);
    loader->SetPauseLoading(true);
    EXPECT_FALSE(loader->IsPaused());  // A still runs
    // Frames 2 to 6: A continues on 2 and 3, its end is noticed on 4, and on 5 and 6 the pause
    // keeps B from starting.
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"1 start A", "2 continue A", "3 continue A"}));
    EXPECT_TRUE(loader->IsPaused());
    EXPECT_FALSE(loader->IsLoadComplete());
    loader->SetPauseLoading(false);
    // B starts on frame 7, the first one after the pause is lifted.
    Frames(2);
    EXPECT_EQ(journal.back(), "7 start B");
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Pause: True"));
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Pause: False"));
}

TEST_F(SystemLoaderTest, ALateRegistrationMakesTheLoaderIncompleteUntilItHasRun) {
    loader->RegisterLoadableSystem(MakeStep("A"));
    Frames(3);
    ASSERT_TRUE(loader->IsLoadComplete());
    TestStep* late = MakeStep("Late");
    loader->RegisterLoadableSystem(late);
    EXPECT_FALSE(loader->IsLoadComplete());
    Frames(3);
    EXPECT_EQ(late->starts, 1);
    EXPECT_TRUE(loader->IsLoadComplete());

    // Only the flag is cleared; the next scan finds every step complete and sets it again within
    // one frame.
    loader->ResetHaveAllLoaded();
    EXPECT_FALSE(loader->IsLoadComplete());
    Frames(1);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_EQ(late->starts, 1);  // complete steps are passed over
}

TEST_F(SystemLoaderTest, ASplashKeepsTheLoaderIncomplete) {
    // No step is registered here, so the splash flag alone decides the answer.
    loader->SetSplashSequence(true);
    EXPECT_FALSE(loader->IsLoadComplete());
    loader->SetSplashSequence(false);
    EXPECT_TRUE(loader->IsLoadComplete());
}

TEST_F(SystemLoaderTest, StepsWhoseObjectIsGoneCountAsFinished) {
    // 100 continues are far more than the frames stepped here, so these two can only end by losing
    // their objects.
    TestStep* running = MakeStep("Running", 100);
    TestStep* waiting = MakeStep("Waiting", 100);
    TestStep* last = MakeStep("Last");
    loader->RegisterLoadableSystem(running);
    loader->RegisterLoadableSystem(waiting);
    loader->RegisterLoadableSystem(last);
    Frames(2);
    // Running is the step the loader is holding, Waiting one that it has yet to start, so both
    // places that check for a lost object are covered.
    runtime.DestroyImmediate(&running->GetGameObject());
    runtime.DestroyImmediate(&waiting->GetGameObject());
    // Frame 3 notices that Running is gone, frame 4 passes over Waiting and starts Last, 5 notices
    // its end and 6 completes the loader.
    Frames(4);
    EXPECT_EQ(journal.back(), "4 start Last");
    EXPECT_TRUE(loader->IsLoadComplete());
    // The line still carries the name, which was saved when the step started.
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Finished loading Running -- ("));
}

// A time in milliseconds and the whole number that the finish line should show for it.
struct MillisecondsCase {
    double elapsed;
    const char* shown;
};

class FinishedLineCases : public ::testing::TestWithParam<MillisecondsCase> {};

TEST_P(FinishedLineCases, RoundsHalfToEven) {
    EXPECT_EQ(SystemLoader::FinishedLoadingLine("Step", GetParam().elapsed),
              std::string("[SYSTEM LOADER] Finished loading Step -- (") + GetParam().shown + "ms)");
}

// Rounding halves up would give 3 for 2.5 and 1235 for 1234.5, while 3.5 gives 4 either way. These
// halves are exact as floats, so the conversion does not shift them; 0.49 and 16.7 check plain
// rounding to the nearest.
INSTANTIATE_TEST_SUITE_P(Milliseconds, FinishedLineCases,
                         ::testing::Values(MillisecondsCase{2.5, "2"}, MillisecondsCase{3.5, "4"},
                                           MillisecondsCase{0.49, "0"}, MillisecondsCase{0.0, "0"},
                                           MillisecondsCase{1234.5, "1234"}, MillisecondsCase{16.7, "17"}));

}  // namespace
