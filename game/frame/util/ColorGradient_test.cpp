/*
 * Checks the gradient by its results at chosen times: on keys, between them, outside the range and
 * with key lists left empty. The last test fills two gradient assets through their fields instead
 * of the constructor, then reads the ramp through the shared base type.
 */
#include "game/frame/util/ColorGradient.h"

#include <gtest/gtest.h>

#include "game/frame/util/ReusableGradient.h"
#include "game/frame/testing/TestFields.h"

namespace {

using engine::Color;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_TRUE(Color::ApproximatelyEqual(actual, expected))
        << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a;
}

TEST(ColorGradientTest, BlendsBetweenNeighboursAndHoldsBeyondTheEnds) {
    // Keys out of time order, as an asset may hold them.
    const ColorGradient gradient({{Color(0, 0, 1), 0.8f}, {Color(1, 0, 0), 0.2f}, {Color(0, 1, 0), 0.5f}},
                                 {{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Time 0 lies before the earliest colour key, so red is held. Alpha has its own keys at 0 and
    // 1, so it equals t throughout this test.
    ExpectColor(gradient.Evaluate(0.0f), Color(1, 0, 0, 0));
    ExpectColor(gradient.Evaluate(0.2f), Color(1, 0, 0, 0.2f));
    // Halfway from red at 0.2 to green at 0.5: (0.35 - 0.2) / (0.5 - 0.2) = 0.5.
    ExpectColor(gradient.Evaluate(0.35f), Color(0.5f, 0.5f, 0, 0.35f));
    ExpectColor(gradient.Evaluate(0.5f), Color(0, 1, 0, 0.5f));
    ExpectColor(gradient.Evaluate(0.65f), Color(0, 0.5f, 0.5f, 0.65f));
    ExpectColor(gradient.Evaluate(1.0f), Color(0, 0, 1, 1));
    // Outside 0..1 the ends hold.
    ExpectColor(gradient.Evaluate(-3.0f), Color(1, 0, 0, 0));
    ExpectColor(gradient.Evaluate(7.0f), Color(0, 0, 1, 1));
}

TEST(ColorGradientTest, EmptyGradientIsOpaqueWhiteAndHdrChannelsSurvive) {
    ExpectColor(ColorGradient().Evaluate(0.3f), Color::White);
    const ColorGradient hdr({{Color(4, 0, 0), 0.0f}, {Color(8, 2, 0), 1.0f}}, {});
    // Red is 4 + (8 - 4) * 0.5 = 6 and is not cut to 1; alpha falls back to 1 because there are no
    // alpha keys.
    ExpectColor(hdr.Evaluate(0.5f), Color(6, 1, 0, 1));
}

TEST(ColorGradientTest, ReusableGradientsReadTheirRampFromContent) {
    ReusableGradientHDR hdr;
    EXPECT_EQ(TestFields().Apply(
                  hdr, {{"m_gradient",
                         {{"m_colorKeys",
                           {{{"m_color", {0, 0, 0, 1}}, {"m_time", 0}}, {{"m_color", {2, 4, 6, 1}}, {"m_time", 1}}}},
                          {"m_alphaKeys", {{{"m_alpha", 0.5}, {"m_time", 0}}}}}}}),
              "");
    const ReusableGradient& shared = hdr;
    ExpectColor(shared.GetGradient().Evaluate(0.5f), Color(1, 2, 3, 0.5f));

    ReusableGradientStandard standard;
    EXPECT_EQ(TestFields().Apply(standard,
                                 {{"m_gradient", {{"m_colorKeys", {{{"m_color", {0, 1, 0, 1}}, {"m_time", 0.5}}}}}}}),
              "");
    // The lone key at 0.5 has no upper neighbour at 0.9, so its green is held.
    ExpectColor(static_cast<const ReusableGradient&>(standard).GetGradient().Evaluate(0.9f), Color(0, 1, 0, 1));
}

}  // namespace
