/*
 * Exercises two alpha animators on a small scene: AnimateDetailAlpha, which writes one product to
 * all its parts, and AnimateSpriteAlpha, which scales each sprite's own starting alpha. The
 * fixture's two icons start at alpha 0.8 so that the difference shows: the first animator replaces
 * that value, the second multiplies it.
 */
#include "game/interface/animation/AnimateDetailAlpha.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/frame/animation/AnimateSpriteAlpha.h"

namespace {

class AnimatedAlphaTest : public ::testing::Test {
protected:
    AnimatedAlphaTest() {
        runtime.SetActiveScene(runtime.CreateScene("S"));
        panel = runtime.CreateGameObject("Panel");
        for (engine::Sprite*& s : sprites) {
            s = runtime.CreateGameObject("Icon", nullptr, panel)->AddComponent<engine::Sprite>();
            s->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        }
    }
    engine::Runtime runtime;
    engine::GameObject* panel = nullptr;
    engine::Sprite* sprites[2] = {};
};

TEST_F(AnimatedAlphaTest, TheDetailAlphaMultipliesAndReEnablingGoesBackToTheCreationAlpha) {
    engine::Material look;
    look.SetColor("_Tint", {1, 0.5f, 0, 1});
    auto* glass = runtime.CreateGameObject("Glass")->AddComponent<engine::Renderer>();
    glass->SetSharedMaterial(&look);
    auto* fade = panel->AddComponent<AnimateDetailAlpha>();
    for (engine::Sprite* s : sprites) fade->m_sprites.emplace_back(s);
    fade->m_tintRenderers.emplace_back(glass);
    // Set after AddComponent has woken the component on its active panel, so the remembered
    // creation alpha is still 1.
    fade->m_alpha = 0.5f;
    // Applies without waiting for a frame: 0.5 x 0.5 = 0.25 replaces the icons' 0.8.
    fade->SetDetailAlpha(0.5f);
    for (engine::Sprite* s : sprites) EXPECT_EQ(s->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(glass->GetSharedMaterial()->GetColor("_Tint"), engine::Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(look.GetColor("_Tint"), engine::Color(1, 0.5f, 0, 1)) << "its own copy took it";

    // Enabled again, the animated alpha is back at its creation value (1).
    fade->SetEnabled(false);
    fade->SetEnabled(true);
    fade->Tick();
    // The detail alpha is not reset by the toggle, so the product is 1 x 0.5.
    EXPECT_EQ(sprites[0]->GetColor().a, 0.5f);
}

TEST_F(AnimatedAlphaTest, SpriteAlphasScaleTheirCreationAlphasAndMayStartHidden) {
    auto* fade = panel->AddComponent<AnimateSpriteAlpha>();  // takes the sprites below it
    fade->m_alphaMultiplier = 0.5f;
    runtime.Step(0.1);
    // The multiplier 0.5 times the creation alpha 0.8.
    EXPECT_FLOAT_EQ(sprites[1]->GetColor().a, 0.4f);
    EXPECT_EQ(sprites[1]->GetColor().b, 0.6f);

    engine::GameObject* other = runtime.CreateGameObject("Other");
    engine::Sprite* hidden = runtime.CreateGameObject("Icon", nullptr, other)->AddComponent<engine::Sprite>();
    hidden->SetColor({1, 1, 1, 0.5f});
    other->SetActive(false);  // made as content makes it: fields set before it wakes
    other->AddComponent<AnimateSpriteAlpha>()->m_startWithZeroAlpha = true;
    other->SetActive(true);
    // The zero is there as soon as the object wakes, before any frame. The step after it brings
    // back 0.5, which shows that waking read the sprite's alpha before overwriting it.
    EXPECT_EQ(hidden->GetColor().a, 0.0f);
    runtime.Step(0.1);
    EXPECT_EQ(hidden->GetColor().a, 0.5f) << "its creation alpha was remembered";
}

}  // namespace
