/*
 * Sets values on a ring sprite and measures the mesh it builds: the area left in each quarter, the
 * sweep point's place and the match between texture coordinates and positions. Rebuilds are
 * detected by overwriting a vertex in the mesh and looking whether the mark survives the next
 * SetValue. Sprite and values are set directly, with no frame stepped.
 */
#include "game/interface/widgets/RadialFillSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Mesh.h"
#include "engine/sprites/PngImage.h"

namespace {

// A 64 x 32 sprite centred on its object: x from -32 to 32, y from -16 to 16.
class RadialFillSpriteTest : public ::testing::Test {
protected:
    RadialFillSpriteTest() {
        // The sides differ, 64 by 32, so that a mix-up of width and height shows. The second
        // sprite has the same size and serves as another id to change to.
        engine::SpriteCollection::SpriteDefinition ring;
        ring.m_name = "ring";
        engine::SpriteCollection::SpriteDefinition other;
        other.m_name = "other";
        collection.Build({ring, other}, {engine::PngImage::FromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)),
                                         engine::PngImage::FromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255))});
        sprite = runtime.CreateGameObject("Ring")->AddComponent<RadialFillSprite>();
        sprite->SetSprite(&collection, "ring");
        // Where the sprite lies in the texture is up to the collection, so the expected
        // coordinates are derived from this.
        uv = collection.FindSprite("ring")->uv;
    }
    const std::vector<engine::Vector3>& Vertices() const { return sprite->GetMesh()->GetVertices(); }
    const std::vector<engine::Vector2>& Uvs() const { return sprite->GetMesh()->GetUV(); }

    // The drawn share of the full rectangle; every triangle must keep the sprite's winding.
    double DrawnShare(int firstTriangle = 0, int triangleCount = 18) const {
        const auto& v = Vertices();
        const auto& t = sprite->GetMesh()->GetTriangles();
        double area = 0;
        for (int i = firstTriangle; i < firstTriangle + triangleCount; ++i) {
            const engine::Vector3 a = v[t[i * 3]], b = v[t[i * 3 + 1]], c = v[t[i * 3 + 2]];
            // Twice the signed area, negative for the sprite's clockwise triangles and zero for
            // the degenerate ones. The small allowance is for rounding.
            const double cross = double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x);
            EXPECT_LE(cross, 1e-3) << "triangle " << i << " is flipped";
            area -= cross * 0.5;
        }
        // Measured against the unscaled size, so a scaled sprite can give more than 1.
        return area / (64.0 * 32.0);
    }
    // The share of one quarter that is drawn (quarter q's two triangles, as the index list has them).
    double QuarterShare(int firstTriangle) const { return DrawnShare(firstTriangle, 2) * 4.0; }

    // Outlives the runtime: sprites may rebuild from it while the scene is torn down.
    engine::SpriteCollection collection;
    engine::Runtime runtime;
    RadialFillSprite* sprite = nullptr;
    engine::Rect uv;
};

TEST_F(RadialFillSpriteTest, AtZeroItDrawsTheWholeSpriteOnTheFourByFourLayout) {
    sprite->SetValue(0.0f);
    ASSERT_EQ(Vertices().size(), 16u);
    ASSERT_EQ(Uvs().size(), 16u);
    EXPECT_EQ(sprite->GetMesh()->GetTriangles(), RadialFillSprite::Indices());
    EXPECT_EQ(RadialFillSprite::Indices().size(), 54u);
    // The doubled zeros are the two middle columns and rows: i % 4 picks the column, i / 4 the row
    // from the bottom.
    const float xs[4] = {-32, 0, 0, 32}, ys[4] = {-16, 0, 0, 16};
    const float us[4] = {uv.XMin(), uv.Center().x, uv.Center().x, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.Center().y, uv.Center().y, uv.YMax()};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Vertices()[i], engine::Vector3(xs[i % 4], ys[i / 4], 0)) << "vertex " << i;
        EXPECT_FLOAT_EQ(Uvs()[i].x, us[i % 4]) << "uv " << i;
        EXPECT_FLOAT_EQ(Uvs()[i].y, vs[i / 4]) << "uv " << i;
    }
    EXPECT_NEAR(DrawnShare(), 1.0, 1e-6);
}

