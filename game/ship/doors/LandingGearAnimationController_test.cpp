/*
 * Checks how the landing gear controller and setter work together on a small hand-built ship,
 * without loading content. The fixture puts the animator, setter and controller on one gear object
 * and makes two sibling leg objects, which stand in for each other on screen. TakeOff and Land
 * replay call sequences on both components, and Seconds moves the runtime forward so that the
 * delayed swap can fall due. The tests then read the legs' active flags, the parent of the real
 * legs and the animator's two bools.
 */
#include "game/ship/doors/LandingGearAnimationController.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"

namespace {

class LandingGearTest : public ::testing::Test {
protected:
    LandingGearTest() {
        // These are the two names the setter writes, so the machine must declare both before the
        // tests can read them back.
        for (const char* name : {"IsExtended", "InstantRetract"}) {
            engine::AnimatorParameterData p;
            p.m_name = name;
            machine.GetParameters().push_back(p);
        }
        runtime.BeginCreationBatch();
        ship = runtime.CreateGameObject("Ship");
        engine::GameObject* gear = runtime.CreateGameObject("Gear", nullptr, ship);
        animator = gear->AddComponent<engine::Animator>();
        animator->SetStateMachine(&machine);
        setter = gear->AddComponent<LandingGearAnimationSetter>();
        setter->m_landingGearAnimation = animator;
        // Stored as false on purpose: the setter's OnEnable does not change this field, so the
        // true expected at creation has to come from the controller.
        setter->m_isExtended = false;
        real = runtime.CreateGameObject("RealLegs", nullptr, ship);
        fake = runtime.CreateGameObject("FakeLegs", nullptr, ship);
        controller = gear->AddComponent<LandingGearAnimationController>();
        controller->m_landingGearAnimation = setter;
        controller->m_realLandingLegs = real;
        controller->m_fakeLandingLegs = fake;
        runtime.EndCreationBatch();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest step count, so a quotient just under a whole number
        // loses no step: 9.8 s at 0.1 s gives 98 steps.
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) runtime.Step(dt);
    }
    // The flight layer's take-off and landing.
    void TakeOff() {
        setter->SetExtended(false);
        controller->SwitchToFakeInTime(10.0f);
    }
    void Land() {
        setter->SetExtended(false);
        controller->SwitchToReal();
        setter->SetExtended(false);
        // Ending on true also clears InstantRetract, which SetExtended(false) leaves as it was.
        setter->SetExtended(true);
    }
    // Both objects are tested, so showing both sets of legs, or neither, fails ShowsReal and
    // ShowsFake alike.
    bool ShowsReal() const { return real->GetActiveSelf() && !fake->GetActiveSelf(); }
    bool ShowsFake() const { return !real->GetActiveSelf() && fake->GetActiveSelf(); }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    engine::AnimationStateMachine machine;
    engine::GameObject *ship = nullptr, *real = nullptr, *fake = nullptr;
    engine::Animator* animator = nullptr;
    LandingGearAnimationSetter* setter = nullptr;
    LandingGearAnimationController* controller = nullptr;
};

TEST_F(LandingGearTest, AtCreationTheRealLegsShowExtendedUnderTheController) {
    EXPECT_TRUE(ShowsReal());
    EXPECT_EQ(real->GetTransform().GetParent(), &controller->GetTransform());
    EXPECT_TRUE(setter->IsExtended());
    EXPECT_TRUE(animator->GetBool("IsExtended"));
    EXPECT_FALSE(animator->GetBool("InstantRetract"));
}

TEST_F(LandingGearTest, TheFakeLegsReplaceTheRealOnesTenSecondsAfterTakeOff) {
    TakeOff();
    EXPECT_FALSE(animator->GetBool("IsExtended"));
    Seconds(9.8f);
    EXPECT_TRUE(ShowsReal());
    // This brings the total to 10.2 s, so the two checks bracket the ten-second mark with 0.2 s to
    // spare on each side.
    Seconds(0.4f);
    EXPECT_TRUE(ShowsFake());
    EXPECT_EQ(real->GetTransform().GetParent(), nullptr);  // detached from the ship

    Land();
    // No step runs after Land, so the real legs must be back and reattached by the time its calls
    // return.
    EXPECT_TRUE(ShowsReal());
    EXPECT_EQ(real->GetTransform().GetParent(), &controller->GetTransform());
    EXPECT_EQ(real->GetTransform().GetLocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(animator->GetBool("IsExtended"));
}

TEST_F(LandingGearTest, LandingBeforeTheTenSecondsCancelsTheSwitch) {
    TakeOff();
    Seconds(5.0f);
    Land();
    // By now 15 s have passed since take-off, so a switch still pending would have shown the fake
    // legs.
    Seconds(10.0f);
    EXPECT_TRUE(ShowsReal());
}

TEST_F(LandingGearTest, AGearRetractedWhileHiddenShowsRetractedAtOnce) {
    setter->SetEnabled(false);
    setter->SetExtended(false);
    // Set by hand so that the true expected below can come from OnEnable alone.
    animator->SetBool("InstantRetract", false);
    setter->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("IsExtended"));
    EXPECT_TRUE(animator->GetBool("InstantRetract"));
}

}  // namespace
