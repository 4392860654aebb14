/*
 * Checks the lightning beam and the simple beam on small object trees built by hand. Both tests
 * wire the handles first, step the runtime once with zero time, expect a hidden body, and only
 * then call SetUp. After that the lightning test follows tiling, material and scroll through a
 * chain of calls whose state carries over, and the simple test compares the poses and scales of
 * the parts.
 */
#include "game/frontend/effects/LightningBeamDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/SimpleBeamDisplay.h"

namespace {

using engine::Vector3;

class BeamDisplayTest : public ::testing::Test {
protected:
    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        return runtime.CreateGameObject(name, nullptr, parent);
    }
    engine::Runtime runtime;
};

// The texture repeats a quarter per unit of length, never more than twice.
TEST_F(BeamDisplayTest, TheLightningTextureTilesWithTheLengthUpToItsMaximum) {
    engine::GameObject* root = Make("Lightning");
    engine::GameObject* body = Make("Body", root);
    auto* renderer = body->AddComponent<engine::Renderer>();
    engine::Material shared;
    renderer->SetSharedMaterial(&shared);
    auto* beam = root->AddComponent<LightningBeamDisplay>();
    // The handles are set before the runtime steps, because the hide at Start reaches the body
    // through m_showHieararchy.
    beam->m_lightningRenderer = renderer;
    beam->m_showHieararchy = body;
    beam->m_beamLengthTransform = &body->GetTransform();
    beam->m_uvScaleMultiplier = 0.25f;
    beam->m_maxUvScale = 2.0f;
    runtime.Step(0.0);
    EXPECT_FALSE(body->GetActiveSelf()) << "hidden until set up";

    struct Case {
        float length, tiling;
    };
    // The lengths fall above the maximum, below it and at zero: 10 x 0.25 = 2.5 is cut to 2, 4 x
    // 0.25 gives 1, and no length gives 0.
    for (const Case c : {Case{10.0f, 2.0f}, Case{4.0f, 1.0f}, Case{0.0f, 0.0f}}) {
        beam->SetUp({0, 0, 0}, {0, 0, c.length}, 1.0f);
        EXPECT_FLOAT_EQ(beam->GetTiling().y, c.tiling) << c.length;
        ASSERT_NE(beam->GetMaterialCopy(), nullptr);
        EXPECT_FLOAT_EQ(beam->GetMaterialCopy()->GetMainTextureScale().y, c.tiling);
    }
    // Three set-ups have scaled the copy's texture by now, so a shared scale still at 1 shows that
    // none of them wrote to the shared material.
    EXPECT_NE(beam->GetMaterialCopy(), &shared) << "the shared material is left alone";
    EXPECT_FLOAT_EQ(shared.GetMainTextureScale().y, 1.0f);
    EXPECT_TRUE(body->GetActiveSelf());

    // The scroll wraps into 0..1 and the texture flips once the two waves turn negative.
    beam->Animate(1.0f, 0.3f);  // 4 x 0.3 = 1.2 -> 0.2
    EXPECT_NEAR(beam->GetBeamAnim().y, 0.2f, 1e-5f);
    EXPECT_NEAR(beam->GetMaterialCopy()->GetMainTextureOffset().y, 0.2f, 1e-5f);
    // At phase 0.3 the sum is sin 0.3 + cos 0.51, about 0.30 + 0.87, which is above 0, so the
    // texture is not flipped.
    EXPECT_EQ(beam->GetTiling().x, 1.0f);
    beam->Animate(1.0f, 1.5f);  // phase 1.8: sin 1.8 + cos 3.06 < 0
    EXPECT_EQ(beam->GetTiling().x, -1.0f);
    beam->Hide();
    EXPECT_FALSE(body->GetActiveSelf());
}

// The body sits at the midpoint along the beam, thickness goes across, the ends face each other.
TEST_F(BeamDisplayTest, TheSimpleBeamStretchesItsBodyBetweenTheEnds) {
    engine::GameObject* root = Make("Beam");
    engine::GameObject* body = Make("Body", root);
    engine::GameObject* across = Make("Across", body);
    engine::GameObject* first = Make("Start", root);
    engine::GameObject* last = Make("End", root);
    engine::GameObject* endsScale = Make("EndsScale", first);
    auto* beam = root->AddComponent<SimpleBeamDisplay>();
    beam->m_beamLengthTransform = &body->GetTransform();
    beam->m_thicknessScale = &across->GetTransform();
    beam->m_startTransform = &first->GetTransform();
    beam->m_endTransform = &last->GetTransform();
    beam->m_rotateBeamEnds = true;
    beam->m_thicknessScaleEnds = &endsScale->GetTransform();
    beam->m_doThicknessScaleEnds = true;
    beam->m_showHieararchy = body;
    runtime.Step(0.0);
    EXPECT_FALSE(body->GetActiveSelf());

    // The beam runs along z from 3 to 13, so the midpoint is at 8 and the body's z scale has to be
    // 10.
    const Vector3 start{1, 2, 3}, end{1, 2, 13};
    beam->SetUp(start, end, 0.5f);
    EXPECT_TRUE(body->GetActiveSelf());
    const Vector3 mid = body->GetTransform().GetPosition();
    EXPECT_NEAR(Vector3::Distance(mid, {1, 2, 8}), 0.0f, 1e-4f);
    EXPECT_NEAR(body->GetTransform().GetLocalScale().z, 10.0f, 1e-4f);
    // The across object is a child of the body, so its local scale is read: the body's stretch of
    // 10 does not enter into it.
    EXPECT_NEAR(across->GetTransform().GetLocalScale().x, 0.5f, 1e-6f);
    EXPECT_NEAR(across->GetTransform().GetLocalScale().z, 1.0f, 1e-6f);
    EXPECT_NEAR(endsScale->GetTransform().GetLocalScale().y, 0.5f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(first->GetTransform().GetPosition(), start), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(last->GetTransform().GetPosition(), end), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(first->GetTransform().GetForward(), {0, 0, 1}), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(last->GetTransform().GetForward(), {0, 0, -1}), 1.0f, 1e-4f);
    beam->Hide();
    EXPECT_FALSE(body->GetActiveSelf());
    EXPECT_FALSE(beam->IsShown());
}

}  // namespace
