/*
 * Runs the activator through whole shows and hides and checks its state, object, colliders, clips
 * and callbacks. Make builds a small panel inside the fixture's own runtime, a test starts a
 * transition directly or through ActivationExtensions, and Step then lets time pass in frames of
 * 1/30 s. Checks placed before the first Step cover what happens inside the call itself. Callbacks
 * append to one shared list, so comparing the whole list shows which ones ran, how often and in
 * what order.
 */
#include "game/frame/activation/AnimationActivator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/frame/activation/ActivationExtensions.h"

namespace {

using Common::ActivationExtensions;
using Common::AnimationActivator;
using State = AnimationActivator::State;

class AnimationActivatorTest : public ::testing::Test {
protected:
    AnimationActivatorTest() {
        // The activator is ticked through an UpdateList, so one has to exist before a test steps
        // the runtime.
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        // Half a second is 15 frames of Step, so the 20 frames used below outlast one clip.
        for (auto* clip : {&show, &idle, &hide}) clip->SetLength(0.5f);
        show.SetName("Show");
        idle.SetName("Idle");
        hide.SetName("Hide");
    }
    // The time scale is static and outlives the fixture; left at 0 or 0.5 it would slow the tests
    // that run afterwards.
    ~AnimationActivatorTest() override { engine::Time::SetTimeScale(1.0); }

    // An active object with a clip player, a collider child and an activator with the given clips.
    AnimationActivator* Make(bool withShow = true, bool withHide = true, engine::GameObject* parent = nullptr) {
        // The clips and event names are set before the batch ends, so the panel is complete when
        // its creation finishes.
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Panel", nullptr, parent);
        o->AddComponent<engine::ClipPlayer>();
        runtime.CreateGameObject("Button", nullptr, o)->AddComponent<engine::BoxCollider>();
        auto* activator = o->AddComponent<AnimationActivator>();
        activator->SetClips(withShow ? &show : nullptr, &idle, withHide ? &hide : nullptr);
        activator->SetAudioEvents("PANEL_SHOW", "PANEL_HIDE");
        runtime.EndCreationBatch();
        return activator;
    }
    // Relies on Make having created the button as the panel's first child.
    static engine::BoxCollider* ColliderOf(AnimationActivator* a) {
        return a->GetGameObject().GetChild(0)->GetComponent<engine::BoxCollider>();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 30);
    }

    // Declared before the runtime, so it is constructed first and destroyed last, and is there for
    // as long as the runtime lives.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::AnimationClip show, idle, hide;
    std::vector<std::string> calls;
    // The returned callback holds a pointer to the fixture and its own copy of the text, so it may
    // run many frames later but not after the test has ended.
    Common::ActivatorCallback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

// A plain object has nothing to wait for, so the checks follow the call with no Step between them.
TEST_F(AnimationActivatorTest, WithoutAnActivatorTheObjectSwitchesAndTheCallbackRunsBeforeReturning) {
    engine::GameObject* plain = runtime.CreateGameObject("Plain");
    ActivationExtensions::CustomActivate(*plain, false, std::nullopt, Note("hidden"));
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(plain->GetActiveSelf());
    EXPECT_FALSE(ActivationExtensions::IsActivated(*plain));
    ActivationExtensions::CustomActivate(*plain, true);
    EXPECT_TRUE(ActivationExtensions::IsActivated(*plain));
}

TEST_F(AnimationActivatorTest, TheShowPlaysItsClipAndCompletesWhenTheClipEnds) {
    AnimationActivator* activator = Make();
    EXPECT_EQ(activator->GetState(), State::Idle);  // enabled without activate-on-enable
    // Switched off first, so that the call below has to switch the object on as well as start the
    // show.
    activator->GetGameObject().SetActive(false);

    // Drops what was posted during setup, so the comparison below sees the event of this show
    // alone.
    audio.ClearPostedEvents();
    ActivationExtensions::CustomActivate(activator->GetGameObject(), true, std::nullopt, Note("shown"));
    EXPECT_TRUE(activator->GetGameObject().GetActiveSelf());
    EXPECT_EQ(activator->GetState(), State::ActivatingAnimation);
    EXPECT_FALSE(ActivationExtensions::IsActivated(activator->GetGameObject()));
    EXPECT_EQ(audio.GetPostedEventNames(), (std::vector<std::string>{"PANEL_SHOW"}));
    auto* player = activator->GetGameObject().GetComponent<engine::ClipPlayer>();
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_TRUE(calls.empty());

    // 20 frames are about 0.67 s, which leaves some frames of the idle clip after the show has
    // ended.
    Step(20);  // 0.5 s of clip
    EXPECT_EQ(activator->GetState(), State::Idle);
    EXPECT_TRUE(ActivationExtensions::IsActivated(activator->GetGameObject()));
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(player->IsPlaying("Idle"));
}

TEST_F(AnimationActivatorTest, HidingSwitchesCollidersOffAtOnceAndTheObjectOffAtTheEnd) {
    AnimationActivator* activator = Make();
    engine::BoxCollider* collider = ColliderOf(activator);
    ActivationExtensions::CustomActivate(activator->GetGameObject(), false, std::nullopt, Note("hidden"));
    EXPECT_EQ(activator->GetState(), State::DeactivatingAnimation);
    EXPECT_FALSE(collider->IsEnabled());
    // The object has to stay active while its hide clip plays; it goes off only with the state
    // change to Hidden.
    EXPECT_TRUE(activator->GetGameObject().GetActiveSelf());
    Step(20);
    EXPECT_EQ(activator->GetState(), State::Hidden);
    EXPECT_FALSE(activator->GetGameObject().GetActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));

