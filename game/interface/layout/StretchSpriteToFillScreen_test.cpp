/*
 * Checks the sprite and the transform forms of screen fitting against one shared table, then an
 * explicit camera, a custom border, a zoom change and a layer that no camera draws. The fixture
 * supplies two cameras with different extents and layers, so a wrong choice of camera shows up as
 * wrong dimensions. Fitting happens in the frame update, so each test sets up its object, steps
 * once and then reads the result.
 */
#include "game/interface/layout/StretchSpriteToFillScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/interface/layout/TransformStretchToFillScreen.h"

namespace {

using Side = StretchSpriteToFillScreen::Side;

// Two toolkit cameras on the 1920 x 1080 headless screen: the interface's on layer 5 showing
// 1920 x 1080 units, and another on layer 8 showing 960 x 540.
class ScreenFitTest : public ::testing::Test {
protected:
    static constexpr int c_interfaceLayer = 5;

    ScreenFitTest() {
        // Done before the cameras are made, so that they start from the 1920 x 1080 screen
        // whatever size an earlier test left behind.
        engine::Screen::ResetToHeadless();
        other = MakeCamera("Overlay", 270.0f, 1 << 8, 0.0f);
        interface = MakeCamera("UICamera", 540.0f, 1 << c_interfaceLayer, 1.0f);
    }

    // The orthographic size is half the visible height: 540 shows 1080 units and, at 16:9, 1920
    // across, while 270 shows 540 by 960. The mask has one bit per layer, so 1 << 5 draws layer 5
    // alone.
    engine::SpriteCamera* MakeCamera(const char* name, float size, int32_t mask, float depth) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject(name);
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        camera->SetCullingMask(mask);
        camera->SetDepth(depth);
        auto* toolkit = o->AddComponent<engine::SpriteCamera>();
        runtime.EndCreationBatch();
        return toolkit;
    }

    engine::GameObject* MakeOnLayer(const char* name) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->SetLayer(c_interfaceLayer);
        return o;
    }

    void Step() { runtime.Step(1.0 / 30); }

    engine::Runtime runtime;
    engine::SpriteCamera* other = nullptr;
    engine::SpriteCamera* interface = nullptr;
};

// One side setting with the results expected of both components, so that the two are held to the
// same numbers.
struct FitCase {
    Side side;
    engine::Vector2 sprite;        // dimensions after a frame, from (100, 50)
    engine::Vector3 scale;         // local scale after a frame, from (2, 3, 7)
    engine::Vector3 matchedScale;  // the same with both axes matched
};

// The default border of 4 makes the targets 1920 + 4 = 1924 and 1080 + 4 = 1084. A stretched
// transform also ends with a z scale of 1, while None keeps even the 7. Matching copies the fitted
// axis to the other one, so it makes no difference to Both, where each axis has its own fit.
const std::vector<FitCase> c_fitCases{
    {Side::Width, {1924, 50}, {1924, 3, 1}, {1924, 1924, 1}},
    {Side::Height, {100, 1084}, {2, 1084, 1}, {1084, 1084, 1}},
    {Side::Both, {1924, 1084}, {1924, 1084, 1}, {1924, 1084, 1}},
    {Side::None, {100, 50}, {2, 3, 7}, {2, 3, 7}},
};

TEST_F(ScreenFitTest, ASlicedSpriteStretchesOnItsSidesWithTheBorder) {
    for (const FitCase& c : c_fitCases) {
        engine::GameObject* o = MakeOnLayer("Backdrop");
        auto* sprite = o->AddComponent<engine::SlicedSprite>();
        sprite->SetDimensions({100, 50});
        // Neither a sprite nor a camera is set, so this also covers finding the sprite on the same
        // object and the camera through layer 5.
        auto* fitter = o->AddComponent<StretchSpriteToFillScreen>();
        fitter->SetSide(c.side);
        Step();
        EXPECT_EQ(sprite->GetDimensions(), c.sprite) << static_cast<int>(c.side);
        // Removed at once, so that no earlier case's object is still being updated in the next
        // step.
        runtime.DestroyImmediate(o);
    }
}

TEST_F(ScreenFitTest, ATransformStretchesOnItsSidesAndCanMatchTheOtherAxis) {
    for (bool match : {false, true}) {
        for (const FitCase& c : c_fitCases) {
            engine::GameObject* o = MakeOnLayer("Bar");
            engine::Transform& target = runtime.CreateGameObject("Fill", nullptr, o)->GetTransform();
            // Three different starting values, so the expected scales tell an untouched axis from
            // one that was written.
            target.SetLocalScale({2, 3, 7});
            auto* fitter = o->AddComponent<TransformStretchToFillScreen>();
            fitter->SetTransformToStretch(&target);
            fitter->SetSide(c.side);
            fitter->SetMatchScaleBothAxis(match);
            Step();
            EXPECT_EQ(target.GetLocalScale(), match ? c.matchedScale : c.scale)
                << static_cast<int>(c.side) << " match " << match;
            runtime.DestroyImmediate(o);
        }
    }
}

TEST_F(ScreenFitTest, AnExplicitCameraAndBorderWinAndTheFitFollowsTheZoom) {
    engine::GameObject* o = MakeOnLayer("Backdrop");
    auto* sprite = o->AddComponent<engine::SlicedSprite>();
    auto* fitter = o->AddComponent<StretchSpriteToFillScreen>();
    fitter->SetSide(Side::Both);
    // The object is on layer 5, so the lookup would have found the interface camera, with extents
    // of 1920 x 1080. A result of 960 + 0 by 540 + 10 shows that the camera set here was kept.
    fitter->SetCamera(other);
    fitter->SetExtraBorder({0, 10});
    Step();
    EXPECT_EQ(sprite->GetDimensions(), engine::Vector2(960, 550));
    // Half the zoom doubles the visible extents to 1920 x 1080, while the border stays at 10
    // units, hence 1090 and not 1100.
    other->SetZoomFactor(0.5f);
    Step();
    EXPECT_EQ(sprite->GetDimensions(), engine::Vector2(1920, 1090));
}

TEST_F(ScreenFitTest, WithoutACameraForItsLayerNothingChanges) {
    engine::GameObject* o = runtime.CreateGameObject("Stray");
    // The two cameras draw layers 5 and 8, so the lookup for layer 12 finds none and Update
    // returns before it touches the sprite.
    o->SetLayer(12);
    auto* sprite = o->AddComponent<engine::SlicedSprite>();
    sprite->SetDimensions({100, 50});
    o->AddComponent<StretchSpriteToFillScreen>()->SetSide(Side::Both);
    Step();
    EXPECT_EQ(sprite->GetDimensions(), engine::Vector2(100, 50));
}

}  // namespace
