#include "game/frontend/EffectEngineExhaustController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

class EffectEngineExhaustControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* nozzle = runtime.CreateGameObject("Exhaust");
        flame = runtime.CreateGameObject("Flame", nullptr, nozzle);
        exhaust = nozzle->AddComponent<EffectEngineExhaustController>();
        exhaust->m_flame = flame;
        exhaust->m_easeRate = 4.0f;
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

TEST_F(EffectEngineExhaustControllerTest, TheFlameEasesTowardTheTargetAndGoesOutAtNone) {
    EXPECT_FALSE(flame->GetActiveSelf()) << "no burn, no flame";
    exhaust->SetAmount(1.0f);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.0f) << "setting the target moves nothing yet";
    // A quarter of a second at rate 4 closes 1 - e^-1 of the gap.
    exhaust->Ease(0.25f);
    const float eased = 1.0f - std::exp(-1.0f);
    EXPECT_NEAR(exhaust->GetCurrentAmount(), eased, 1e-5f);
    ASSERT_TRUE(flame->GetActiveSelf());
    const engine::Vector3 scale = flame->GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.z, 6.0f * eased, 1e-4f);
    EXPECT_NEAR(scale.x, 0.5f + 0.5f * eased, 1e-4f);
    exhaust->Ease(0.0f);
    EXPECT_NEAR(exhaust->GetCurrentAmount(), eased, 1e-6f) << "no time, no change (a paused game)";

    // It never overshoots, and lands on the target.
    float last = exhaust->GetCurrentAmount();
    for (int i = 0; i < 120; ++i) {
        exhaust->Ease(1.0f / 30);
        ASSERT_GE(exhaust->GetCurrentAmount(), last);
        ASSERT_LE(exhaust->GetCurrentAmount(), 1.0f);
        last = exhaust->GetCurrentAmount();
    }
    EXPECT_EQ(exhaust->GetCurrentAmount(), 1.0f);

    // Cut to none, it dies down and the flame goes out.
    exhaust->SetAmount(0.0f);
    exhaust->Ease(0.1f);
    EXPECT_GT(exhaust->GetCurrentAmount(), 0.0f);
    EXPECT_TRUE(flame->GetActiveSelf());
    for (int i = 0; i < 120; ++i) exhaust->Ease(1.0f / 30);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.0f);
    EXPECT_FALSE(flame->GetActiveSelf());
}

TEST_F(EffectEngineExhaustControllerTest, TheFrameEasesByGameTime) {
    exhaust->SetAmount(0.5f);
    runtime.StepFrames(90, 1.0 / 30);
    EXPECT_EQ(exhaust->GetCurrentAmount(), 0.5f);
}

}  // namespace
