/*
 * Runs the pulse on a real sprite and text mesh in a small runtime, stepping frames by hand and
 * reading back the colours the targets hold. The pulse is configured while its object is inactive,
 * because waking and enabling take their subscriptions and colours from the values set by then.
 * Covered are a full cycle, the resting alpha, the choice of clock and the optimised material
 * form.
 */
#include "game/interface/widgets/PulseAlphaAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

class PulseAlphaAnimationTest : public ::testing::Test {
protected:
    PulseAlphaAnimationTest() {
        // Two sprites in one collection let a test change the sprite without changing the
        // collection.
        engine::SpriteCollection::SpriteDefinition a, b;
        a.m_name = "glow";
        b.m_name = "glow2";
        collection.Build({a, b}, {engine::PngImage::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)),
                                  engine::PngImage::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255))});
        sprite = runtime.CreateGameObject("Glow")->AddComponent<engine::Sprite>();
        sprite->SetSprite(&collection, "glow");
        // Three different colour channels, so that a lost or swapped one shows.
        sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        text = runtime.CreateGameObject("Label")->AddComponent<MultiFontTextMesh>();
        // The label starts at another alpha than the sprite; the two agree only once the pulse has
        // replaced both.
        text->SetColor({1, 0, 0, 0.3f});
    }
    // The time scale is static and would carry a pause over into the next test.
    ~PulseAlphaAnimationTest() override { engine::Time::SetTimeScale(1.0); }

    // Built inactive so that the scene values are in place when it wakes.
    template <class Configure>
    PulseAlphaAnimation* MakePulse(Configure configure) {
        engine::GameObject* o = runtime.CreateGameObject("Pulse");
        o->SetActive(false);
        auto* pulse = o->AddComponent<PulseAlphaAnimation>();
        pulse->SetTargets({sprite}, {text});
        configure(*pulse);
        o->SetActive(true);
        return pulse;
    }
    PulseAlphaAnimation* MakePulse() {
        return MakePulse([](PulseAlphaAnimation&) {});
    }

    // Outlives the runtime: sprites rebuild from it while the scene is torn down.
    engine::SpriteCollection collection;
    // Declared after the collection, so it is destroyed before it.
    engine::Runtime runtime;
    engine::Sprite* sprite = nullptr;
    MultiFontTextMesh* text = nullptr;
};

TEST_F(PulseAlphaAnimationTest, ACyclePulsesBetweenItsAlphasInWholeStepsKeepingTheColours) {
    PulseAlphaAnimation* pulse = MakePulse();
    float low = 1, high = 0, shownLow = 1, shownHigh = 0;
    int changes = 0;
    // The sprite's own alpha of 1; the first write, about 0.553, counts as a change.
    float shown = sprite->GetColor().a;
    for (int frame = 0; frame < 1571; ++frame) {  // one cycle of 2 pi / 4 s in frames of 1 ms
        runtime.Step(0.001);
        const engine::Color c = sprite->GetColor();
        EXPECT_FLOAT_EQ(c.r, 0.2f);
        EXPECT_FLOAT_EQ(c.b, 0.6f);
        EXPECT_EQ(text->GetData().color.a, c.a);
        EXPECT_EQ(text->GetData().color.r, 1.0f);
        // The targets lag the pulse by less than one step.
        EXPECT_LE(std::abs(c.a - pulse->GetAlphaMod()), 1.0f / 255) << "frame " << frame;
        if (c.a != shown) {
            // Written only when the alpha reached another 1/255 step.
            EXPECT_NE(engine::Mathf::RoundToIntHalfEven(c.a * 255.0), engine::Mathf::RoundToIntHalfEven(shown * 255.0))
                << "frame " << frame;
            ++changes;
            shown = c.a;
        }
        // The pulse's exact alpha and the alpha shown are tracked apart, since the shown one may
        // miss the extremes by up to a step.
        low = std::min(low, pulse->GetAlphaMod());
        high = std::max(high, pulse->GetAlphaMod());
        shownLow = std::min(shownLow, c.a);
        shownHigh = std::max(shownHigh, c.a);
    }
    // Half the range of 0.75 on either side of 0.5.
    EXPECT_NEAR(low, 0.125f, 1e-4f);
    EXPECT_NEAR(high, 0.875f, 1e-4f);
    EXPECT_NEAR(shownLow, 0.125f, 1.0f / 255);
    EXPECT_NEAR(shownHigh, 0.875f, 1.0f / 255);
    // About 380 steps are crossed in the cycle, far fewer than the frames.
    EXPECT_GT(changes, 360);
    // The alpha travels 0.75 down and 0.75 up again in a cycle: 1.5 * 255 = 382.5 steps.
    EXPECT_LT(changes, 400);
}