// The first triangle of each quarter in the index list.
constexpr int kBL = 0, kBR = 4, kTL = 10, kTR = 14;

TEST_F(RadialFillSpriteTest, TheSweptSectorIsRemovedClockwiseFromTheTopMiddle) {
    // The shares that should be left, overall and by quarter in the order of the sweep.
    struct Case {
        float value;
        double drawn, tr, br, bl, tl;
    };
    // At these values each eighth of a turn takes half a quarter: at 0.375 the quarters hold 0,
    // 0.5, 1 and 1, together 0.625 of the whole. In between, area and value part, since the point
    // follows the border: at 0.0625 about 0.052 is gone, not 0.0625.
    for (const Case c :
         {Case{0.0f, 1.0, 1, 1, 1, 1}, Case{0.125f, 0.875, 0.5, 1, 1, 1}, Case{0.25f, 0.75, 0, 1, 1, 1},
          Case{0.375f, 0.625, 0, 0.5, 1, 1}, Case{0.5f, 0.5, 0, 0, 1, 1}, Case{0.625f, 0.375, 0, 0, 0.5, 1},
          Case{0.75f, 0.25, 0, 0, 0, 1}, Case{0.875f, 0.125, 0, 0, 0, 0.5}, Case{1.0f, 0.0, 0, 0, 0, 0}}) {
        sprite->SetValue(c.value);
        EXPECT_NEAR(DrawnShare(), c.drawn, 1e-5) << "value " << c.value;
        EXPECT_NEAR(QuarterShare(kTR), c.tr, 1e-5) << "top right at " << c.value;
        EXPECT_NEAR(QuarterShare(kBR), c.br, 1e-5) << "bottom right at " << c.value;
        EXPECT_NEAR(QuarterShare(kBL), c.bl, 1e-5) << "bottom left at " << c.value;
        EXPECT_NEAR(QuarterShare(kTL), c.tl, 1e-5) << "top left at " << c.value;
    }
}

TEST_F(RadialFillSpriteTest, TheSweepPointRunsAlongTheBorder) {
    // Half way through the first quarter the point is in the top right corner, where vertex 14
    // meets 15.
    sprite->SetValue(0.125f);
    EXPECT_NEAR(Vertices()[14].x, 32.0f, 1e-4f);
    EXPECT_NEAR(Vertices()[14].y, 16.0f, 1e-4f);
    EXPECT_NEAR(Uvs()[14].x, Uvs()[15].x, 1e-6f);
    // An eighth of the way to the corner the point is tan(22.5 degrees) of the half width out.
    sprite->SetValue(0.0625f);
    EXPECT_NEAR(Vertices()[14].x, 32.0f * std::tan(std::acos(-1.0f) / 8), 1e-3f);
    EXPECT_NEAR(Vertices()[14].y, 16.0f, 1e-4f);
    // Past the right middle it goes down the right edge.
    sprite->SetValue(0.3125f);
    // At 0.3125 the angle is 112.5 degrees, 22.5 below the horizontal: the point is 16 * 0.414 =
    // 6.6 under the middle.
    EXPECT_NEAR(Vertices()[7].x, 32.0f, 1e-4f);
    EXPECT_NEAR(Vertices()[7].y, -16.0f * std::tan(std::acos(-1.0f) / 8), 1e-3f);
}