    // Colliders come back once it is idle again.
    ActivationExtensions::CustomActivate(activator->GetGameObject(), true, std::nullopt);
    // Still off while the show clip runs, so a half-shown panel cannot be pressed either.
    EXPECT_FALSE(collider->IsEnabled());
    Step(20);
    EXPECT_TRUE(collider->IsEnabled());
}

// Without clips the delay is the whole transition, so its end leads straight to idle.
TEST_F(AnimationActivatorTest, DelaysCountScaledTimeAndStandStillAtTimeScaleZero) {
    AnimationActivator* activator = Make(false, false);
    activator->Show(0.5f, Note("shown"));
    EXPECT_EQ(activator->GetState(), State::ActivatingDelay);
    engine::Time::SetTimeScale(0.0);
    // A full second of frames, twice the delay, yet none of it counts at scale 0.
    Step(30);
    EXPECT_EQ(activator->GetState(), State::ActivatingDelay);
    engine::Time::SetTimeScale(1.0);
    // The delay is 15 frames long. After 14 frames (0.47 s) it is still running and after 16 (0.53
    // s) it is over; the 15th is not checked, because rounding could put the end on either side of
    // it.
    Step(14);
    EXPECT_EQ(activator->GetState(), State::ActivatingDelay);
    Step(2);
    EXPECT_EQ(activator->GetState(), State::Idle);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
}

TEST_F(AnimationActivatorTest, ADelayedShowWaitsFrozenInTheFirstPoseOfItsClip) {
    AnimationActivator* activator = Make();
    activator->Show(0.2f, {});
    auto* player = activator->GetGameObject().GetComponent<engine::ClipPlayer>();
    // The clip counts as playing although its speed is 0, which holds the pose without advancing
    // the time.
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_EQ(player->GetSpeed("Show"), 0.0f);
    // 3 frames are 0.1 s, half of the delay, so the clip must not have moved yet.
    Step(3);
    EXPECT_EQ(player->GetTime(), 0.0f);
}

// Delay given -> state right after the call, and after one more frame.
struct DelayCase {
    const char* name;
    bool show;
    float delay;
    State atOnce;
    State afterOneTick;
};

// Joins the fixture with the table parameter, so each row gets a fresh runtime and panel.
class ActivatorDelayTable : public AnimationActivatorTest, public ::testing::WithParamInterface<DelayCase> {};

// Without show and hide clips a finished delay ends in Idle or Hidden directly. Zero completes
// inside the call in both directions. A negative delay does so for a show, while a hide enters its
// delay state first and ends on the next tick. One second is 30 frames, so a single frame leaves
// it pending.
TEST_P(ActivatorDelayTable, TheDelayDecidesWhereTheTransitionStarts) {
    const DelayCase& c = GetParam();
    AnimationActivator* activator = Make(false, false);
    if (c.show)
        activator->Show(c.delay, {});
    else
        activator->Hide(c.delay, {});
    EXPECT_EQ(activator->GetState(), c.atOnce);
    Step();
    EXPECT_EQ(activator->GetState(), c.afterOneTick);
}

