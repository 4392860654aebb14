/*
 * Follows a finger and a gamepad cursor through the canvas to the pixels and undo states of the
 * editor, and checks where the brush cursor is placed. The fixture builds an editor with a 1-pixel
 * brush and a quad with a collider, joined by the canvas component: a touch meets the quad, its UV
 * becomes a pixel, and the editor paints it. World units, screen pixels and texture pixels share
 * one size, so expected pixels follow by subtraction.
 */
#include "game/campaign/upgrades/livery/CustomLiveryCanvas.h"

#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/livery/CustomLiveryCursor.h"
#include "game/campaign/upgrades/livery/UIFilterCanvasPixelArtEditor.h"
#include "game/interface/testing/WidgetTestFixture.h"

namespace {

const engine::Color kRed{1, 0, 0, 1};

// A 64 x 32 painting, one pixel a screen pixel, centred at (400, 300): x 368..432, y 284..316.
class CustomLiveryCanvasRoads : public interface_test::WidgetFixture {
protected:
    void SetUp() override {
        texture.SetPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 0));
        engine::GameObject* popup = runtime.CreateGameObject("Editor");
        editor = popup->AddComponent<CustomLiveryCanvasState>();
        auto* tool = runtime.CreateGameObject("Brush", nullptr, popup)->AddComponent<CustomLiveryTool>();
        tool->Setup(editor, {});
        tool->SetStamp({1, 1, {1.0f}});
        editor->SetupTexture(&texture);
        editor->SelectTool(tool);
        editor->SelectColor(kRed);