TEST_F(PulseAlphaAnimationTest, ADisabledPulseRestsAtItsStartingAlpha) {
    PulseAlphaAnimation* pulse = MakePulse();
    // Moves the pulse well away from rest: the tenth frame shows the counter at 0.75 + 9 * 0.05 =
    // 1.2, an alpha of about 0.126.
    for (int i = 0; i < 10; ++i) runtime.Step(0.05);
    pulse->SetEnabled(false);
    // The formula at the default start time, with sin(3) = 0.141.
    const float rest = 0.75f * std::sin(0.75f * 4.0f) * 0.5f + 0.5f;
    EXPECT_NEAR(rest, 0.553f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, rest);
    EXPECT_FLOAT_EQ(text->GetData().color.a, rest);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.4f);
}

TEST_F(PulseAlphaAnimationTest, OnlyAnUnscaledPulseGoesOnWhileTheGameIsPaused) {
    for (const bool unscaled : {false, true}) {
        PulseAlphaAnimation* pulse = MakePulse([&](PulseAlphaAnimation& p) { p.SetUseUnscaledTime(unscaled); });
        runtime.Step(0.1);
        engine::Time::SetTimeScale(0.0);
        // One paused frame has to pass before the alpha is sampled. Update computes the alpha
        // before it adds the frame's time, so this frame still shows the time added by the last
        // running one.
        runtime.Step(0.1);
        const float before = sprite->GetColor().a;
        // The unscaled counter goes from 0.85 to 1.35 here, taking the alpha from about 0.40 to
        // 0.21.
        for (int i = 0; i < 5; ++i) runtime.Step(0.1);
        if (unscaled)
            EXPECT_NE(sprite->GetColor().a, before);
        else
            EXPECT_EQ(sprite->GetColor().a, before);
        engine::Time::SetTimeScale(1.0);
        // Both rounds share the sprite and the label, so the first pulse must be gone before the
        // second starts writing to them.
        runtime.DestroyImmediate(&pulse->GetGameObject());
    }
}

TEST_F(PulseAlphaAnimationTest, TheOptimisedFormHandsTheMaterialToTheSpritesAndSwitchesItselfOff) {
    engine::Material pulsing;
    PulseAlphaAnimation* pulse = MakePulse([&](PulseAlphaAnimation& p) { p.SetOptimised(&pulsing); });
    auto* renderer = sprite->GetGameObject().GetComponent<engine::Renderer>();
    // The material is in place on enabling, before any frame has run.
    EXPECT_EQ(sprite->GetMaterialOverride(), &pulsing);
    EXPECT_EQ(renderer->GetSharedMaterial(), &pulsing);
    runtime.Step(0.1);
    // The first frame's update switched it off; the frame after it must leave the alpha alone.
    EXPECT_FALSE(pulse->IsEnabled());
    const float alpha = sprite->GetColor().a;
    runtime.Step(0.1);
    EXPECT_EQ(sprite->GetColor().a, alpha);

    // A change of sprite applies the material again.
    sprite->SetMaterialOverride(nullptr);
    // The override was cleared first, so finding it again shows that the callback ran, although
    // the component is disabled by now.
    sprite->SetSprite("glow2");
    EXPECT_EQ(sprite->GetMaterialOverride(), &pulsing);

    // Gone, it no longer hears the sprite.
    runtime.DestroyImmediate(&pulse->GetGameObject());
    sprite->SetMaterialOverride(nullptr);
    sprite->SetSprite("glow");
    EXPECT_EQ(sprite->GetMaterialOverride(), nullptr);
}

}  // namespace