TEST_F(RadialFillSpriteTest, TextureCoordinatesStayWithTheirVerticesAtEveryValue) {
    // Steps of 1/64 hit the ends of all eight branches, such as 8/64 = 0.125, and seven values
    // inside each.
    for (int step = 0; step <= 64; ++step) {
        sprite->SetValue(step / 64.0f);
        for (int i = 0; i < 16; ++i) {
            const engine::Vector3 p = Vertices()[i];
            // Maps x from -32..32 onto the sprite's texture width. At 0.0625 vertex 14 is at x =
            // 13.25, so it needs (13.25 + 32) / 64 = 0.707 of the width.
            const float u = uv.XMin() + (p.x + 32) / 64 * uv.width;
            const float v = uv.YMin() + (p.y + 16) / 32 * uv.height;
            EXPECT_NEAR(Uvs()[i].x, u, 1e-5f) << "vertex " << i << " at " << step << "/64";
            EXPECT_NEAR(Uvs()[i].y, v, 1e-5f) << "vertex " << i << " at " << step << "/64";
        }
    }
}

TEST_F(RadialFillSpriteTest, OtherSettingsKeepTheCutAndTheSameValueDoesNotRebuild) {
    sprite->SetValue(0.5f);
    // Colour and scale are set after the value; the cut must hold through whatever they update.
    sprite->SetColor({1, 0, 0, 1});
    sprite->SetScale({2, 2, 1});
    EXPECT_NEAR(DrawnShare(), 2.0, 1e-5);  // half of four times the area
    EXPECT_EQ(sprite->GetMesh()->GetColors()[0], engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(sprite->GetValue(), 0.5f);

    std::vector<engine::Vector3> marked = Vertices();
    // No build puts a vertex here, so the mark stays only if nothing was built.
    marked[0] = {99, 99, 0};
    sprite->GetMesh()->SetVertices(marked);
    sprite->SetValue(0.5f);
    EXPECT_EQ(Vertices()[0], engine::Vector3(99, 99, 0));
    // A new value builds, which also shows that the mark would not have survived a rebuild above.
    sprite->SetValue(0.25f);
    EXPECT_NE(Vertices()[0], engine::Vector3(99, 99, 0));
}

// The same value on another sprite is a change: the ring is rebuilt on the sprite it now has.
TEST_F(RadialFillSpriteTest, TheSameValueAfterTheSpriteChangedRebuilds) {
    sprite->SetValue(0.5f);
    ASSERT_TRUE(sprite->SetSprite("other"));
    // Marked after the change of sprite, so that a build made by SetSprite itself is not mistaken
    // for one by SetValue.
    std::vector<engine::Vector3> marked = Vertices();
    marked[0] = {99, 99, 0};
    sprite->GetMesh()->SetVertices(marked);
    sprite->SetValue(0.5f);
    EXPECT_NE(Vertices()[0], engine::Vector3(99, 99, 0)) << "the first value set on the new sprite builds it";
    marked = Vertices();
    marked[0] = {99, 99, 0};
    sprite->GetMesh()->SetVertices(marked);
    sprite->SetValue(0.5f);
    EXPECT_EQ(Vertices()[0], engine::Vector3(99, 99, 0)) << "then the same value builds nothing";
}

TEST_F(RadialFillSpriteTest, TheLargestFloatCountsAsZeroAndValuesOutsideATurnAreHeldAtItsEnds) {
    // Starts from a cut ring, so the return to the whole sprite has to come from the next call.
    sprite->SetValue(0.5f);
    sprite->SetValue(std::numeric_limits<float>::max());
    EXPECT_EQ(sprite->GetValue(), 0.0f);
    EXPECT_NEAR(DrawnShare(), 1.0, 1e-6);
    // Held at 0, the whole sprite; 1.3 below is held at 1, which draws nothing.
    sprite->SetValue(-0.2f);
    EXPECT_NEAR(DrawnShare(), 1.0, 1e-6);
    sprite->SetValue(1.3f);
    EXPECT_NEAR(DrawnShare(), 0.0, 1e-6);
    // NaN would fail every branch comparison and reach the last one; it is drawn as 0 instead.
    sprite->SetValue(std::nanf(""));
    EXPECT_NEAR(DrawnShare(), 1.0, 1e-6);
}

}  // namespace
