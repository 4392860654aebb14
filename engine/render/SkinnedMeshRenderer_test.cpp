#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererBounds.h"

namespace engine {
namespace {

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

// A two-bone strip along +y: the bottom vertices follow the root bone, the top ones the tip bone
// (standing 1 unit above the root), the middle ones both halves.
class SkinnedStrip : public ::testing::Test {
protected:
    SkinnedStrip() {
        GameObject* body = runtime.CreateGameObject("Body");
        body->GetTransform().SetPosition({5, 0, 0});
        rootBone = &runtime.CreateGameObject("Root", nullptr, body)->GetTransform();
        rootBone->SetLocalPosition({0, 0, 0});
        tipBone = &runtime.CreateGameObject("Tip", nullptr, &rootBone->GetGameObject())->GetTransform();
        tipBone->SetLocalPosition({0, 1, 0});
        renderer = body->AddComponent<SkinnedMeshRenderer>();

        mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}});
        mesh.SetNormals(std::vector<Vector3>(6, {0, 0, -1}));
        mesh.SetTriangles({0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3});
        std::vector<BoneWeight> weights(6);
        for (int v : {0, 1}) weights[v] = {{0, 0, 0, 0}, {1, 0, 0, 0}};
        for (int v : {2, 3}) weights[v] = {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}};
        for (int v : {4, 5}) weights[v] = {{1, 0, 0, 0}, {1, 0, 0, 0}};
        mesh.SetBoneWeights(weights);
        // Bound where the bones stand now; the mesh's space is the body's.
        const Matrix4x4 meshToWorld = body->GetTransform().GetLocalToWorldMatrix();
        mesh.SetBindposes(
            {rootBone->GetWorldToLocalMatrix() * meshToWorld, tipBone->GetWorldToLocalMatrix() * meshToWorld});
        mesh.RecalculateBounds();
        renderer->SetSharedMesh(&mesh);
        renderer->SetBones({rootBone, tipBone});
        renderer->SetRootBone(rootBone);
    }

    Runtime runtime;
    Mesh mesh;
    Transform* rootBone = nullptr;
    Transform* tipBone = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
};

TEST_F(SkinnedStrip, InTheBindPoseVerticesSitWhereTheObjectPutsThem) {
    ASSERT_TRUE(renderer->IsSkinned());
    std::vector<Vector3> positions;
    renderer->BakeMesh(positions);
    ASSERT_EQ(positions.size(), 6u);
    EXPECT_TRUE(Near(positions[0], {5, 0, 0}));
    EXPECT_TRUE(Near(positions[5], {6, 2, 0}));
}

TEST_F(SkinnedStrip, BonesCarryTheirVerticesAndShareTheBlendedOnes) {
    tipBone->SetLocalPosition({0, 1, 3});  // the tip moves 3 back
    std::vector<Vector3> positions, normals;
    renderer->BakeMesh(positions, &normals);
    EXPECT_TRUE(Near(positions[0], {5, 0, 0})) << "the root's vertices stay";
    EXPECT_TRUE(Near(positions[4], {5, 2, 3})) << "the tip's vertices follow it";
    EXPECT_TRUE(Near(positions[2], {5, 1, 1.5f})) << "half and half";

    // Turning the tip a quarter about z swings its vertices about the tip's pivot; normals turn too.
    tipBone->SetLocalPosition({0, 1, 0});
    tipBone->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    renderer->BakeMesh(positions, &normals);
    EXPECT_TRUE(Near(positions[5], {4, 2, 0})) << positions[5].x << "," << positions[5].y;
    EXPECT_TRUE(Near(normals[5], {0, 0, -1}));

    // Moving the whole body (the bones are its children) moves everything; moving only the
    // renderer's object would too, since the bones hang under it here.
    tipBone->SetLocalRotation(Quaternion::Identity);
    renderer->GetTransform().SetPosition({0, 0, 0});
    renderer->BakeMesh(positions);
    EXPECT_TRUE(Near(positions[5], {1, 2, 0}));
}

TEST_F(SkinnedStrip, MissingBonesAndMissingWeightsFallBackToTheRigidPose) {
    // A destroyed tip: its share stays where the renderer's object puts it.
    tipBone->SetLocalPosition({0, 1, 3});
    runtime.DestroyImmediate(&tipBone->GetGameObject());
    std::vector<Vector3> positions;
    renderer->BakeMesh(positions);
    EXPECT_TRUE(Near(positions[4], {5, 2, 0}));

    // Weights that do not cover every vertex: drawn rigidly.
    mesh.SetBoneWeights({});
    EXPECT_FALSE(renderer->IsSkinned());
    renderer->BakeMesh(positions);
    EXPECT_TRUE(Near(positions[4], {5, 2, 0}));
    std::vector<Matrix4x4> skin;
    renderer->GetSkinMatrices(skin);
    EXPECT_TRUE(skin.empty());
}

TEST_F(SkinnedStrip, BoundsFollowTheRootBone) {
    Bounds world;
    ASSERT_TRUE(RendererBounds::TryGetWorldBounds(*renderer, world));
    EXPECT_TRUE(Near(world.center, {5.5f, 1, 0}));
    rootBone->SetLocalPosition({0, 10, 0});
    EXPECT_TRUE(Near(renderer->GetWorldBounds().center, {5.5f, 11, 0}));
    renderer->SetLocalBounds(Bounds({0, 0, 0}, {2, 2, 2}));
    EXPECT_TRUE(Near(renderer->GetWorldBounds().extents, {1, 1, 1}));
    renderer->SetSharedMesh(nullptr);
    EXPECT_FALSE(RendererBounds::TryGetWorldBounds(*renderer, world));
}

}  // namespace
}  // namespace engine
