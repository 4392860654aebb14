/*
 * Recomputes each ramp value from its indices and compares it with the built block.
 */
#include "game/frame/debug/TestGenerateGI.h"

#include <gtest/gtest.h>

namespace {

TEST(TestGenerateGITest, EachFacePairRampsOneChannelInQuarterSteps) {
    const TestGenerateGI::LightingValues values = TestGenerateGI::BuildLightingValues();
    ASSERT_EQ(values.size(), 1536u);
    for (int face = 0; face < 6; ++face) {
        for (int entry = 0; entry < 16; ++entry) {
            for (int channel = 0; channel < 4; ++channel) {
                const float value = values[static_cast<size_t>(face * 64 + entry * 4 + channel)];
                const float expected = channel == 3 ? 1.0f : (channel == face / 2 ? 0.25f * entry : 0.0f);
                // Exact comparison works because multiples of 0.25 this small have exact float
                // values.
                EXPECT_EQ(value, expected) << "face " << face << " entry " << entry << " channel " << channel;
            }
        }
    }
    // The last entry of face 0 is 15, and 15 * 0.25 = 3.75.
    EXPECT_EQ(values[15 * 4], 3.75f);
    for (size_t i = 6 * 64; i < values.size(); ++i) ASSERT_EQ(values[i], 0.0f) << i;
}

}  // namespace
