#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(material.GetMainTexture(), target.GetColorTexture());
    EXPECT_TRUE(target.Create());
}

TEST(RenderTextureTest, AnEmptySizeCannotBeCreated) {
    RenderTexture empty(0, 64, 24);
    EXPECT_FALSE(empty.Create());
    EXPECT_FALSE(empty.IsCreated());
}

TEST(RenderTextureTest, HandlesReadEmptyOnceItIsGone) {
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
