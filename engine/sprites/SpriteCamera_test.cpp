/*
 * Checks SpriteCamera against real engine cameras: the visible rectangle under zoom, refused
 * factors, a camera that is absent, late or replaced, and the choice of camera for a layer. Make
 * builds an object with both components, and the expected numbers follow from its orthographic
 * size and the 16:9 screen.
 */
#include "engine/sprites/SpriteCamera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

class SpriteCameraTest : public ::testing::Test {
protected:
    // The headless 1920 x 1080 screen (the device-state listener puts it back after each test).

    SpriteCamera* Make(const char* name, float orthographicSize, int32_t cullingMask, float depth = 0.0f) {
        runtime.BeginCreationBatch();
        GameObject* o = runtime.CreateGameObject(name);
        Camera* camera = o->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(orthographicSize);
        camera->SetCullingMask(cullingMask);
        camera->SetDepth(depth);
        // Added after the camera has its size, so the unzoomed size that SpriteCamera records is
        // the one the test passed.
        SpriteCamera* toolkit = o->AddComponent<SpriteCamera>();
        runtime.EndCreationBatch();
        return toolkit;
    }

    // GoogleTest constructs the fixture anew for each test, so objects and cameras do not carry
    // over.
    Runtime runtime;
};

TEST_F(SpriteCameraTest, ExtentsAreTheVisibleRectangleAndFollowTheZoom) {
    // A mask of -1 has all bits set, so the camera draws every layer.
    SpriteCamera* toolkit = Make("UI", 540.0f, -1);
    Rect extents = toolkit->GetScreenExtents();
    // The height is 2 * 540 = 1080, and the width is 1080 * 16 / 9 = 1920.
    EXPECT_FLOAT_EQ(extents.width, 1920.0f);
    EXPECT_FLOAT_EQ(extents.height, 1080.0f);
    EXPECT_FLOAT_EQ(extents.x, -960.0f);
    EXPECT_FLOAT_EQ(extents.y, -540.0f);

    toolkit->SetZoomFactor(0.75f);
    extents = toolkit->GetScreenExtents();
    // 540 / 0.75 = 720, so the height is 1440.
    EXPECT_FLOAT_EQ(extents.height, 1440.0f);
    EXPECT_FLOAT_EQ(extents.width, 2560.0f);

    // Zooming is relative to the unzoomed size, never compounded.
    toolkit->SetZoomFactor(2.0f);
    // Zoom 2 leaves the camera at 270. Had that been taken as the new base, zoom 1 would show a
    // height of 540 instead of 1080.
    toolkit->SetZoomFactor(1.0f);
    EXPECT_FLOAT_EQ(toolkit->GetScreenExtents().height, 1080.0f);
    EXPECT_FLOAT_EQ(toolkit->GetCamera()->GetOrthographicSize(), 540.0f);
}

TEST_F(SpriteCameraTest, ANonPositiveZoomIsRefused) {
    SpriteCamera* toolkit = Make("UI", 540.0f, -1);
    toolkit->SetZoomFactor(0.5f);
    toolkit->SetZoomFactor(0.0f);
    toolkit->SetZoomFactor(-1.0f);
    EXPECT_EQ(toolkit->GetZoomFactor(), 0.5f);
    // The factor 0.5 still holds: 540 / 0.5 = 1080, twice that is 2160.
    EXPECT_FLOAT_EQ(toolkit->GetScreenExtents().height, 2160.0f);
}

TEST_F(SpriteCameraTest, WithoutAnOrthographicCameraTheExtentsAreEmpty) {
    SpriteCamera* toolkit = Make("UI", 540.0f, -1);
    toolkit->GetCamera()->SetOrthographic(false);
    EXPECT_EQ(toolkit->GetScreenExtents().height, 0.0f);
    GameObject* bare = runtime.CreateGameObject("Bare");
    // No camera exists yet, so there is no size to record and the extents stay empty.
    SpriteCamera* late = bare->AddComponent<SpriteCamera>();
    EXPECT_EQ(late->GetScreenExtents().width, 0.0f);

    // The camera is kept once found: one added later, or the one replacing a destroyed camera,
    // still counts.
    Camera* added = bare->AddComponent<Camera>();
    added->SetOrthographic(true);
    added->SetOrthographicSize(100.0f);
    EXPECT_FLOAT_EQ(late->GetScreenExtents().height, 200.0f);
    runtime.DestroyImmediate(added);
    // Destroying the camera empties the cached handle, and the new lookup finds nothing.
    EXPECT_EQ(late->GetCamera(), nullptr);
    Camera* replacement = bare->AddComponent<Camera>();
    replacement->SetOrthographic(true);
    replacement->SetOrthographicSize(50.0f);
    EXPECT_EQ(late->GetCamera(), replacement);
    EXPECT_FLOAT_EQ(late->GetScreenExtents().height, 100.0f);
}

TEST_F(SpriteCameraTest, TheCameraForALayerIsTheFirstInDrawingOrderThatDrawsIt) {
    SpriteCamera* world = Make("World", 5.0f, 1 << 0, 0.0f);
    // Front is created before Back but has the greater depth, so the answer for layer 5 shows that
    // depth decides, not the order of creation.
    SpriteCamera* front = Make("Front", 540.0f, (1 << 5) | (1 << 6), 2.0f);
    SpriteCamera* back = Make("Back", 540.0f, 1 << 5, 1.0f);
    EXPECT_EQ(SpriteCamera::CameraForLayer(0), world);
    EXPECT_EQ(SpriteCamera::CameraForLayer(5), back);
    EXPECT_EQ(SpriteCamera::CameraForLayer(6), front);
    EXPECT_EQ(SpriteCamera::CameraForLayer(7), nullptr);
    // Layer 40 lies beyond the 32 bits of the mask.
    EXPECT_EQ(SpriteCamera::CameraForLayer(40), nullptr);
    // With Back disabled, Front is the next camera that draws layer 5.
    back->GetCamera()->SetEnabled(false);
    EXPECT_EQ(SpriteCamera::CameraForLayer(5), front);
}

}  // namespace
}  // namespace engine
