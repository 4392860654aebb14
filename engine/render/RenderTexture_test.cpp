/*
 * Exercises a render texture without a device: its created state, sample counts, the read-back
 * exchange, an empty size and handles to it. Each test makes its own texture on the stack, so its
 * lifetime ends with the scope.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(RenderTextureTest, StorageIsCreatedAndReleasedWhileItsColourTextureStays) {
    RenderTexture target(256, 128, 24);
    EXPECT_EQ(target.GetFormat(), RenderTextureFormat::ARGB32);
    EXPECT_FALSE(target.IsCreated());
    Texture* colour = target.GetColorTexture();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetWidth(), 256);
    EXPECT_EQ(colour->GetHeight(), 128);

    Material material;
    material.SetMainTexture(colour);
    EXPECT_TRUE(target.Create());
    EXPECT_TRUE(target.IsCreated());
    target.Release();
    EXPECT_FALSE(target.IsCreated());
    // The material still holds the same texture object after the release, so it needs no new
    // assignment when the storage is created again.
    EXPECT_EQ(material.GetMainTexture(), target.GetColorTexture());
    EXPECT_TRUE(target.Create());
}

TEST(RenderTextureTest, AntiAliasingTakesTheNearestSampleCountBelow) {
    RenderTexture target(8, 8, 16);
    EXPECT_EQ(target.GetAntiAliasing(), 1);
    // Covers values between the steps, above the largest and below the smallest: 3 drops to 2, 16
    // is capped at 8 and -2 becomes 1.
    for (auto [asked, taken] : {std::pair{0, 1}, {1, 1}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {16, 8}, {-2, 1}}) {
        target.SetAntiAliasing(asked);
        EXPECT_EQ(target.GetAntiAliasing(), taken) << asked;
    }
}

TEST(RenderTextureTest, ReadPixelsAnswerARequestOnlyWithAPictureOfItsSize) {
    RenderTexture target(2, 1, 0);
    target.RequestReadPixels();
    target.SetReadPixels(std::vector<uint8_t>(4, 9));
    EXPECT_EQ(target.GetReadPixels(), nullptr) << "one pixel is not a 2 x 1 picture";
    EXPECT_TRUE(target.IsReadPixelsRequested());
    target.SetReadPixels(std::vector<uint8_t>(8, 7));
    ASSERT_NE(target.GetReadPixels(), nullptr);
    // Byte 5 lies in the second pixel, which takes bytes 4 to 7.
    EXPECT_EQ(target.GetReadPixels()->at(5), 7);
    EXPECT_FALSE(target.IsReadPixelsRequested());
    target.RequestReadPixels();
    EXPECT_EQ(target.GetReadPixels(), nullptr) << "a new request drops the old picture";
}

TEST(RenderTextureTest, AnEmptySizeCannotBeCreated) {
    // One zero side is enough to refuse creation, even with a valid height.
    RenderTexture empty(0, 64, 24);
    EXPECT_FALSE(empty.Create());
    EXPECT_FALSE(empty.IsCreated());
}

TEST(RenderTextureTest, HandlesReadEmptyOnceItIsGone) {
    // Declared outside the inner block so that it outlives the texture it points to.
    Handle<RenderTexture> handle;
    {
        RenderTexture target(8, 8, 16);
        handle = &target;
        EXPECT_EQ(handle.Get(), &target);
    }
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace engine
