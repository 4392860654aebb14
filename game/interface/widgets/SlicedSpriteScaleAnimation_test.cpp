/*
 * Checks the swing against the same sine formula computed in the test, including while the time
 * scale is 0, and checks that a sprite without size stays still. The values worked out in Start
 * are compared first, then the node's scale after several frames.
 */
#include "game/interface/widgets/SlicedSpriteScaleAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sprites/SlicedSprite.h"

namespace {

TEST(SlicedSpriteScaleAnimation, BreathesInRealTimeBySpriteUnitsTurnedIntoNodeScale) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Frame");
    o->GetTransform().SetLocalScale({2, 1, 3});
    auto* frame = o->AddComponent<engine::SlicedSprite>();
    frame->SetDimensions({200, 50});
    // The animation sits on a different object from the sprite, so the test also shows that it is
    // the sprite's node that moves.
    auto* breathe = runtime.CreateGameObject("Breathe")->AddComponent<SlicedSpriteScaleAnimation>();
    breathe->SetSprite(frame);
    breathe->SetSwing({10, 5}, {8, 2});

    // The first step runs Start, so the sprite and the swing had to be set before it.
    runtime.Step(0.1);
    // 10 units of a 200-wide sprite is 0.05 of node scale; the rest point sits a quarter lower.
    EXPECT_FLOAT_EQ(breathe->GetTransformScaleAmount().x, 0.05f);
    // On y, 5 units of a height of 50 give 0.1, and a quarter of that, 0.025, comes off the scale
    // of 1.
    EXPECT_FLOAT_EQ(breathe->GetTransformScaleAmount().y, 0.1f);
    EXPECT_FLOAT_EQ(breathe->GetStartScale().x, 2.0f - 0.0125f);
    EXPECT_FLOAT_EQ(breathe->GetStartScale().y, 1.0f - 0.025f);

    // It goes on while the game is paused.
    engine::Time::SetTimeScale(0.0);
    for (int i = 0; i < 7; ++i) runtime.Step(0.1);
    // No step follows this reading, so it is the time the last Update used.
    const double t = engine::Time::RealtimeSinceStartup();
    const engine::Vector3 scale = o->GetTransform().GetLocalScale();
    EXPECT_NEAR(scale.x, 1.9875 + 0.05 * std::sin(t * 8), 1e-5);
    EXPECT_NEAR(scale.y, 0.975 + 0.1 * std::sin(t * 2), 1e-5);
    EXPECT_EQ(scale.z, 3.0f);
    // The time scale is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    engine::Time::SetTimeScale(1.0);
}

TEST(SlicedSpriteScaleAnimation, ASpriteWithoutSizeHasNoSwing) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Flat");
    auto* frame = o->AddComponent<engine::SlicedSprite>();
    frame->SetDimensions({0, 0});
    auto* breathe = o->AddComponent<SlicedSpriteScaleAnimation>();
    breathe->SetSprite(frame);
    // The default swing of 10 on x meets a width of 0 and becomes 0. The rest point is then not
    // lowered either, so the scale stays exactly 1.
    for (int i = 0; i < 3; ++i) runtime.Step(0.1);
    EXPECT_EQ(o->GetTransform().GetLocalScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
