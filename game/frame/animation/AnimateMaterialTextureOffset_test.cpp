/*
 * Runs the texture scroll and the colour animation on real renderers and checks what lands in
 * their materials. The tests start from one material shared by every panel, so comparing pointers
 * and values shows whether a component wrote to the shared material or to a copy. The runtime's
 * Step starts the components, and the scroll test then calls Tick itself to control the frame
 * time.
 */
#include "game/frame/animation/AnimateMaterialTextureOffset.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/animation/AnimateMaterialColours.h"

namespace {

// Three panels that share one material; GetSharedMaterial differs from &look as soon as a renderer
// has been given a copy.
class AnimatedMaterialTest : public ::testing::Test {
protected:
    AnimatedMaterialTest() {
        runtime.SetActiveScene(runtime.CreateScene("S"));
        for (engine::Renderer*& r : renderers) {
            r = runtime.CreateGameObject("Panel")->AddComponent<engine::Renderer>();
            r->SetSharedMaterial(&look);
        }
    }
    engine::Runtime runtime;
    engine::Material look;
    engine::Renderer* renderers[3] = {};
};

TEST_F(AnimatedMaterialTest, AScrollingOffsetWrapsPastOneIntoJustAboveZero) {
    auto* scroll = renderers[0]->GetGameObject().AddComponent<AnimateMaterialTextureOffset>();
    scroll->m_offset = {0.6f, 0.0f};
    // A step of zero seconds starts the component without moving the offset.
    runtime.Step(0.0);  // starts: its own copy of the material
    engine::Material* own = renderers[0]->GetSharedMaterial();
    ASSERT_NE(own, &look);
    // Each tick adds 0.6 / 30 = 0.02, so 49 ticks reach 0.98, still below the wrap.
    for (int frame = 1; frame <= 49; ++frame) scroll->Tick(1.0f / 30.0f);
    EXPECT_NEAR(own->GetMainTextureOffset().x, 0.98f, 1e-4f);
    scroll->Tick(1.0f / 30.0f);
    // Two more ticks make 1.02, which wraps to 0.02. Checking here and not at tick 50 keeps
    // rounding around exactly 1 from deciding the result.
    scroll->Tick(1.0f / 30.0f);
    EXPECT_NEAR(own->GetMainTextureOffset().x, 0.02f, 1e-4f) << "past 1 after 50 frames, on from 0";
    EXPECT_EQ(look.GetMainTextureOffset().x, 0.0f) << "the shared material is untouched";
}

TEST_F(AnimatedMaterialTest, SpeedOnlyWritesTheSpeedOnceAndStops) {
    auto* scroll = renderers[0]->GetGameObject().AddComponent<AnimateMaterialTextureOffset>();
    scroll->m_offset = {0.25f, -0.5f};
    scroll->m_setMaterialSpeedOnly = true;
    // Without a copy of its own the component writes straight into look, where the test can read
    // the speed.
    scroll->m_instantiateMaterial = false;
    runtime.Step(0.0);
    EXPECT_EQ(look.GetVector("_MainTex"), engine::Vector4(0.25f, -0.5f, 0, 0));
    EXPECT_FALSE(scroll->IsEnabled());
}

TEST_F(AnimatedMaterialTest, ColoursAreWrittenToOneSharedCopyOnlyOnceTheirIndexChanges) {
    auto* colours = renderers[0]->GetGameObject().AddComponent<AnimateMaterialColours>();
    colours->m_renderer = renderers[0];
    colours->m_additionalRenderers.emplace_back(renderers[1]);
    colours->m_colours = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    // Enabled before its fields were set: enabling again makes the copy.
    colours->SetEnabled(false);
    colours->SetEnabled(true);
    engine::Material* copy = renderers[0]->GetSharedMaterial();
    ASSERT_NE(copy, &look);
    EXPECT_EQ(renderers[1]->GetSharedMaterial(), copy);
    EXPECT_EQ(renderers[2]->GetSharedMaterial(), &look);
    const int32_t colour = engine::Material::PropertyToID("_EmissiveColor");
    // Three frames with the index unchanged must leave the copy without the colour property.
    runtime.StepFrames(3, 0.1);
    EXPECT_FALSE(copy->HasColor(colour)) << "index 0 from the start: nothing written";
    colours->m_colourIndex = 1;
    // Index 1 goes with the second intensity, so only _EmissiveMultiplier2 may appear and
    // _EmissiveMultiplier1 must stay absent.
    colours->m_colourIntensity2 = 2.5f;
    runtime.Step(0.1);
    EXPECT_EQ(copy->GetColor(colour), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(copy->GetFloat("_EmissiveMultiplier2"), 2.5f);
    EXPECT_FALSE(copy->HasFloat(engine::Material::PropertyToID("_EmissiveMultiplier1")));
    colours->m_colourIndex = 5;  // past the list: left as it was
    runtime.Step(0.1);
    EXPECT_EQ(copy->GetColor(colour), engine::Color(0, 1, 0, 1));
}

}  // namespace
