/*
 * Checks the pixel lookup on two roads: with a font and a sprite collection built in memory and
 * handed over, and with assets written to disk and loaded through a content library. The second
 * test adds its folders only after a first failed lookup, so it also covers finding a texture that
 * was missed before.
 */
#include "engine/window/TexturePixelSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileIO.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/SpriteCollection.h"
#include "engine/text/Font.h"
#include "engine/window/PngWriter.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

TEST(TexturePixelSource, FindsTheAtlasPixelsOfTheFontsAndCollectionsItIsGiven) {
    TexturePixelSource source;
    auto font = std::make_unique<Font>();
    // One byte per texel, 3 by 2, so data[5] below is the last texel of the bottom row.
    font->SetAtlas(3, 2, {1, 2, 3, 4, 5, 6});
    SpriteCollection collection;
    SpriteCollection::SpriteDefinition dot;
    dot.m_name = "dot";
    collection.Build({dot}, {PngImage::FromPixels(1, 1, {9, 9, 9, 255})});
    source.AddFont(font.get());
    source.AddSpriteCollection(&collection);
    source.AddFont(font.get());  // once is enough

    const auto glyphs = source.Find(font->GetAtlasTexture());
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->width, 3);
    EXPECT_EQ(glyphs->height, 2);
    EXPECT_EQ(glyphs->channels, 1);
    EXPECT_EQ(glyphs->data[5], 6);
    const auto sprites = source.Find(collection.GetAtlasTexture());
    ASSERT_TRUE(sprites);
    EXPECT_EQ(sprites->channels, 4);
    // Equal pointers show that the atlas is handed out in place and not copied.
    EXPECT_EQ(sprites->data, collection.GetAtlasPixels().data());

    Texture sizeOnly;
    sizeOnly.SetSize(4, 4);
    EXPECT_FALSE(source.Find(&sizeOnly)) << "no asset holds its pixels";
    EXPECT_FALSE(source.Find(nullptr));
    // The font was added first, so the search has to step over its dead entry to reach the
    // collection.
    font.reset();
    EXPECT_TRUE(source.Find(collection.GetAtlasTexture())) << "a font that is gone is passed over";
}

TEST(TexturePixelSource, LoadsTheFontsAndCollectionsOfItsContentFolders) {
    const std::filesystem::path root = engine::TestShotsFolder("vx-texture-pixel-source");
    std::filesystem::remove_all(root);
    FileIO::WriteAllText(
        root / "fonts" / "Small.json",
        R"({ "type": "Font", "fields": { "m_sourceFiles": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"],
                              "m_pixelSize": 16, "m_characterRanges": [ { "m_first": 65, "m_last": 70 } ] } })");
    // A foreign asset type among the fonts; the scan must pass it by without logging an error.
    FileIO::WriteAllText(root / "fonts" / "Other.json", R"({ "type": "Material", "fields": {} })");
    FileIO::WriteAllText(root / "sprites" / "Dots.json",
                         R"({ "type": "SpriteCollection", "fields": { "m_sprites": [
                              { "m_name": "dot", "m_image": "sprites/dot.png" } ] } })");
    // 2 by 2 texels of four channels make the 16 bytes.
    ASSERT_TRUE(PngWriter::Write(root / "sprites" / "dot.png", 2, 2, std::vector<uint8_t>(16, 200)));

    Runtime runtime;
    ContentLibrary content(root);
    runtime.SetContent(&content);
    auto* font = content.Load<Font>("fonts/Small.json");
    auto* dots = content.Load<SpriteCollection>("sprites/Dots.json");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(dots, nullptr);

    TexturePixelSource source;
    // This miss is remembered. Adding a folder must bring on a scan all the same, or the same
    // texture would not be found below.
    EXPECT_FALSE(source.Find(font->GetAtlasTexture())) << "no folder given yet";
    source.AddContentFolder("fonts");
    source.AddContentFolder("sprites");
    // Starts after the direct loads, so the error count covers only what the lookups and their
    // scan log.
    LogCapture log;
    const auto glyphs = source.Find(font->GetAtlasTexture());
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(glyphs->width, font->GetAtlasWidth());
    EXPECT_EQ(glyphs->channels, 1);
    const auto atlas = source.Find(dots->GetAtlasTexture());
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width, dots->GetAtlasTexture()->GetWidth());
    EXPECT_EQ(atlas->channels, 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "other assets of the folders are left alone";
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
