/*
 * Checks byte conversion, named colours, the sRGB curve and HSV against values worked out
 * beforehand, and runs the conversions in both directions. Round trips alone could hide two errors
 * that cancel, so fixed expected values stand beside them. Byte results are compared exactly;
 * curve and HSV results get a small tolerance.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(Color32, ConversionClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float channel;
        uint8_t expected;
    };
    // These floats give exactly k + 0.5 after the float product with 255.
    const float half0 = 0x1.010102p-9f, half1 = 0x1.818182p-8f, half2 = 0x1.414142p-7f;
    // If a constant missed its tie, the rows below would only test ordinary rounding, so the test
    // stops here.
    ASSERT_EQ(half0 * 255.0f, 0.5f);
    ASSERT_EQ(half1 * 255.0f, 1.5f);
    ASSERT_EQ(half2 * 255.0f, 2.5f);
    // 0.25 gives 63.75 and 0.75 gives 191.25, plain nearest cases. The ties 1.5 and 2.5 both go to
    // 2, which tells half-to-even from half-up.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 128},
        {0.25f, 64},
        {0.75f, 191},
        {half0, 0},
        {half1, 2},
        {half2, 2},
        {-0.3f, 0},
        {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Color32::ToByte(c.channel), c.expected) << "channel " << c.channel;
    }
    // Four different results, so swapped channels would show.
    EXPECT_EQ(Color32::FromColor(Color{0.5f, 2.0f, -1.0f, 0.25f}), (Color32{128, 255, 0, 64}));
}

TEST(Color32, EveryByteSurvivesARoundTrip) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 c{byte, byte, byte, byte};
        EXPECT_EQ(Color32::FromColor(c.ToColor()), c) << "byte " << value;
    }
    EXPECT_EQ(Color32(255, 0, 0, 255).ToColor(), Color::Red);
}

TEST(Color, NamedColoursAndLerp) {
    EXPECT_EQ(Color32::FromColor(Color::Yellow), (Color32{255, 235, 4, 255}));
    EXPECT_EQ(Color::Clear.a, 0.0f);
    EXPECT_EQ(Color::Grey, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 0.25f), (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 4.0f), Color::White);
    // Alpha is multiplied like the other channels.
    EXPECT_EQ(Color::Red * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
}

TEST(Color, GammaAndLinearFollowTheSrgbCurve) {
    EXPECT_EQ(Color::GammaToLinearSpace(0.0f), 0.0f);
    EXPECT_NEAR(Color::GammaToLinearSpace(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
    // 0.02 is below 0.04045, so this covers the straight segment.
    EXPECT_NEAR(Color::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
    // The steps accumulate rounding, so the last value is close to 1 but need not equal it.
    for (float v = 0.0f; v <= 1.0f; v += 0.05f) {
        EXPECT_NEAR(Color::LinearToGammaSpace(Color::GammaToLinearSpace(v)), v, 1e-5f);
    }
    const Color linear = Color{0.5f, 0.5f, 0.5f, 0.3f}.Linear();
    // Exact, because alpha is copied and never goes through the curve.
    EXPECT_EQ(linear.a, 0.3f);
    EXPECT_TRUE(Color::ApproximatelyEqual(linear.Gamma(), Color{0.5f, 0.5f, 0.5f, 0.3f}));
}

TEST(Color, HsvConversionBothWays) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // Rows are run both ways, so each needs the hue RGBToHSV would return: below 1, and 0 for
    // grey. In the last row max is 0.8 and delta 0.4, so sixths is 2 - 0.5 = 1.5 and hue 0.25.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, Color::Red},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::Green},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::Blue},
        {0.5f, 1.0f, 1.0f, Color::Cyan},
        {5.0f / 6.0f, 1.0f, 1.0f, Color::Magenta},
        {0.0f, 0.0f, 0.5f, Color::Grey},
        {0.25f, 0.5f, 0.8f, Color{0.6f, 0.8f, 0.4f, 1.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Color::ApproximatelyEqual(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << "hue " << c.h;
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    // Hue 1 is red again; the result is opaque whatever came in.
    EXPECT_TRUE(Color::ApproximatelyEqual(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red));
    float h, s, v;
    // Here sixths is -0.001, moved up to 5.999, so hue is about 0.9998 rather than negative.
    Color::RGBToHSV(Color{1.0f, 0.0f, 0.001f, 0.2f}, h, s, v);
    EXPECT_GT(h, 0.99f);
    EXPECT_LT(h, 1.0f);
    // With saturation 0 all channels equal the value, and 2 is not clamped.
    EXPECT_TRUE(Color::ApproximatelyEqual(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color{2, 2, 2, 1}));
}

}  // namespace
}  // namespace engine
