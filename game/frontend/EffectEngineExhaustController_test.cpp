#include "game/frontend/EffectEngineExhaustController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "game/frame/core/UpdateList.h"

namespace {

class EffectEngineExhaustControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* nozzle = runtime.CreateGameObject("Exhaust");
        flame = runtime.CreateGameObject("Flame", nullptr, nozzle);
        exhaust = nozzle->AddComponent<EffectEngineExhaustController>();
        exhaust->m_flame = flame;
        exhaust->m_flameLength = 6.0f;
        exhaust->m_flameWidthMin = 0.5f;
        exhaust->m_flameWidthMax = 1.0f;
        runtime.Step(0.0);  // started
    }

    engine::Runtime runtime;
    engine::GameObject* flame = nullptr;
    EffectEngineExhaustController* exhaust = nullptr;
};

TEST_F(EffectEngineExhaustControllerTest, TheTargetIsClampedAndANumberThatIsNoneCountsAsOff) {
    struct Case {
        float given, kept;
    };
    for (const Case c :
         {Case{0.4f, 0.4f}, Case{-2.0f, 0.0f}, Case{3.0f, 1.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        exhaust->SetAmount(c.given);
        EXPECT_EQ(exhaust->GetTargetAmount(), c.kept) << c.given;
    }
}

// The spring follows the target with velocity and damping, and lands on it once it moves slower
// than 0.1 per second; the flame stretches with the shown amount and goes out at none.
TEST_F(EffectEngineExhaustControllerTest, TheSpringFollowsTheTargetAndSnapsOnceSlow) {
    EXPECT_FALSE(flame->GetActiveSelf()) << "no burn, no flame";
    exhaust->SetAmount(1.0f);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.0f) << "setting the target moves nothing yet";
    // One step of 0.02 s: v = 1 x 30 x 0.02 = 0.6; follow = 0.012; v -= 10 x 0.02 x 0.6.
    exhaust->Step(0.02f);
    EXPECT_NEAR(exhaust->GetCurrentAmount(), 0.012f, 1e-6f);
    EXPECT_NEAR(exhaust->GetVelocity(), 0.48f, 1e-6f);
    ASSERT_TRUE(flame->GetActiveSelf());
    const engine::Vector3 scale = flame->GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.z, 6.0f * 0.012f, 1e-5f);
    EXPECT_NEAR(scale.x, 0.5f + 0.5f * 0.012f, 1e-5f);
    exhaust->Step(0.0f);
    EXPECT_NEAR(exhaust->GetCurrentAmount(), 0.012f, 1e-7f) << "no time, no change";

    for (int i = 0; i < 300 && exhaust->GetVelocity() != 0.0f; ++i) exhaust->Step(0.02f);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 1.0f) << "at rest it sits exactly on the target";

    exhaust->SetAmount(0.0f);
    for (int i = 0; i < 300 && (i == 0 || exhaust->GetVelocity() != 0.0f); ++i) exhaust->Step(0.02f);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.0f);
    EXPECT_FALSE(flame->GetActiveSelf());
}

// A nudge too small to start the spring faster than 0.1 jumps straight to the target.
TEST_F(EffectEngineExhaustControllerTest, ASmallChangeJumpsStraightToTheTarget) {
    struct Case {
        float from, to, step;
    };
    for (const Case c : {Case{0.0f, 0.1f, 0.02f}, Case{0.5f, 0.45f, 0.02f}, Case{1.0f, 0.98f, 0.1f}}) {
        exhaust->SetAmount(c.from);
        for (int i = 0; i < 300 && (i == 0 || exhaust->GetVelocity() != 0.0f); ++i) exhaust->Step(0.02f);
        ASSERT_EQ(exhaust->GetCurrentAmount(), c.from);
        exhaust->SetAmount(c.to);
        exhaust->Step(c.step);
        EXPECT_EQ(exhaust->GetCurrentAmount(), c.to) << c.from << " -> " << c.to;
        EXPECT_EQ(exhaust->GetVelocity(), 0.0f);
    }
}

// The fixed steps after a frame drive it; a clip, when there is one, is sampled at the amount (and
// only when it changed), or at its end while forced to full.
TEST_F(EffectEngineExhaustControllerTest, TheClipIsSampledAtTheAmountOnlyWhenItChanges) {
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    auto* anim = flame->AddComponent<engine::ClipPlayer>();
    engine::AnimationClip clip;
    clip.SetLength(1.0f);
    anim->AddClip(&clip);
    anim->SetClip(clip.GetName());
    exhaust->m_engineScaleAnim = anim;
    exhaust->SetAmount(0.5f);
    runtime.StepFrames(120, 1.0 / 30);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.5f);
    EXPECT_FLOAT_EQ(anim->GetLastSampledTime(), 0.5f);
    const int samples = anim->GetSampleCount();
    runtime.StepFrames(10, 1.0 / 30);
    EXPECT_EQ(anim->GetSampleCount(), samples) << "at rest the clip is left alone";

    exhaust->m_forceMax = true;
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FLOAT_EQ(anim->GetLastSampledTime(), 1.0f);
}

}  // namespace
