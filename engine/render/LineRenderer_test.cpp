/*
 * Exercises three pieces of render preparation without drawing anything: line strips, particle
 * billboards and the gathering of scene lights. Each builds its result in memory, and the tests
 * read the vertices, colours, texture coordinates or light list back. The line tests rebuild into
 * one Mesh several times, so they also rely on each build replacing what the previous one left.
 * Tests that need scene objects make their own Runtime, which keeps objects from one test out of
 * the next.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace engine {
namespace {

// Compares by distance rather than per component. A NaN coordinate makes the comparison false, so
// a broken vertex fails the test.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

TEST(LineRendererTest, AStripFacingTheCameraWithWidthsAndColoursAlongIt) {
    Runtime runtime;
    GameObject* o = runtime.CreateGameObject("Beam");
    // Has no effect on the first build, since lines use world space by default; it matters once
    // world space is switched off below.
    o->GetTransform().SetPosition({10, 0, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetPosition(7, {1, 1, 1});  // ignored
    EXPECT_EQ(line->GetPosition(7), Vector3());
    line->SetStartWidth(1);
    line->SetEndWidth(3);
    line->SetStartColor(Color(1, 0, 0, 1));
    line->SetEndColor(Color(0, 0, 1, 1));
    Mesh strip;
    // Seen from straight above (+y): the strip spreads along z.
    ASSERT_TRUE(line->BuildMesh({2, 10, 0}, strip));
    ASSERT_EQ(strip.GetVertices().size(), 4u);
    // Half the width goes to each side of the line: start width 1 gives 0.5, end width 3 gives
    // 1.5. The absolute value leaves open which side comes first in a pair.
    EXPECT_NEAR(std::fabs(strip.GetVertices()[0].z), 0.5f, 1e-5f);
    EXPECT_NEAR(std::fabs(strip.GetVertices()[2].z), 1.5f, 1e-5f);
    EXPECT_EQ(strip.GetVertices()[0].y, 0.0f);
    EXPECT_EQ(strip.GetColors()[0], Color32(255, 0, 0, 255));
    // Vertices 2 and 3 belong to the last point, so vertex 3 carries the pure end colour.
    EXPECT_EQ(strip.GetColors()[3], Color32(0, 0, 255, 255));
    EXPECT_EQ(strip.GetTriangles().size(), 6u);

    // In the object's space the points move with it.
    line->SetUseWorldSpace(false);
    ASSERT_TRUE(line->BuildMesh({12, 10, 0}, strip));
    // Local x from 0 to 4 becomes 10 to 14 with the object at x = 10, so the centre is 12.
    EXPECT_NEAR(strip.GetBounds().center.x, 12.0f, 1e-5f);
    // A camera on the line itself still gets a strip of the right width.
    ASSERT_TRUE(line->BuildMesh({20, 0, 0}, strip));
    // From here the view direction is parallel to the line, so their cross product gives no
    // sideways direction. The first pair must still be the start width apart.
    EXPECT_NEAR(Vector3::Distance(strip.GetVertices()[0], strip.GetVertices()[1]), 1.0f, 1e-4f);
    line->SetPositionCount(1);
    EXPECT_FALSE(line->BuildMesh({0, 10, 0}, strip));
}

TEST(LineRendererTest, TheTextureStretchesOverTheLineOrRepeatsOncePerUnitOfLength) {
    Runtime runtime;
    auto* line = runtime.CreateGameObject("Path")->AddComponent<LineRenderer>();
    // Unequal segments of length 1 and 3 tell distance apart from point index: the middle point
    // lies at 1/4 = 0.25 of the length, where counting points would give 0.5.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    Mesh strip;
    ASSERT_TRUE(line->BuildMesh({2, 10, 0}, strip));
    ASSERT_EQ(strip.GetUV().size(), 6u);
    EXPECT_FLOAT_EQ(strip.GetUV()[2].x, 0.25f);
    EXPECT_FLOAT_EQ(strip.GetUV()[4].x, 1.0f);
    line->SetTextureMode(LineTextureMode::Tile);
    ASSERT_TRUE(line->BuildMesh({2, 10, 0}, strip));
    // In tile mode the coordinate is the distance itself, 1 at the middle point and 4 at the end.
    EXPECT_FLOAT_EQ(strip.GetUV()[2].x, 1.0f);
    EXPECT_FLOAT_EQ(strip.GetUV()[5].x, 4.0f);
    EXPECT_FLOAT_EQ(strip.GetUV()[5].y, 1.0f);
}

TEST(ParticleBillboardsTest, SquaresFaceTheCameraTurnedAndSkippingBrokenParticles) {
    // Two drawable particles, then one of size zero and one with a NaN position; only the first
    // two may produce geometry.
    std::vector<DrawParticle> particles = {{{0, 0, 0}, 2.0f, 0.0f, Color(1, 0, 0, 1)},
                                           {{5, 0, 0}, 2.0f, 90.0f, Color(0, 1, 0, 0.5f)},
                                           {{9, 0, 0}, 0.0f, 0.0f, Color(1, 1, 1, 1)},
                                           {{std::nanf(""), 0, 0}, 1.0f, 0.0f, Color(1, 1, 1, 1)}};
    Mesh squares;
    // A camera looking down -y: its right is +x, its up is +z.
    ParticleSystemRenderer::BuildBillboards(particles, Vector3::Right, Vector3::Forward, squares);
    ASSERT_EQ(squares.GetVertices().size(), 8u) << "no size or not finite: skipped";
    // Size 2 is the full edge, so corners lie 1 from the centre along right and up. Vertices 0 and
    // 3 are opposite corners.
    EXPECT_TRUE(Near(squares.GetVertices()[0], {-1, 0, -1}));
    EXPECT_TRUE(Near(squares.GetVertices()[3], {1, 0, 1}));
    // Turned a quarter clockwise: the bottom-left corner goes to the top-left.
    EXPECT_TRUE(Near(squares.GetVertices()[4], {4, 0, 1}));
    // Alpha 0.5 scales to 127.5 and is expected to round up to 128.
    EXPECT_EQ(squares.GetColors()[4], Color32(0, 255, 0, 128));
    EXPECT_EQ(squares.GetTriangles().size(), 12u);
}

TEST(SceneLightingTest, DefaultWithoutLightsOtherwiseTheBrightestFourAndSummedAmbient) {
    Runtime runtime;
    const SceneLighting none = SceneLighting::Gather(runtime);
    EXPECT_EQ(none.directional.size(), 1u);
    EXPECT_GT(none.ambient.r, 0.0f);

    // Intensities run from 0.1 to 0.6. Disabling the 0.6 light leaves five candidates for four
    // places, so 0.5 to 0.2 remain.
    for (int i = 0; i < 6; ++i) {
        GameObject* o = runtime.CreateGameObject("Sun");
        // A quarter turn about x takes the forward axis from +z to -y, the direction checked
        // below.
        o->GetTransform().SetEulerAngles({90, 0, 0});  // shining down
        auto* light = o->AddComponent<Light>();
        light->SetIntensity(static_cast<float>(i + 1) * 0.1f);
        if (i == 5) light->SetEnabled(false);
    }
    for (float r : {0.25f, 0.5f}) {
        auto* ambient = runtime.CreateGameObject("Ambient")->AddComponent<Light>();
        ambient->SetType(LightType::Ambient);
        ambient->SetColor(Color(r, 0, 0, 1));
    }
    const SceneLighting lights = SceneLighting::Gather(runtime);
    ASSERT_EQ(lights.directional.size(), 4u);
    // The gathered colour already includes the intensity.
    EXPECT_NEAR(lights.directional[0].color.r, 0.5f, 1e-5f) << "the brightest enabled one first";
    EXPECT_NEAR(lights.directional[3].color.r, 0.2f, 1e-5f) << "the dimmest dropped";
    EXPECT_TRUE(Near(lights.directional[0].direction, {0, -1, 0}));
    // 0.25 + 0.5 = 0.75: the default ambient seen without lights is not added on top, and ambient
    // lights take none of the four directional places.
    EXPECT_NEAR(lights.ambient.r, 0.75f, 1e-5f);
    EXPECT_EQ(lights.ambient.g, 0.0f);
}

}  // namespace
}  // namespace engine
