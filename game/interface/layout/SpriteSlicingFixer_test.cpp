/*
 * Runs the component through its first frame, once with a sprite and once without, and checks the
 * resulting border or the logged error.
 */
#include "game/interface/layout/SpriteSlicingFixer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector4.h"
#include "engine/sprites/SlicedSprite.h"

namespace {

TEST(SpriteSlicingFixer, AtStartAllFourBordersTakeTheUniformBorder) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Ring");
    auto* sprite = o->AddComponent<engine::SlicedSprite>();
    // Four different values, so a side that was left alone or swapped would show.
    sprite->SetBorder({3, 5, 7, 9});
    // SetUp must come before the first step, since Start applies the border during it.
    o->AddComponent<SpriteSlicingFixer>()->SetUp(sprite, 12.0f);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(sprite->GetBorder(), engine::Vector4(12, 12, 12, 12));
}

TEST(SpriteSlicingFixer, WithoutASlicedSpriteItSaysWhatIsMissing) {
    engine::LogCapture log;
    engine::Runtime runtime;
    runtime.CreateGameObject("Ring")->AddComponent<SpriteSlicingFixer>();
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SlicedSprite"));
}

}  // namespace