        engine::GameObject* surface = runtime.CreateGameObject("Canvas", nullptr, popup);
        // Kept inactive while it is put together and switched on below, once its mesh, its editor
        // and its interaction are set.
        surface->SetActive(false);
        surface->SetLayer(ui);
        surface->GetTransform().SetPosition({400, 300, 0});
        surface->GetTransform().SetLocalScale({64, 32, 1});
        // Both windings, so the ray meets the quad whichever side faces the camera.
        surface->AddComponent<engine::MeshCollider>()->SetMesh(
            {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
            {0, 2, 1, 2, 3, 1, 0, 1, 2, 2, 1, 3}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        canvas = surface->AddComponent<CustomLiveryCanvas>();
        canvas->m_canvasState = editor;
        canvas->SetInteractionEnabled(true);
        surface->SetActive(true);
        engine::Physics::SyncTransforms();
    }
    // Lists painted pixels row by row from y = 0, so an expected list has to be in that order too.
    std::vector<std::pair<int, int>> Painted() const {
        std::vector<std::pair<int, int>> painted;
        const custom_livery::Pixels pixels = custom_livery::ReadPixels(texture);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                if (pixels[x + y * 64] == kRed) painted.emplace_back(x, y);
        return painted;
    }
    engine::Texture texture;
    CustomLiveryCanvasState* editor = nullptr;
    CustomLiveryCanvas* canvas = nullptr;
};

TEST_F(CustomLiveryCanvasRoads, ATapPaintsTwoDabsOnOneSpotAndATouchOffTheCanvasPaintsOnlyWhenLifted) {
    // 410.5 - 368 = 42.5 and 300.5 - 284 = 16.5, so the touch is in the middle of pixel (42, 16).
    Tap({410.5f, 300.5f});
    EXPECT_EQ(Painted(), (std::vector<std::pair<int, int>>{{42, 16}}));
    EXPECT_EQ(editor->UndoMovesAvailable(), 1);

    const int32_t finger = NextFinger();
    script.TouchDown(finger, {380.5f, 290.5f}).Wait(1).TouchMove(finger, {600, 300}).Wait(1);
    Step(3);
    // The one pixel is still the tap's: not even the spot where the finger went down, pixel (12,
    // 6), is painted before the lift.
    EXPECT_EQ(Painted().size(), 1u);  // off the canvas: nothing yet
    // Lifted off the canvas: the stroke ends at the world origin clamped onto the canvas's corner.
    script.TouchUp(finger);
    Step(2);
    const std::vector<std::pair<int, int>> painted = Painted();
    EXPECT_EQ(editor->UndoMovesAvailable(), 2);
    // The world origin is left of 368 and below 284, so clamping puts the stroke's end at (368,
    // 284), pixel (0, 0); the next check finds its start.
    EXPECT_NE(std::find(painted.begin(), painted.end(), std::make_pair(0, 0)), painted.end());
    EXPECT_NE(std::find(painted.begin(), painted.end(), std::make_pair(12, 6)), painted.end());
}

TEST_F(CustomLiveryCanvasRoads, TheGamepadCursorStepsAPixelStaysInsideAndPressesAtTheRightEdgeWithUOne) {
    engine::GameObject* centre = runtime.CreateGameObject("Centre");
    centre->GetTransform().SetPosition({400, 300, 0});
    engine::GameObject* min = runtime.CreateGameObject("Min");
    min->GetTransform().SetPosition({368, 284, 0});
    engine::GameObject* max = runtime.CreateGameObject("Max");
    max->GetTransform().SetPosition({432, 316, 0});
    auto* filter = MakeFilter<UIFilterCanvasPixelArtEditor>("Pad");
    filter->m_centreTransform = centre;
    filter->m_worldMin = min;
    filter->m_worldMax = max;
    filter->m_canvas = canvas;
    Step();
    UIInteractionStack::AxisInputEvent step;
    step.m_axis = UIInteractionStack::StandardAxis::LeftStickDigitalOnly;
    step.m_axisValueRepeat = true;
    step.m_axisValueDigital = {1, 1};
    filter->SendAxisEvent(step);
    // One step is a 64th of the width and a 32nd of the height.
    EXPECT_FLOAT_EQ(filter->GetCursorPosition().x, 401.0f);
    EXPECT_FLOAT_EQ(filter->GetCursorPosition().y, 301.0f);
    // From 401 a hundred more steps would reach 501; the cursor stops at the corner marks, where u
    // = (432 - 368) / 64 = 1 and v = (316 - 284) / 32 = 1.
    for (int i = 0; i < 100; ++i) filter->SendAxisEvent(step);
    EXPECT_FLOAT_EQ(filter->GetCursorPosition().x, 432.0f);
    EXPECT_FLOAT_EQ(filter->GetTexCoord().x, 1.0f);
    EXPECT_FLOAT_EQ(filter->GetTexCoord().y, 1.0f);

    UIInteractionStack::ButtonInputEvent confirm;
    confirm.m_buttonPressed = UIInteractionStack::PressedButton::ConfirmButton;
    confirm.m_actionType = UIInteractionStack::ButtonPressType::PressDown;
    EXPECT_NE(filter->SendButtonEvent(confirm), UIInteractionFilter::EventResponse::PassEventThrough);
    EXPECT_TRUE(filter->IsDown());
    // u = 1 means x = 64, one past the last column, yet the press still opens a stroke with its
    // undo state. A fill started at u = 1 leaves none.
    EXPECT_EQ(editor->UndoMovesAvailable(), 1);
    // Leaving the stack while held ends the press; the next press is a new one.
    filter->OnLeaveInputStack();
    EXPECT_FALSE(filter->IsDown());
    UIInteractionStack::ButtonInputEvent back;
    back.m_buttonPressed = UIInteractionStack::PressedButton::BackButton;
    EXPECT_EQ(filter->SendButtonEvent(back), UIInteractionFilter::EventResponse::PassEventThrough);
}

TEST_F(CustomLiveryCanvasRoads, TheCursorSnapsToThePixelGridAndAnOddBrushSitsHalfAPixelLeftAndUp) {
    auto* cursor = runtime.CreateGameObject("Cursor")->AddComponent<CustomLiveryCursor>();
    // Canvas and texture have the same size, so a grid step is one unit. Local positions count
    // from the centre: x from -32 to 32, y from -16 to 16.
    cursor->SetCanvasSize(64, 32);
    cursor->SetTextureSize(64, 32);
    auto* even = runtime.CreateGameObject("Even")->AddComponent<CustomLiveryTool>();
    even->Setup(editor, {nullptr, "", 2});
    auto* odd = runtime.CreateGameObject("Odd")->AddComponent<CustomLiveryTool>();
    odd->Setup(editor, {nullptr, "", 1});
    // An even brush has its middle on a grid line, an odd one on a pixel's centre, hence the half
    // unit. For x = -40 the clamp gives 0.5 from the left edge, -32 + 0.5 = -31.5; for y = 40 it
    // gives 32 - 0.5 = 31.5 from the bottom, and 31.5 - 16 = 15.5.
    const struct {
        CustomLiveryTool* tool;
        engine::Vector3 local, placed;
    } cases[] = {
        {even, {0.2f, 0.3f, 0}, {0, 0, -10}},        // to the nearest grid point
        {odd, {0.2f, 0.3f, 0}, {-0.5f, 0.5f, -10}},  // half a unit left and up
        {odd, {-40, 0, 0}, {-31.5f, 0.5f, -10}},     // clamped to 0.5 across
        {odd, {0, 40, 0}, {-0.5f, 15.5f, -10}},      // and to the height less 0.5 up
    };
    for (const auto& c : cases) {
        cursor->SetTool(c.tool);
        const engine::Vector3 placed = cursor->SnappedLocal(c.local);
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.tool->GetToolSize() << " at " << c.local.x;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.tool->GetToolSize() << " at " << c.local.y;
        EXPECT_FLOAT_EQ(placed.z, c.placed.z);
    }
}

}  // namespace
