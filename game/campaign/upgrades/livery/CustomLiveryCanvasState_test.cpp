/*
 * Checks the pixel editor from the bottom up: first brush dabs, the undo history, flood fill and
 * bilinear sampling on plain pixel arrays, then the whole editor painting a small texture. The
 * array tests need no scene and index pixels as x + y * width. The editor tests drive the modes,
 * StartPaint, Paint and undo, then read the texture back. Painted colours differ from their
 * background, so a count of matching pixels can stand for the result.
 */
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/campaign/upgrades/livery/CustomLiveryTool.h"
#include "game/campaign/upgrades/livery/CustomLiveryUndoSystem.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace {

using custom_livery::Pixels;
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kClear{0, 0, 0, 0};

CustomLiveryTool::Stamp Dot(float alpha = 1.0f) { return {1, 1, {alpha}}; }
// Turns pixel coordinates into UV. Adding .5 aims at a pixel's centre, so column 5 of 32 is 5.5 /
// 32 = 0.171875, away from the border where rounding could pick a neighbour.
engine::Vector2 Uv(float x, float y, int32_t w, int32_t h) { return {x / w, y / h}; }
int32_t Painted(const Pixels& pixels, const engine::Color& c) {
    int32_t n = 0;
    for (const engine::Color& p : pixels) n += p == c;
    return n;
}

TEST(CustomLiveryTool, DabsLieAtMostHalfABrushApartAndCoverTheStroke) {
    // A 1-pixel brush dragged 10 pixels to the right: floor(10 / 1) + 2 dabs.
    Pixels pixels(32 * 8, kClear);
    EXPECT_EQ(CustomLiveryTool::Dab(pixels, 32, 8, Dot(), 1, Uv(5.5f, 3.5f, 32, 8), Uv(15.5f, 3.5f, 32, 8), kRed), 12);
    for (int32_t x = 0; x < 32; ++x) EXPECT_EQ(pixels[x + 3 * 32] == kRed, x >= 5 && x <= 15) << "pixel " << x;
    EXPECT_EQ(Painted(pixels, kRed), 11);

    // A press lifted on the spot: a piece from a point to itself, two dabs on one pixel.
    Pixels tap(16 * 16, kClear);
    EXPECT_EQ(CustomLiveryTool::Dab(tap, 16, 16, Dot(), 1, Uv(4.5f, 4.5f, 16, 16), Uv(4.5f, 4.5f, 16, 16), kRed), 2);
    EXPECT_EQ(Painted(tap, kRed), 1);
    EXPECT_EQ(tap[4 + 4 * 16], kRed);
}

TEST(CustomLiveryTool, AStampPixelPaintsOnlyAboveHalfAlphaAndReplacesAllFourChannels) {
    const struct {
        float alpha;
        bool paints;
    } cases[] = {{0.5f, false}, {0.51f, true}, {0.0f, false}, {1.0f, true}};
    for (const auto& c : cases) {
        Pixels pixels(8 * 8, engine::Color(0.2f, 0.3f, 0.4f, 1));
        // The colour painted here has zero alpha, so blending would leave the background as it
        // was; finding a clear pixel proves that it is written outright, which erasing relies on.
        CustomLiveryTool::Dab(pixels, 8, 8, Dot(c.alpha), 1, Uv(2.5f, 2.5f, 8, 8), Uv(2.5f, 2.5f, 8, 8), kClear);
        EXPECT_EQ(Painted(pixels, kClear), c.paints ? 1 : 0) << c.alpha;
    }
    // A 2 x 2 stamp centred on the corner: only its pixel inside the image is written.
    Pixels pixels(4 * 4, kClear);
    // Centred on (0, 0), the stamp covers columns and rows -1 and 0; the three pixels with a
    // negative coordinate have to be skipped, not written before the start of the array.
    CustomLiveryTool::Dab(pixels, 4, 4, {2, 2, {0, 1, 1, 1}}, 2, Uv(0, 0, 4, 4), Uv(0, 0, 4, 4), kRed);
    EXPECT_EQ(Painted(pixels, kRed), 1);
    EXPECT_EQ(pixels[0], kRed);
}

