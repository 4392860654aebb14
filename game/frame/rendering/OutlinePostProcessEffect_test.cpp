/*
 * Checks the pixel step for screens above, below and partly above the limit, and for one of no
 * size.
 */
#include "game/frame/rendering/OutlinePostProcessEffect.h"

#include <gtest/gtest.h>

namespace {

TEST(OutlinePostProcessEffect, StepsOnePixelOfAScreenOfAtMost1920By1080) {
    struct Case {
        int32_t width, height;
        float stepX, stepY;
    };
    // The last two numbers are the expected divisors: 1920 x 1200 limits only the height.
    for (const Case& c :
         {Case{2560, 1440, 1920, 1080}, Case{1280, 720, 1280, 720}, Case{1920, 1200, 1920, 1080}, Case{0, 0, 1, 1}}) {
        const engine::Vector4 step = OutlinePostProcessEffect::StepWidthFor(c.width, c.height);
        EXPECT_FLOAT_EQ(step.x, 1.0f / c.stepX) << c.width;
        EXPECT_FLOAT_EQ(step.y, 1.0f / c.stepY) << c.height;
        EXPECT_EQ(step.z, 0.0f);
        EXPECT_EQ(step.w, 0.0f);
    }
}

}  // namespace
