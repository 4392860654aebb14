#include "engine/sprites/CameraAnchor.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteCamera.h"

namespace engine {
namespace {

// The headless 1920 x 1080 screen: an orthographic size of 540 shows 1920 x 1080 units.
class CameraAnchorTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const char* name, Vector3 at, bool toolkit) {
        GameObject* o = runtime.CreateGameObject(name);
        o->GetTransform().SetPosition(at);
        Camera* camera = o->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(540.0f);
        if (toolkit) o->AddComponent<SpriteCamera>();
        return camera;
    }
    CameraAnchor* MakeAnchor(Camera* camera, CameraAnchor::AnchorPoint point, Vector2 offset = {}) {
        GameObject* o = runtime.CreateGameObject("Anchor");
        o->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
        CameraAnchor* anchor = o->AddComponent<CameraAnchor>();
        anchor->SetAnchorCamera(camera);
        anchor->m_anchorPoint = point;
        anchor->m_offset = offset;
        return anchor;
    }
    static Vector3 At(const CameraAnchor* anchor) { return anchor->GetGameObject().GetTransform().GetPosition(); }

    Runtime runtime;
};

TEST_F(CameraAnchorTest, EachPointOfTheViewWithItsOffsetKeepingTheObjectsDepth) {
    Camera* camera = MakeCamera("UI", {100.0f, 50.0f, -10.0f}, true);
    using P = CameraAnchor::AnchorPoint;
    const struct {
        P point;
        float x, y;
    } rows[] = {{P::UpperLeft, -860, 590},  {P::UpperCenter, 100, 590},  {P::UpperRight, 1060, 590},
                {P::MiddleLeft, -860, 50},  {P::MiddleCenter, 100, 50},  {P::MiddleRight, 1060, 50},
                {P::LowerLeft, -860, -490}, {P::LowerCenter, 100, -490}, {P::LowerRight, 1060, -490}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.point));
        CameraAnchor* anchor = MakeAnchor(camera, row.point, {20.0f, -30.0f});
        runtime.Step(1.0 / 30);
        EXPECT_FLOAT_EQ(At(anchor).x, row.x + 20.0f);
        EXPECT_FLOAT_EQ(At(anchor).y, row.y - 30.0f);
        EXPECT_FLOAT_EQ(At(anchor).z, 5.0f);
        runtime.Destroy(&anchor->GetGameObject());
    }
}

TEST_F(CameraAnchorTest, FollowsTheCameraItsZoomAndANewCameraOnceTheCacheIsCleared) {
    Camera* camera = MakeCamera("UI", {0.0f, 0.0f, -10.0f}, true);
    CameraAnchor* anchor = MakeAnchor(camera, CameraAnchor::AnchorPoint::UpperRight);
    runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(At(anchor).x, 960.0f);
    camera->GetGameObject().GetTransform().SetPosition({40.0f, 0.0f, -10.0f});
    camera->GetComponent<SpriteCamera>()->SetZoomFactor(2.0f);
    runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(At(anchor).x, 40.0f + 480.0f);
    EXPECT_FLOAT_EQ(At(anchor).y, 270.0f);

    // A plain orthographic camera without the toolkit's component still has its view.
    Camera* other = MakeCamera("Popups", {-2000.0f, 0.0f, -10.0f}, false);
    anchor->SetAnchorCamera(other);
    anchor->ClearCachedCamera();
    runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(At(anchor).x, -2000.0f + 960.0f);
    EXPECT_FLOAT_EQ(At(anchor).y, 540.0f);

    // Without a camera, or with a perspective one, the object stays where it is.
    other->SetOrthographic(false);
    anchor->ClearCachedCamera();
    runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(At(anchor).x, -1040.0f);
    anchor->SetAnchorCamera(nullptr);
    runtime.Step(1.0 / 30);
    EXPECT_FLOAT_EQ(At(anchor).x, -1040.0f);
}

}  // namespace
}  // namespace engine
