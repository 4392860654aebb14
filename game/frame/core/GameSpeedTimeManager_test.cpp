/*
 * Steps a real runtime and audio layer frame by frame and checks the scale, fixed step and audio
 * events that the manager produces. The fixture builds one manager in a scene; tests add
 * modifiers, advance by frames of 1/30 s and read the results from the manager, engine::Time and
 * the audio layer. At the default rate a gradual move covers 0.1 of scale per frame, and most
 * frame counts below follow from that. Modifiers act only once a frame has run, so each change is
 * followed by Frames before the scale is checked.
 */
#include "game/frame/core/GameSpeedTimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Runtime.h"
#include "game/frame/testing/TestFields.h"

namespace {

using TimeModifier = GameSpeedTimeManager::TimeModifier;

// Counts the fixed steps the runtime really runs, so the step rate is measured and not derived
// from the step length.
class FixedStepCounter : public engine::Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

class GameSpeedTimeManagerTest : public ::testing::Test {
protected:
    GameSpeedTimeManagerTest() {
        object = runtime.CreateGameObject("TimeManager", runtime.CreateScene("MainMenu"));
        manager = object->AddComponent<GameSpeedTimeManager>();
    }

    // The length is real time, so it stays 1/30 s whatever the time scale is.
    void Frames(int n) { runtime.StepFrames(n, 1.0 / 30); }
    // Returns the modifier because removal needs this same object.
    std::shared_ptr<TimeModifier> Add(float target, bool instant) {
        auto tm = std::make_shared<TimeModifier>(target, instant);
        manager->AddTimeModifier(tm);
        return tm;
    }
    std::vector<std::string> Events() const { return audio.GetPostedEventNames(); }

    // Declared before the runtime, so it is destroyed after it and is still there while the
    // runtime shuts down.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::GameObject* object = nullptr;
    GameSpeedTimeManager* manager = nullptr;
};

struct WinnerCase {
    const char* name;
    // The order matters for equal targets: a gradual 0.5 added before an instant 0.5 gives 0.9
    // after one frame, the reverse gives 0.5.
    std::vector<std::pair<float, bool>> modifiers;  // target, instant; in the order added
    float scaleAfterOneFrame;
};

class GameSpeedWinnerCases : public GameSpeedTimeManagerTest, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(GameSpeedWinnerCases, TheLowestTargetWinsAndMovesAtItsPace) {
    std::vector<std::shared_ptr<TimeModifier>> kept;
    for (auto [target, instant] : GetParam().modifiers) kept.push_back(Add(target, instant));
    Frames(1);
    EXPECT_NEAR(manager->GetCurrentTimeScale(), GetParam().scaleAfterOneFrame, 1e-5);
    EXPECT_NEAR(engine::Time::TimeScale(), GetParam().scaleAfterOneFrame, 1e-5);
    // The fallback of -1 matches no expected scale, so a parameter that was never set cannot pass
    // for a correct one.
    EXPECT_NEAR(audio.GetGlobalParameter("TIME_SCALE", -1), GetParam().scaleAfterOneFrame, 1e-5);
}

// From scale 1, one frame of 1/30 s moves a non-instant target by 3 x 1/30 = 0.1.
INSTANTIATE_TEST_SUITE_P(
    Table, GameSpeedWinnerCases,
    ::testing::Values(WinnerCase{"NoModifier", {}, 1.0f}, WinnerCase{"InstantSlow", {{0.5f, true}}, 0.5f},
                      WinnerCase{"GradualSlow", {{0.5f, false}}, 0.9f},
                      WinnerCase{"EqualTargetsFirstAddedWins", {{0.5f, false}, {0.5f, true}}, 0.9f},
                      WinnerCase{"EqualTargetsInstantFirst", {{0.5f, true}, {0.5f, false}}, 0.5f},
                      WinnerCase{"LowerGradualBeatsHigherInstant", {{0.6f, true}, {0.3f, false}}, 0.9f},
                      WinnerCase{"PauseBeatsFastForward", {{2.0f, false}, {0.0f, true}}, 0.0f},
                      WinnerCase{"InstantFastForward", {{2.0f, true}}, 2.0f},
                      WinnerCase{"GradualFastForward", {{2.0f, false}}, 1.1f}),
    [](const ::testing::TestParamInfo<WinnerCase>& info) { return std::string(info.param.name); });

TEST_F(GameSpeedTimeManagerTest, ReturnsFromSlowMotionGraduallyAndEndsTheSlowLoopOnArrival) {
    // Being instant, it brings the scale to 0.2 in one frame; once it is removed there is no
    // winner, and the way back to 1 is gradual.
    auto slow = Add(0.2f, true);
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"GAME_SLOWDOWN_ANY"}));
    manager->RemoveTimeModifier(slow);

    std::vector<float> scales;
    // The cap of 10 frames ends the loop even if the scale never arrives.
    for (int frame = 0; frame < 10 && manager->GetCurrentTimeScale() < 1.0f; ++frame) {
        Frames(1);
        scales.push_back(manager->GetCurrentTimeScale());
        if (manager->GetCurrentTimeScale() < 1.0f) {
            // Still just the start event: the slow loop must not end before the scale reaches 1.
            EXPECT_EQ(Events().size(), 1u);
        }
    }
    // 0.8 of scale at 3 per real second: 8 frames, about 0.27 s.
    ASSERT_EQ(scales.size(), 8u);
    EXPECT_NEAR(scales[0], 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"GAME_SLOWDOWN_ANY", "GAME_SLOWDOWN_ANY_END"}));
    EXPECT_DOUBLE_EQ(engine::Time::FixedDeltaTime(), 1.0 / 30);
}