TEST(CustomLiveryUndoSystem, AHistoryOfFifteenKeepsFourteenAndRefusesArraysOfTheWrongSize) {
    CustomLiveryUndoSystem undo(4, 2, 15);
    for (int i = 0; i < 20; ++i) undo.PushState(Pixels(8, engine::Color(i / 20.0f, 0, 0, 1)));
    // Seven pixels do not fit a 4 x 2 image. Had they been kept, the first pop below would return
    // them and not the red of 19 / 20.
    undo.PushState(Pixels(7));
    EXPECT_EQ(undo.UndoMovesAvailable(), 14);
    EXPECT_FLOAT_EQ(undo.PopState()->front().r, 19 / 20.0f);  // newest first
    for (int i = 0; i < 13; ++i) EXPECT_TRUE(undo.PopState());
    EXPECT_FALSE(undo.PopState());
}

TEST(CustomLiveryPixels, AFillTakesTheAlikeRegionWithoutCrossingOtherColours) {
    // A wall of blue splits an 8 x 4 image; a near-white is alike white.
    Pixels pixels(32, engine::Color::White);
    for (int32_t y = 0; y < 4; ++y) pixels[4 + y * 8] = engine::Color::Blue;
    // Red is 0.005 short of white and alpha 0.2 short, and the fill still has to take this pixel,
    // so that difference in alpha does not stop it.
    pixels[1] = engine::Color(0.995f, 1, 1, 0.8f);
    custom_livery::FloodFill(pixels, 8, 4, 0, 0, engine::Color::White, kRed);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(pixels[x + y * 8], x < 4    ? kRed
                                         : x == 4 ? engine::Color::Blue
                                                  : engine::Color::White)
                << x << "," << y;
    custom_livery::FloodFill(pixels, 8, 4, 8, 0, engine::Color::White, kRed);  // outside: nothing
    EXPECT_EQ(Painted(pixels, kRed), 16);
}

TEST(CustomLiveryPixels, AFillOfAWholeLargestPictureReachesEveryPixel) {
    // The largest livery side: the queue holds every pixel once, with no recursion.
    constexpr int32_t side = 512;
    Pixels pixels(side * side, engine::Color::White);
    custom_livery::FloodFill(pixels, side, side, side - 1, 0, engine::Color::White, kRed);
    EXPECT_EQ(Painted(pixels, kRed), side * side);
}

TEST(CustomLiveryPixels, ABilinearSampleMixesTheFourNearestCentresAndClampsAtTheEdges) {
    const Pixels pixels = {engine::Color::Black, engine::Color::White, engine::Color::Black, engine::Color::White};
    // Pixel centres lie at halves: u = 0.5 gives 0.5 * 2 - 0.5 = 0.5, midway between the black and
    // the white column. At u = 0 the position is -0.5 and at u = 1 it is 1.5, so both clamp to the
    // nearest column.
    EXPECT_FLOAT_EQ(custom_livery::SampleBilinear(pixels, 2, 2, {0.5f, 0.5f}).r, 0.5f);
    EXPECT_FLOAT_EQ(custom_livery::SampleBilinear(pixels, 2, 2, {0.0f, 0.0f}).r, 0.0f);
    EXPECT_FLOAT_EQ(custom_livery::SampleBilinear(pixels, 2, 2, {1.0f, 1.0f}).r, 1.0f);
}

// The editor on a 16 x 8 image of grey, with a 1-pixel brush.
class CustomLiveryEditor : public interface_test::InterfaceFixture {
protected:
    void SetUp() override {
        texture.SetPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 128));
        engine::GameObject* popup = runtime.CreateGameObject("Editor");
        editor = popup->AddComponent<CustomLiveryCanvasState>();
        tool = runtime.CreateGameObject("Brush", nullptr, popup)->AddComponent<CustomLiveryTool>();
        tool->Setup(editor, {});
        tool->SetStamp(Dot());
        editor->SetupTexture(&texture);
        editor->SelectTool(tool);
        opening = custom_livery::ReadPixels(texture);
    }
    void Stroke(float x0, float y0, float x1, float y1) {
        editor->StartPaint(Uv(x0, y0, 16, 8));
        editor->Paint(Uv(x0, y0, 16, 8), Uv(x1, y1, 16, 8));
    }
    Pixels Now() const { return custom_livery::ReadPixels(texture); }
    engine::Texture texture;
    CustomLiveryCanvasState* editor = nullptr;
    CustomLiveryTool* tool = nullptr;
    Pixels opening;
};

