#include "game/combat/damage/MeshTextureCoordinate.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A 10 by 10 square on the x-z plane (sub-mesh 0, texture 0..1 across it) and, 5 above it, a
// small square of its own (sub-mesh 1, texture 0.9..1).
void Plating(engine::Mesh& mesh) {
    mesh.SetVertices({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {0, 5, 1}});
    mesh.SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.9f, 0.9f}, {1, 0.9f}, {1, 1}, {0.9f, 1}});
    mesh.SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    mesh.SetTriangles({4, 6, 5, 4, 7, 6}, 1);
}

void ExpectUv(const std::optional<Vector2>& uv, Vector2 expected, const char* what) {
    ASSERT_TRUE(uv.has_value()) << what;
    EXPECT_NEAR(uv->x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(uv->y, expected.y, 1e-4f) << what;
}

TEST(MeshTextureCoordinate, APointTakesTheCoordinateOfTheClosestPointOfTheNearestTriangle) {
    engine::Mesh mesh;
    Plating(mesh);
    ExpectUv(MeshTextureCoordinate::Nearest(mesh, {2.5f, -1.0f, 7.5f}, 0), {0.25f, 0.75f}, "below the face");
    ExpectUv(MeshTextureCoordinate::Nearest(mesh, {-3.0f, 0.5f, 5.0f}, 0), {0.0f, 0.5f}, "beside an edge");
    ExpectUv(MeshTextureCoordinate::Nearest(mesh, {12.0f, 0.0f, 13.0f}, 0), {1.0f, 1.0f}, "past a corner");
    // Every sub-mesh: the small square above is nearer to a point over it.
    ExpectUv(MeshTextureCoordinate::Nearest(mesh, {0.5f, 6.0f, 0.5f}), {0.95f, 0.95f}, "the nearer sub-mesh");
    ExpectUv(MeshTextureCoordinate::Nearest(mesh, {0.5f, 6.0f, 0.5f}, 0), {0.05f, 0.05f}, "the named sub-mesh");
}

TEST(MeshTextureCoordinate, AMeshWithoutTextureCoordinatesOrTrianglesTellsNothing) {
    engine::Mesh bare, mesh, broken;
    Plating(bare);
    Plating(mesh);
    Plating(broken);
    bare.SetUV({});
    EXPECT_FALSE(MeshTextureCoordinate::Nearest(bare, {1, 0, 1}).has_value());
    EXPECT_FALSE(MeshTextureCoordinate::Nearest(mesh, {1, 0, 1}, 5).has_value()) << "no such sub-mesh";
    broken.SetTriangles({0, 2, 40}, 0);  // an index past the vertices is skipped
    EXPECT_FALSE(MeshTextureCoordinate::Nearest(broken, {1, 0, 1}, 0).has_value());
}

}  // namespace