TEST_F(GameSpeedTimeManagerTest, AnInstantPauseWinsAtOnceAndKeepsTheLastFixedStep) {
    auto slow = Add(0.5f, false);
    // From 1 to 0.5 at 0.1 per frame takes exactly five frames.
    Frames(5);
    ASSERT_NEAR(manager->GetCurrentTimeScale(), 0.5f, 1e-5);
    double fixedStep = engine::Time::FixedDeltaTime();
    EXPECT_NEAR(fixedStep, 0.5 / 30, 1e-7);

    manager->AddTimeModifier(TimeModifier::InstantPause());
    Frames(1);
    EXPECT_EQ(manager->GetCurrentTimeScale(), 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0);
    // Compared exactly, because a paused frame must leave the step length untouched, not recompute
    // it.
    EXPECT_EQ(engine::Time::FixedDeltaTime(), fixedStep);
    // The pause ends the slow loop first, and its own start event follows.
    EXPECT_EQ(Events(), (std::vector<std::string>{"GAME_SLOWDOWN_ANY", "GAME_SLOWDOWN_ANY_END", "PAUSE_START"}));
    EXPECT_EQ(audio.GetPostedEvents().back().objectName, "TimeManager");

    manager->RemoveTimeModifier(TimeModifier::InstantPause());
    Frames(1);
    // The gradual modifier is still active, so the scale climbs from 0 towards 0.5, not towards 1.
    EXPECT_NEAR(manager->GetCurrentTimeScale(), 0.1f, 1e-5);  // back towards 0.5 at 3 per second
    EXPECT_EQ(Events().back(), "PAUSE_END");
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 0.1 / 30, 1e-7);
}

TEST_F(GameSpeedTimeManagerTest, FastForwardResumesAfterThePauseAtThreePerSecond) {
    auto fast = Add(2.0f, false);
    manager->AddTimeModifier(TimeModifier::InstantPause());
    Frames(1);
    EXPECT_EQ(manager->GetCurrentTimeScale(), 0.0f);
    manager->RemoveTimeModifier(TimeModifier::InstantPause());
    // Ten frames of 0.1 reach only 1, halfway to the target of 2; the next ten complete it.
    Frames(10);
    EXPECT_NEAR(manager->GetCurrentTimeScale(), 1.0f, 1e-4);
    Frames(10);
    EXPECT_NEAR(manager->GetCurrentTimeScale(), 2.0f, 1e-4);
    // Further frames show that the scale stays on its target without drifting past it.
    Frames(5);
    EXPECT_FLOAT_EQ(manager->GetCurrentTimeScale(), 2.0f);
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 2.0 / 30, 1e-7);
}

