/*
 * Checks the screen rectangle of a box collider in front of a camera: its exact edges, its width
 * in perspective and its movement with the collider. The fixture builds one camera and one box,
 * and Within asks the question for that pair. Expected positions come from the camera's own
 * projection, so the tests depend on no particular screen size.
 */
#include "game/frame/util/ColliderUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

class ColliderUtilsTest : public ::testing::Test {
protected:
    ColliderUtilsTest() {
        runtime.CreateScene("S");
        camera = runtime.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        box = runtime.CreateGameObject("Box")->AddComponent<engine::BoxCollider>();
        // With a size of 2 the box spans -1 to 1 in x and y and 9 to 11 in z, the numbers the
        // tests project.
        box->GetTransform().SetPosition({0, 0, 10});
        box->SetSize({2, 2, 2});
    }
    bool Within(float x, float y) const {
        return ColliderUtils::IsScreenPositionWithinColliderBounds(*box, *camera, {x, y});
    }

    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::BoxCollider* box = nullptr;
};

TEST_F(ColliderUtilsTest, LowerEdgesBelongToTheRectangleUpperEdgesDoNot) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // Two opposite corners are enough here, because depth does not move a point on an orthographic
    // screen.
    const engine::Vector3 low = camera->WorldToScreenPoint({-1, -1, 9});
    const engine::Vector3 high = camera->WorldToScreenPoint({1, 1, 11});
    // An empty or flipped rectangle would make the edge checks below meaningless, so the test
    // stops here.
    ASSERT_LT(low.x, high.x);
    ASSERT_LT(low.y, high.y);
    const float midX = (low.x + high.x) * 0.5f;
    const float midY = (low.y + high.y) * 0.5f;

    EXPECT_TRUE(Within(midX, midY));
    EXPECT_TRUE(Within(low.x, midY));
    EXPECT_TRUE(Within(midX, low.y));
    EXPECT_TRUE(Within(low.x, low.y));
    EXPECT_FALSE(Within(high.x, midY));
    EXPECT_FALSE(Within(midX, high.y));
    // nextafter gives the neighbouring float, so the edge is tested to the smallest possible step.
    EXPECT_FALSE(Within(std::nextafter(low.x, -1e9f), midY));
    EXPECT_FALSE(Within(midX, std::nextafter(low.y, -1e9f)));
    EXPECT_TRUE(Within(std::nextafter(high.x, -1e9f), std::nextafter(high.y, -1e9f)));
}

TEST_F(ColliderUtilsTest, ThePerspectiveRectangleHoldsTheNearFace) {
    // Seen in perspective the near face of the box is wider than its middle: a point just
    // beyond the middle's projection but inside the near face's belongs to the rectangle.
    const float nearEdge = camera->WorldToScreenPoint({1, 0, 9}).x;
    // The same x at the depth of the box's centre; in perspective it lands nearer the middle of
    // the screen than the near edge does.
    const float middleEdge = camera->WorldToScreenPoint({1, 0, 10}).x;
    // The gap of more than 2 leaves room for the point at middleEdge + 1 to lie clearly inside the
    // near face.
    ASSERT_GT(nearEdge, middleEdge + 2.0f);
    const float y = camera->WorldToScreenPoint({0, 0, 10}).y;
    EXPECT_TRUE(Within(middleEdge + 1.0f, y));
    EXPECT_FALSE(Within(nearEdge + 1.0f, y));
}

TEST_F(ColliderUtilsTest, TheBoundsFollowTheColliderCentreAndItsObject) {
    camera->SetOrthographic(true);
    const engine::Vector3 before = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_TRUE(Within(before.x, before.y));
    // Moves the collider to x from 4 to 6 while its object stays put, so the old point falls
    // outside.
    box->SetCenter({5, 0, 0});
    EXPECT_FALSE(Within(before.x, before.y));
    const engine::Vector3 shifted = camera->WorldToScreenPoint({5, 0, 10});
    EXPECT_TRUE(Within(shifted.x, shifted.y));
    // The object's -5 and the centre's 5 cancel out, so the box covers its first place again.
    box->GetTransform().SetPosition({-5, 0, 10});
    EXPECT_FALSE(Within(shifted.x, shifted.y));
    EXPECT_TRUE(Within(before.x, before.y));
}

}  // namespace
