#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ship = runtime.CreateGameObject("Ship");
        trail = ship->AddComponent<TrailRenderer>();
        trail->m_time = 1.0f;
        trail->m_minVertexDistance = 1.0f;
    }
    // One frame of a tenth of a second with the ship moved to `z` first.
    void FrameAt(float z) {
        ship->GetTransform().SetPosition({0, 0, z});
        runtime.Step(0.1);
    }

    Runtime runtime;
    GameObject* ship = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsAreDroppedAsTheObjectMovesAndFadeAfterTheirTime) {
    for (float z : {0.0f, 0.5f, 1.0f, 1.2f, 3.0f}) FrameAt(z);
    // 0.5 and 1.2 were too close to the last point to drop one.
    ASSERT_EQ(trail->GetPositionCount(), 3);
    EXPECT_EQ(trail->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail->GetPosition(2), Vector3(0, 0, 3));
    Mesh strip;
    ASSERT_TRUE(trail->BuildMesh({10, 0, 0}, strip));
    EXPECT_EQ(strip.GetVertices().size(), 6u) << "two vertices for each point, the head first";

    // Held still for a second, the older points go; the one where it stands stays until its
    // own second is up.
    for (int i = 0; i < 9; ++i) FrameAt(3.0f);
    EXPECT_EQ(trail->GetPositionCount(), 1);
    EXPECT_FALSE(trail->BuildMesh({10, 0, 0}, strip)) << "nothing to draw standing still";
}

TEST_F(TrailRendererTest, ClearingLeavesNoStreakFromWhereTheObjectWas) {
    for (float z : {0.0f, 2.0f, 4.0f}) FrameAt(z);
    ASSERT_EQ(trail->GetPositionCount(), 3);
    // The ship arrives far away: the trail is cleared before it is drawn there.
    ship->GetTransform().SetPosition({0, 0, 500});
    trail->Clear();
    EXPECT_EQ(trail->GetPositionCount(), 0);
    Mesh strip;
    EXPECT_FALSE(trail->BuildMesh({10, 0, 0}, strip));
    FrameAt(500.0f);
    FrameAt(502.0f);
    ASSERT_EQ(trail->GetPositionCount(), 2);
    ASSERT_TRUE(trail->BuildMesh({10, 0, 0}, strip));
    for (const Vector3& v : strip.GetVertices()) EXPECT_GE(v.z, 499.0f) << "the old path is gone";
}

TEST_F(TrailRendererTest, WhileNotEmittingNoPointsAreDropped) {
    trail->SetEmitting(false);
    for (float z : {0.0f, 2.0f, 4.0f}) FrameAt(z);
    EXPECT_EQ(trail->GetPositionCount(), 0);
}

}  // namespace
}  // namespace engine
