#include "game/missions/hazards/RadiationAudioController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

TEST(RadiationAudioControllerTest, TheFirstIntakeIsHeardOnlyAfterFourSecondsThenRisesRepeatsAndFalls) {
    engine::Runtime runtime;
    auto* sound = runtime.CreateGameObject("Radiation")->AddComponent<RadiationAudioController>();
    const float step = static_cast<float>(engine::Time::FixedDeltaTime());
    ASSERT_GT(step, 0.0f);
    const int wait = static_cast<int>(4.0f / step);
    // Intake in the first 4 s is not counted.
    for (int frame = 0; frame < wait - 1; ++frame) EXPECT_EQ(sound->Step(step, 1.0f * step), "") << frame;
    EXPECT_FLOAT_EQ(sound->GetPrevious(), 0.0f);
    std::string first;
    for (int frame = 0; frame < 3 && first.empty(); ++frame) first = sound->Step(step, 3.0f * step);
    EXPECT_EQ(first, RadiationAudioController::c_upHighEvent) << "above the high threshold: spelled as the bank has it";
    EXPECT_NEAR(sound->GetPrevious(), 3.0f, 1e-3f);

    // While it goes on: a repeat every 4 s, high or low by the rate; below the low threshold none.
    struct Case {
        float rate;
        std::string heard;
    };
    for (const Case& c : {Case{3.0f, RadiationAudioController::c_highEvent},
                          Case{1.0f, RadiationAudioController::c_lowEvent}, Case{0.2f, ""}}) {
        std::string heard;
        for (int frame = 0; frame < wait + 2 && heard.empty(); ++frame) heard = sound->Step(step, c.rate * step);
        EXPECT_EQ(heard, c.heard) << "at " << c.rate << " per second";
    }
    // It stops: heard once the wait is over, and the next intake rises again (not high).
    std::string down;
    for (int frame = 0; frame < wait + 2 && down.empty(); ++frame) down = sound->Step(step, 0.0f);
    EXPECT_EQ(down, RadiationAudioController::c_downEvent);
    std::string up;
    for (int frame = 0; frame < wait + 2 && up.empty(); ++frame) up = sound->Step(step, 1.0f * step);
    EXPECT_EQ(up, RadiationAudioController::c_upEvent);
}

}  // namespace
