/*
 * Follows an image from PNG bytes to a region of the atlas: decoding alone, then packing made-up
 * pictures through Build, then loading whole collections through a content library. The two
 * loading tests hand the library to the Runtime before Load, because OnLoaded takes its images
 * from the running library. They also start the LogCapture first, so that messages logged during
 * the load are seen.
 */
#include "engine/sprites/SpriteCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(VELTRANIX_SOURCE_DIR) / "content";

// Writes the same value into all four channels, alpha included, so a single byte read back from
// the atlas tells which picture lies there.
engine::PngImage Solid(int32_t w, int32_t h, uint8_t shade) {
    return engine::PngImage::FromPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), shade));
}

engine::SpriteCollection::SpriteDefinition Named(const std::string& name) {
    engine::SpriteCollection::SpriteDefinition d;
    d.m_name = name;
    return d;
}

TEST(PngImageTest, DecodesTheShippedButtonFaceAndRefusesOtherBytes) {
    std::string error;
    auto image = engine::PngImage::Load(kContent / "sprites/interface/button_standard.png", &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->GetWidth(), 64);
    EXPECT_EQ(image->GetHeight(), 64);
    // A rounded, framed face: transparent in the very corner, opaque fill in the middle.
    EXPECT_EQ(image->GetPixel(0, 0)[3], 0);
    const auto middle = image->GetPixel(32, 32);
    EXPECT_EQ(middle[3], 255);
    EXPECT_EQ(middle[0], 0x1f);
    EXPECT_EQ(middle[2], 0x8b);

    // These bytes can be read but open with a GIF signature, so the refusal comes from decoding.
    // The Load below fails earlier, at reading the file, and its exact comparison also shows that
    // the text left in error by this step was replaced.
    const std::vector<uint8_t> notPng{'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_FALSE(engine::PngImage::Decode(notPng, &error));
    EXPECT_NE(error.find("not a readable PNG"), std::string::npos);
    EXPECT_FALSE(engine::PngImage::Load(kContent / "sprites/no_such_image.png", &error));
    EXPECT_EQ(error, "cannot be read");
}

TEST(SpriteCollectionTest, PacksImagesIntoDisjointAtlasRegions) {
    engine::SpriteCollection collection;
    collection.Build({Named("wide"), Named("tall"), Named("small")},
                     {Solid(300, 20, 10), Solid(40, 200, 20), Solid(8, 8, 30)});
    ASSERT_NE(collection.GetAtlasTexture(), nullptr);
    const int32_t w = collection.GetAtlasTexture()->GetWidth(), h = collection.GetAtlasTexture()->GetHeight();
    // Nothing is loaded from content here, so the width is the default of m_atlasWidth.
    EXPECT_EQ(w, 512);
    EXPECT_EQ(collection.GetAtlasPixels().size(), static_cast<size_t>(w * h * 4));
    EXPECT_EQ(collection.GetSpriteIdByName("tall"), 1);
    EXPECT_EQ(collection.GetSpriteIdByName("missing"), -1);
    // Ids run from 0 to 2 here; one past the end gives null, which FindSprite relies on for
    // unknown names too.
    EXPECT_EQ(collection.GetSprite(7), nullptr);

    std::vector<engine::Rect> regions;
    for (const char* name : {"wide", "tall", "small"}) {
        const auto* sprite = collection.FindSprite(name);
        ASSERT_NE(sprite, nullptr);
        const engine::Rect& uv = sprite->uv;
        EXPECT_GE(uv.XMin(), 0.0f);
        EXPECT_LE(uv.XMax(), 1.0f);
        EXPECT_GE(uv.YMin(), 0.0f);
        EXPECT_LE(uv.YMax(), 1.0f);
        // A region covers the picture alone, without padding: 300 pixels of 512 are a width of
        // about 0.586, and multiplying back gives 300.
        EXPECT_NEAR(uv.width * static_cast<float>(w), sprite->size.x, 1e-3);
        EXPECT_NEAR(uv.height * static_cast<float>(h), sprite->size.y, 1e-3);
        // Each region is compared with those before it, which covers every pair once.
        for (const engine::Rect& other : regions) EXPECT_FALSE(uv.Overlaps(other)) << name;
        regions.push_back(uv);
    }
    // The atlas holds each picture where its region says (rows top down, coordinates bottom up).
    const auto* small = collection.FindSprite("small");
    // Adding 0.5 rounds to the nearest pixel; plain truncation would turn 41.9999 into 41.
    const int32_t x = static_cast<int32_t>(small->uv.XMin() * static_cast<float>(w) + 0.5f);
    // YMax is the upper edge measured from the bottom, so 1 - YMax is the distance from the top
    // row. In an atlas 256 high, a picture starting at row 10 has YMax 246/256, and the sum leads
    // back to 10.
    const int32_t y = static_cast<int32_t>((1.0f - small->uv.YMax()) * static_cast<float>(h) + 0.5f);
    EXPECT_EQ(
        collection.GetAtlasPixels()[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4],
        30);
}

TEST(SpriteCollectionTest, TheShippedInterfaceCollectionLoadsEveryImage) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content(kContent);
    runtime.SetContent(&content);
    auto* collection = content.Load<engine::SpriteCollection>("sprites/InterfaceSprites.json");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Stops an empty collection from passing the loop below without a single check.
    ASSERT_GT(collection->GetSpriteCount(), 10u);
    for (size_t i = 0; i < collection->GetSpriteCount(); ++i) {
        const auto* sprite = collection->GetSprite(static_cast<int32_t>(i));
        EXPECT_GT(sprite->size.x, 0.0f) << sprite->m_name;
        // Borders wider than the image would leave a sliced sprite no middle to stretch.
        EXPECT_LE(sprite->m_borderLeft + sprite->m_borderRight, sprite->size.x) << sprite->m_name;
        EXPECT_LE(sprite->m_borderTop + sprite->m_borderBottom, sprite->size.y) << sprite->m_name;
    }
    const auto* face = collection->FindSprite("button_standard");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->size, engine::Vector2(64, 64));
    ASSERT_NE(collection->GetMaterial(), nullptr);
    EXPECT_EQ(collection->GetMaterial()->GetMainTexture(), collection->GetAtlasTexture());
}

TEST(SpriteCollectionTest, AMissingImageIsAnErrorAndKeepsAnEmptySprite) {
    const fs::path root = fs::temp_directory_path() / "veltranix-sprite-test";
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "sprites");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(root / "sprites/Broken.json")
        << R"({"type": "SpriteCollection", "fields": {"m_sprites": [{"m_name": "gone", "m_image": "sprites/gone.png"}]}})";
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content(root);
    runtime.SetContent(&content);
    auto* collection = content.Load<engine::SpriteCollection>("sprites/Broken.json");
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "sprites/Broken.json: sprite \"gone\": image \"sprites/gone.png\" cannot be read"));
    ASSERT_NE(collection->FindSprite("gone"), nullptr);
    EXPECT_EQ(collection->FindSprite("gone")->size, engine::Vector2());
    fs::remove_all(root);
}

}  // namespace