// The last argument names each case after its row; GoogleTest needs these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Delays, ActivatorDelayTable,
    ::testing::Values(DelayCase{"ShowZero", true, 0.0f, State::Idle, State::Idle},
                      DelayCase{"ShowNegative", true, -1.0f, State::Idle, State::Idle},
                      DelayCase{"ShowPositive", true, 1.0f, State::ActivatingDelay, State::ActivatingDelay},
                      DelayCase{"HideZero", false, 0.0f, State::Hidden, State::Hidden},
                      DelayCase{"HideNegative", false, -1.0f, State::DeactivatingDelay, State::Hidden},
                      DelayCase{"HidePositive", false, 1.0f, State::DeactivatingDelay, State::DeactivatingDelay}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

// The hide alone would take 0.5 s of delay and 0.5 s of clip. 40 frames are 1.33 s, so a hide that
// survived the show would have switched the object off and noted its callback by then.
TEST_F(AnimationActivatorTest, AShowDuringAPendingHideReplacesItsCallback) {
    AnimationActivator* activator = Make();
    activator->Hide(0.5f, Note("hide"));
    activator->Show(std::nullopt, Note("show"));
    Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"show"}));
    EXPECT_TRUE(activator->GetGameObject().GetActiveSelf());
}

// Nothing is visible under an inactive parent, so neither the 2 s delay nor the clip is waited
// for; no Step is made before the checks.
TEST_F(AnimationActivatorTest, HidingUnderAnInactiveParentCompletesAtOnce) {
    engine::GameObject* parent = runtime.CreateGameObject("Parent");
    AnimationActivator* activator = Make(true, true, parent);
    parent->SetActive(false);
    activator->Hide(2.0f, Note("hidden"));
    EXPECT_EQ(activator->GetState(), State::Hidden);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(activator->GetGameObject().GetActiveSelf());
}

// Disabling the component takes away its chance to finish over later frames, so the callback and
// the switch-off have to happen within SetEnabled.
TEST_F(AnimationActivatorTest, DisablingDuringAHideFinishesItAtOnce) {
    AnimationActivator* activator = Make();
    activator->Hide(std::nullopt, Note("hidden"));
    EXPECT_EQ(activator->GetState(), State::DeactivatingAnimation);
    activator->SetEnabled(false);
    EXPECT_EQ(activator->GetState(), State::Hidden);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(activator->GetGameObject().GetActiveSelf());
}

// The clip speed is the inverse of the time scale: 1 / 0.5 = 2. Scale 0 has no inverse, and speed
// 0 is expected there.
TEST_F(AnimationActivatorTest, CompensationKeepsClipsAtRealTimeSpeed) {
    AnimationActivator* activator = Make();
    activator->SetCompensateForTimeScale(true, true);
    auto* player = activator->GetGameObject().GetComponent<engine::ClipPlayer>();
    engine::Time::SetTimeScale(0.5);
    activator->Show(std::nullopt, {});
    EXPECT_FLOAT_EQ(player->GetSpeed("Show"), 2.0f);
    engine::Time::SetTimeScale(0.0);
    Step();
    EXPECT_FLOAT_EQ(player->GetSpeed("Show"), 0.0f);
    // The idle clip keeps following the time scale while idle.
    engine::Time::SetTimeScale(0.25);
    // 60 frames are 2 s of real time but only 0.5 s of scaled time, so the compensated show clip
    // has ample time to end.
    Step(60);
    // An assert, since the speed check below means nothing unless the idle clip is the one
    // playing.
    ASSERT_EQ(activator->GetState(), State::Idle);
    engine::Time::SetTimeScale(0.5);
    Step();
    EXPECT_FLOAT_EQ(player->GetSpeed("Idle"), 2.0f);
}

// The flag is set after Make has already enabled the object, so it takes a switch off and on again
// to see its effect.
TEST_F(AnimationActivatorTest, ActivateOnEnableShowsEveryTimeTheObjectIsEnabled) {
    AnimationActivator* activator = Make();
    activator->SetActivateOnEnable(true);
    activator->GetGameObject().SetActive(false);
    activator->GetGameObject().SetActive(true);
    EXPECT_EQ(activator->GetState(), State::ActivatingAnimation);
}

}  // namespace
