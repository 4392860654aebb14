/*
 * Checks the environment through what drawing reads from it: the sky's draw item, the gathered
 * scene lighting and the fog amount. The fixture builds a small scene with a camera, a
 * one-triangle sky and an ambient light, and tests change the environment and gather again. Fog
 * needs none of that scene, so its cases run as a table against a bare component.
 */
#include "engine/render/RenderEnvironment.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"
#include "engine/model/Skybox.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/window/DrawList.h"

namespace engine {
namespace {

// The sky object carries both the Skybox and the environment; the Skybox points at the fixture's
// own model, which the tests leave unchanged.
class RenderEnvironmentTest : public ::testing::Test {
protected:
    RenderEnvironmentTest() {
        ModelPrimitive& triangle = sky.GetMeshes().emplace_back().m_primitives.emplace_back();
        triangle.m_positions = {{-1, -1, 1}, {1, -1, 1}, {0, 1, 1}};
        triangle.m_indices = {0, 1, 2};
        triangle.m_material = 0;
        ModelMaterial night;
        // Three different channels, none of them 1, so a tint that is dropped, replaced or applied
        // to the wrong channel shows up in the expected colours.
        night.m_baseColor = Color(0.2f, 0.4f, 0.5f, 1);
        sky.GetMaterials().push_back(night);
        camera = runtime.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->SetFarClipPlane(200);
        GameObject* skyObject = runtime.CreateGameObject("Sky");
        skyObject->AddComponent<Skybox>()->m_model = &sky;
        environment = skyObject->AddComponent<RenderEnvironment>();
        ambient = runtime.CreateGameObject("Ambient")->AddComponent<Light>();
        ambient->SetType(LightType::Ambient);
        ambient->SetColor({0.2f, 0.2f, 0.3f, 1});
    }
    // Gathers anew on each call, so changes made to the environment since the last call are seen.
    // The result refers to an item of the shared list, so read it before calling again.
    const DrawItem& SkyItem() {
        list.Gather(*camera, runtime);
        EXPECT_FALSE(list.GetItems().empty());
        // The sky triangle is the only geometry in the scene, so the first item is taken to be the
        // sky.
        return list.GetItems().front();
    }

    Runtime runtime;
    Model sky;
    Camera* camera = nullptr;
    RenderEnvironment* environment = nullptr;
    Light* ambient = nullptr;
    DrawList list;
};

TEST_F(RenderEnvironmentTest, TheSceneSkyMaterialTintsAndTurnsTheSky) {
    EXPECT_EQ(RenderEnvironment::Active(), environment);
    EXPECT_EQ(SkyItem().material.tint, Color(0.2f, 0.4f, 0.5f, 1)) << "no sky material: the model's colours";

    auto material = std::make_unique<Material>();
    material->SetColor("_Color", {2, 1, 0.5f, 1});
    material->SetFloat("_Rotation", 90);
    environment->SetSkyboxMaterial(std::move(material));
    const DrawItem& item = SkyItem();
    // Model colour times material colour per channel: 0.2 * 2, 0.4 * 1 and 0.5 * 0.5. The unset
    // "_Tint" reads white and changes nothing.
    EXPECT_EQ(item.material.tint, Color(0.4f, 0.4f, 0.25f, 1));
    // A quarter turn about up takes the sky's forward (+z) to +x.
    const Vector3 forward = item.localToWorld.MultiplyVector({0, 0, 1}).Normalized();
    // Compared with a tolerance because the sine and cosine of a quarter turn are not exact in
    // floats.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(forward, {1, 0, 0}, 1e-4f));

    // Without an enabled environment the sky is drawn as modelled.
    environment->SetEnabled(false);
    EXPECT_EQ(RenderEnvironment::Active(), nullptr);
    EXPECT_EQ(SkyItem().material.tint, Color(0.2f, 0.4f, 0.5f, 1));
}

TEST_F(RenderEnvironmentTest, AmbientIntensityScalesTheAmbientLight) {
    environment->SetAmbientIntensity(2.0f);
    const Color lit = SceneLighting::Gather(runtime).ambient;
    // The light's 0.2 red and 0.3 blue are doubled, while alpha stays at 1 and is not scaled.
    EXPECT_FLOAT_EQ(lit.r, 0.4f);
    EXPECT_FLOAT_EQ(lit.b, 0.6f);
    EXPECT_FLOAT_EQ(lit.a, 1.0f);
    // The light itself was never changed, so its own 0.2 comes back once the environment is
    // withdrawn.
    environment->SetEnabled(false);
    EXPECT_FLOAT_EQ(SceneLighting::Gather(runtime).ambient.r, 0.2f);
}

// One row of the fog table: the settings, the distance asked for and the amount expected.
struct FogCase {
    bool on;
    float start, end, distance, expected;
};

class FogAmountTest : public ::testing::TestWithParam<FogCase> {};

TEST_P(FogAmountTest, LinearFromStartToEnd) {
    Runtime runtime;
    auto* environment = runtime.CreateGameObject("Sky")->AddComponent<RenderEnvironment>();
    const FogCase c = GetParam();
    environment->SetFogEnabled(c.on);
    environment->SetFogStartDistance(c.start);
    environment->SetFogEndDistance(c.end);
    EXPECT_FLOAT_EQ(environment->FogAmount(c.distance), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FogAmountTest,
                         ::testing::Values(FogCase{false, 0, 100, 500, 0},  // off: never fogged
                                           FogCase{true, 100, 300, 50, 0}, FogCase{true, 100, 300, 200, 0.5f},
                                           FogCase{true, 100, 300, 900, 1},
                                           FogCase{true, 100, 100, 100, 1},  // no range: a wall at the start
                                           FogCase{true, 100, 50, 99, 0}));

}  // namespace
}  // namespace engine
