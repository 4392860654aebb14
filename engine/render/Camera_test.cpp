/*
 * Tests the camera's conversions between world, screen and rays, its viewport and target texture,
 * and the lookup of cameras by depth and tag. Most cases place a camera on an 800 x 600 screen and
 * compare against numbers that can be worked out by hand. Screen points have their origin at the
 * bottom left, with x and y in pixels and z as the depth in front of the camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// The screen size is static state shared by every camera, so SetUp fixes it for the sums below and
// TearDown sets 1920 x 1080 for whatever test runs next.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Camera::SetScreenSize(800, 600); }
    void TearDown() override { Camera::SetScreenSize(1920, 1080); }

    // Adds the camera after its object is placed; position is in world units and euler in degrees.
    Camera* Make(const Vector3& position, const Vector3& euler) {
        GameObject* o = runtime.CreateGameObject("Camera");
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }

    Runtime runtime;
};

TEST_F(CameraTest, TheScreenCentreLooksAlongForward) {
    Camera* camera = Make({1, 2, 3}, {0, 90, 0});  // facing +x
    const Ray ray = camera->ScreenPointToRay({400, 300});
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ray.direction, Vector3::Right, 1e-5f));
    // The ray starts 0.3 ahead of the camera along its forward, here +x, and not at the camera's
    // own position.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ray.origin, Vector3(1.3f, 2, 3), 1e-5f));
}

TEST_F(CameraTest, PerspectiveRoundTripsBetweenWorldAndScreen) {
    Camera* camera = Make({0, 0, -10}, {10, -20, 0});
    camera->SetFieldOfView(50);
    // Two opposite corners and an inner pixel, each at another depth, under a camera that is both
    // moved and turned, so an error in any one axis shows.
    for (const Vector3 screen : {Vector3(0, 0, 5), Vector3(800, 600, 12), Vector3(123, 456, 0.5f)}) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(camera->WorldToScreenPoint(world), screen, 1e-2f));
        // The ray through that pixel passes the point.
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        const Vector3 toPoint = world - ray.origin;
        // Both vectors have unit length, so a dot product of 1 means the point lies on the ray.
        EXPECT_NEAR(Vector3::Dot(toPoint.Normalized(), ray.direction), 1.0f, 1e-5f);
    }
    // At depth 0 the view has no width, so any pixel gives the camera's own position.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(camera->ScreenToWorldPoint({10, 10, 0}), Vector3(0, 0, -10), 1e-5f));
}

TEST_F(CameraTest, ScreenEdgesMeetTheFieldOfView) {
    Camera* camera = Make({0, 0, 0}, {0, 0, 0});
    camera->SetFieldOfView(90);
    // At depth 1 the top edge is tan(45 deg) = 1 above the axis.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(camera->ScreenToWorldPoint({400, 600, 1}), Vector3(0, 1, 1), 1e-5f));
    // The field of view is vertical; the right edge is wider by the aspect, 800 / 600, or about
    // 1.33 at depth 1.
    EXPECT_TRUE(
        Vector3::ApproximatelyEqual(camera->ScreenToWorldPoint({800, 300, 1}), Vector3(800.0f / 600, 0, 1), 1e-5f));
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndStartOnTheNearPlane) {
    Camera* camera = Make({0, 0, -10}, {0, 0, 0});
    camera->SetOrthographic(true);
    // Half the view's height in units: 600 units over 600 pixels make one unit a pixel, and the
    // aspect makes the half width 400.
    camera->SetOrthographicSize(300);
    camera->SetNearClipPlane(1);
    const Ray corner = camera->ScreenPointToRay({0, 0});
    // The bottom left corner is 400 left and 300 down, and the near plane is 1 ahead of z = -10,
    // at -9.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(corner.origin, Vector3(-400, -300, -9), 1e-3f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(corner.direction, Vector3::Forward, 1e-6f));
    // 100 units right of the centre is pixel 400 + 100, and the depth is 5 - (-10) = 15.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(camera->WorldToScreenPoint({100, 0, 5}), Vector3(500, 300, 15), 1e-3f));
}

TEST_F(CameraTest, AViewportMapsIntoItsPartOfTheScreen) {
    Camera* camera = Make({0, 0, 0}, {0, 0, 0});
    // The right half of the screen at full height: x runs from 400 to 800, so a point straight
    // ahead lands at 600, not at the screen's centre.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_EQ(camera->GetPixelRect(), Rect(400, 0, 400, 600));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 400.0f / 600.0f);
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 3});
    EXPECT_NEAR(centre.x, 600.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
}

TEST_F(CameraTest, MatricesProjectLikeTheConversions) {
    Camera* camera = Make({2, 1, -4}, {0, 30, 0});
    const Vector3 world(3, 2, 5);
    const Vector4 clip =
        camera->GetProjectionMatrix() * (camera->GetWorldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1));
    // Dividing by w gives -1..1 across the view; adding 1 and scaling by half the screen's size,
    // 400 and 300, gives pixels.
    const Vector2 ndc(clip.x / clip.w, clip.y / clip.w);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR((ndc.x + 1) * 400, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 300, screen.y, 1e-2f);
}

// A marker over something in the world: the main camera puts the point on the screen, and the
// interface camera (orthographic, one unit a pixel, centred on the screen) turns that screen point
// into interface space, whose origin is the screen's centre.
TEST_F(CameraTest, AWorldPointLandsInInterfaceSpaceWhereTheMainCameraShowsIt) {
    Camera* main = Make({0, 0, 0}, {0, 0, 0});
    main->SetFieldOfView(90);
    Camera* ui = Make({0, 0, -100}, {0, 0, 0});
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(300);
    struct Case {
        Vector3 world;
        Vector2 interface;
    };
    // 800 x 600 at 90 degrees: at depth d the screen spans 4/3 d across and d up from the middle.
    for (const Case& c : {Case{{0, 0, 10}, {0, 0}}, Case{{1, 0, 1}, {300, 0}}, Case{{0, -1, 1}, {0, -300}},
                          Case{{-2, 1, 4}, {-150, 75}}}) {
        // For {-2, 1, 4} the half width is 4/3 x 4 = 5.33, so x is -2 / 5.33 x 400 = -150 from the
        // centre, and y is 1 / 4 x 300 = 75.
        const Vector3 screen = main->WorldToScreenPoint(c.world);
        EXPECT_GT(screen.z, 0.0f);
        // The interface camera stands at z = -100, so a depth of 100 lands on the plane z = 0. The
        // main camera's own depth would put the marker elsewhere.
        const Vector3 onInterface = ui->ScreenToWorldPoint({screen.x, screen.y, 100});
        EXPECT_NEAR(onInterface.x, c.interface.x, 1e-2f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(onInterface.y, c.interface.y, 1e-2f) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(onInterface.z, 0.0f, 1e-3f) << "on the interface's plane";
    }
    // Behind the camera a point has no place on the screen: its depth says so.
    EXPECT_LT(main->WorldToScreenPoint({0, 0, -3}).z, 0.0f);
}

TEST_F(CameraTest, CamerasComeInDepthOrderAndTheMainOneByTag) {
    Camera* back = Make({}, {});
    Camera* front = Make({}, {});
    Camera* middle = Make({}, {});
    // The middle camera keeps its default depth and is made last, so the expected order can't come
    // from creation order.
    back->SetDepth(-1);
    front->SetDepth(5);
    std::vector<Camera*> all;
    Camera::GetAllCameras(all);
    EXPECT_EQ(all, (std::vector<Camera*>{back, middle, front}));
    EXPECT_EQ(Camera::GetMain(), nullptr);
    front->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::GetMain(), front);
    // The tag stays, so a disabled camera must be passed over even when it carries it.
    front->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), nullptr);
}

TEST_F(CameraTest, ATargetTextureIsWhatThePixelRectangleMeasuresUntilItIsGone) {
    Camera* camera = Make({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(camera->GetClearFlags(), CameraClearFlags::Depth);
    const Rect screen = camera->GetPixelRect();
    camera->SetRect({0.5f, 0, 0.5f, 1});
    auto portrait = std::make_unique<RenderTexture>(128, 64, 24);
    camera->SetTargetTexture(portrait.get());
    EXPECT_EQ(camera->GetTargetTexture(), portrait.get());
    const Rect inTexture = camera->GetPixelRect();
    // The same right half now measures the 128 x 64 texture: x starts at 64, and the 64 x 64 area
    // has an aspect of 1.
    EXPECT_FLOAT_EQ(inTexture.x, 64.0f);
    EXPECT_FLOAT_EQ(inTexture.width, 64.0f);
    EXPECT_FLOAT_EQ(inTexture.height, 64.0f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
    // The camera doesn't keep the texture alive; once it is destroyed the target reads as null and
    // the screen is measured again.
    portrait.reset();
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
    camera->SetRect({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(camera->GetPixelRect().width, screen.width);
}

}  // namespace
}  // namespace engine