TEST_F(GameSpeedTimeManagerTest, ThirtyFixedStepsRunPerRealSecondAtAnySpeed) {
    auto* counter = runtime.CreateGameObject("Counter", runtime.GetActiveScene())->AddComponent<FixedStepCounter>();
    // Gives the loop a known step length to start from.
    engine::Time::SetFixedDeltaTime(1.0 / 30);
    for (float target : {0.5f, 0.25f, 1.5f}) {
        auto tm = Add(target, true);
        Frames(2);  // the new step length applies from the frame after
        counter->fixedSteps = 0;
        // One real second. At scale 0.5 that is 0.5 s of game time in steps of 0.5/30 s, which
        // again makes 30.
        Frames(30);
        // One step of tolerance allows for where the window falls between steps and for rounding.
        EXPECT_NEAR(counter->fixedSteps, 30, 1) << "at scale " << target;
        manager->RemoveTimeModifier(tm);
    }
}

TEST_F(GameSpeedTimeManagerTest, ModifiersAreCountedPerAddition) {
    auto slow = std::make_shared<TimeModifier>(0.5f, true);
    manager->AddTimeModifier(slow);
    manager->AddTimeModifier(slow);
    // Takes away one of the two additions, so the other still holds the scale at 0.5.
    manager->RemoveTimeModifier(slow);
    Frames(1);
    EXPECT_FLOAT_EQ(manager->GetCurrentTimeScale(), 0.5f);
    manager->RemoveTimeModifier(slow);
    manager->RemoveTimeModifier(slow);  // no longer active: ignored
    // A new object that was never added, so nothing is removed.
    manager->RemoveTimeModifier(std::make_shared<TimeModifier>(0.1f, true));
    // Enough for the gradual return from 0.5 to 1 at 0.1 per frame.
    Frames(5);
    EXPECT_FLOAT_EQ(manager->GetCurrentTimeScale(), 1.0f);
}

TEST_F(GameSpeedTimeManagerTest, GetOtherInfluencerAnswersTheLowestBesidesTheIgnoredOne) {
    auto a = Add(0.7f, false);
    auto b = Add(0.3f, false);
    auto c = Add(0.3f, true);
    // No stored entry is null, so ignoring null excludes nothing, and b beats c by having been
    // added first.
    EXPECT_EQ(manager->GetOtherInfluencer(nullptr), b);
    EXPECT_EQ(manager->GetOtherInfluencer(b), c);
    manager->RemoveTimeModifier(b);
    manager->RemoveTimeModifier(c);
    // Ignoring a modifier that is no longer active changes nothing.
    EXPECT_EQ(manager->GetOtherInfluencer(b), a);
    EXPECT_EQ(manager->GetOtherInfluencer(a), nullptr);
}

TEST_F(GameSpeedTimeManagerTest, DestroyingTheManagerPutsTimeBackToNormal) {
    TestFields fields;
    EXPECT_EQ(fields.Apply(*manager, {{"m_nonInstantTimeScaleMovementRealtime", 6.0}}), "");
    auto slow = Add(0.5f, false);
    Frames(1);
    // At 6 per second one frame moves the scale by 0.2.
    EXPECT_NEAR(manager->GetCurrentTimeScale(), 0.8f, 1e-5);  // 6 per second
    manager->AddTimeModifier(TimeModifier::InstantPause());
    Frames(1);
    // Drops the slowdown's start and end and the pause's start, leaving only what destruction
    // posts.
    audio.ClearPostedEvents();

    runtime.DestroyImmediate(object);
    // No slowdown end is expected, because the pause had already closed the slow loop.
    EXPECT_EQ(Events(), (std::vector<std::string>{"PAUSE_END"}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0);
    EXPECT_DOUBLE_EQ(engine::Time::FixedDeltaTime(), 1.0 / 30);
    EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE"), 1.0f);
}

}  // namespace
