/*
 * Runs the text effect through one frame and then a series of opacities, checking after each
 * whether the display is active and how its material is tinted.
 */
#include "game/flight/hyperspace/HyperspaceTextEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

TEST(HyperspaceTextEffectTest, StartsHiddenShowsClampedOpaqueAndHidesAgainAtZero) {
    engine::Runtime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Mission"));
    engine::Material look;
    engine::GameObject* root = runtime.CreateGameObject("HyperspaceText");
    engine::GameObject* display = runtime.CreateGameObject("Display", nullptr, root);
    auto* renderer = display->AddComponent<engine::Renderer>();
    // The renderer starts on a shared material, so the last check can tell whether the effect
    // tinted that one or the renderer's own.
    renderer->SetSharedMaterial(&look);
    auto* effect = root->AddComponent<HyperspaceTextEffect>();
    effect->m_displayObject = display;
    effect->m_renderer = renderer;
    // One step lets Start run, which hides the display.
    runtime.Step(1.0f / 30.0f);
    EXPECT_FALSE(display->GetActiveSelf());
    ASSERT_EQ(HyperspaceTextEffect::Instance(), effect);

    struct Row {
        float alpha;
        bool shown;
        float opacity;
    };
    // Covers above the range, within it, below it and exactly 0. The -0.5 row stays shown with
    // opacity 0, and 0 comes last so that it has a shown display to hide.
    for (const Row& row :
         {Row{1.5f, true, 1.0f}, Row{0.25f, true, 0.25f}, Row{-0.5f, true, 0.0f}, Row{0.0f, false, 0.0f}}) {
        effect->SetAlpha(row.alpha);
        EXPECT_EQ(display->GetActiveSelf(), row.shown) << row.alpha;
        EXPECT_EQ(renderer->GetMaterial()->GetColor("_Tint"), engine::Color(1, 1, 1, row.opacity)) << row.alpha;
    }
    EXPECT_EQ(look.GetColor("_Tint").a, 1.0f) << "the shared look is left alone";
}

}  // namespace