TEST_F(CustomLiveryEditor, TwentyStrokesAllowFourteenUndosAndCancelRestoresEvenUndonePixels) {
    editor->SelectColor(kRed);
    // Each tap gets a pixel of its own, 16 along row 0 and 4 along row 1, so the red count equals
    // the number of strokes still standing: 20 - 14 = 6 after the undos.
    for (int i = 0; i < 20; ++i) Stroke(0.5f + (i % 16), 0.5f + i / 16, 0.5f + (i % 16), 0.5f + i / 16);
    EXPECT_EQ(editor->UndoMovesAvailable(), 14);
    for (int i = 0; i < 14; ++i) editor->DoUndo();
    EXPECT_EQ(editor->UndoMovesAvailable(), 0);
    editor->DoUndo();  // an empty history does nothing
    // Six strokes could not be undone; the rest are gone.
    EXPECT_EQ(Painted(Now(), kRed), 6);
    // The six oldest strokes can no longer be undone, so cancel cannot be a run of undos; it
    // writes back the pixels held since the editor opened.
    editor->CancelAndClose();
    EXPECT_EQ(Now(), opening);
}

TEST_F(CustomLiveryEditor, EraseWritesClearAndAFillOnAnAlikeColourPushesNoUndo) {
    editor->SelectColor(kRed);
    editor->SelectEraser(true);
    EXPECT_FALSE(editor->IsFillMode());
    Stroke(2.5f, 2.5f, 5.5f, 2.5f);
    EXPECT_EQ(Painted(Now(), kClear), 4);

    // The grey sampled is alike a painting colour within 0.01: nothing, and no undo state.
    editor->SelectFill(true);
    EXPECT_FALSE(editor->IsErasing());
    editor->SelectColor(engine::Color(128 / 255.0f + 0.005f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f));
    const int32_t undos = editor->UndoMovesAvailable();
    editor->StartPaint(Uv(10.5f, 5.5f, 16, 8));
    EXPECT_EQ(editor->UndoMovesAvailable(), undos);
    // A start at u = 1 lies outside the image: nothing either.
    editor->SelectColor(kRed);
    // u = 1 gives x = 16 where the last column is 15. Red differs from the grey, so only the
    // position can be what stops this fill.
    editor->StartPaint({1.0f, 0.5f});
    EXPECT_EQ(editor->UndoMovesAvailable(), undos);
    // A real fill: the grey around the erased line, one undo step.
    editor->StartPaint(Uv(10.5f, 5.5f, 16, 8));
    EXPECT_EQ(editor->UndoMovesAvailable(), undos + 1);
    EXPECT_EQ(Painted(Now(), kRed), 16 * 8 - 4);
    editor->DoUndo();
    EXPECT_EQ(Painted(Now(), kRed), 0);
}

TEST_F(CustomLiveryEditor, TheModesTurnEachOtherOffAndAColourPickEndsWithTheSampledColour) {
    editor->SelectColourPicker(true);
    editor->SelectFill(true);
    EXPECT_FALSE(editor->IsColourPicking());
    editor->SelectColourPicker(true);
    EXPECT_FALSE(editor->IsFillMode());
    editor->StartPaint(Uv(1.5f, 1.5f, 16, 8));
    EXPECT_NEAR(editor->GetSelectedColor().r, 128 / 255.0f, 1e-5f);
    EXPECT_EQ(editor->UndoMovesAvailable(), 0);
    EXPECT_EQ(editor->CoordToIndex(15, 7), 15 + 7 * 16);
    // Without a range check x = 16 would give index 16, which is pixel (0, 1); -1 marks it as
    // outside instead.
    EXPECT_EQ(editor->CoordToIndex(16, 0), -1);
    EXPECT_EQ(editor->IndexToCoord(17), std::make_pair(1, 1));
}

}  // namespace
