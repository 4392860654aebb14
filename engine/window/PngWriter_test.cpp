/*
 * Checks the PNG writer by a round trip through a file and the PNG loader, and by inputs it must
 * refuse. Both tests work in folders of their own, which they remove at the end.
 */
#include "engine/window/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileIO.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

std::vector<uint8_t> Gradient(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h) * 4);
    // The values repeat after 251 bytes, out of step with the 148-byte rows of a 37-pixel picture,
    // so swapped or shifted rows would show.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 % 251);
    return rgba;
}

TEST(PngWriter, WhatItWritesDecodesToTheSamePixels) {
    const std::filesystem::path folder = engine::TestShotsFolder("vx-png-writer-test");
    std::filesystem::remove_all(folder);
    const std::vector<uint8_t> rgba = Gradient(37, 19);
    std::string error;
    // The folder was just removed, so the write must also create the missing shots folder.
    ASSERT_TRUE(PngWriter::Write(folder / "shots" / "a.png", 37, 19, rgba, &error)) << error;
    const std::optional<PngImage> back = PngImage::Load(folder / "shots" / "a.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->GetWidth(), 37);
    EXPECT_EQ(back->GetHeight(), 19);
    EXPECT_EQ(back->GetPixels(), rgba);
    std::filesystem::remove_all(folder);
}

TEST(PngWriter, BadPicturesAndUnwritablePlacesFailWithAReason) {
    std::string error;
    EXPECT_FALSE(PngWriter::Encode(4, 4, std::vector<uint8_t>(4 * 4 * 3), &error)) << "three bytes a pixel";
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PngWriter::Encode(0, 4, {}, &error));
    const std::filesystem::path folder = engine::TestShotsFolder("vx-png-writer-dir");
    std::filesystem::create_directories(folder);
    // Cleared so that the check below cannot pass on the message left by the earlier failures.
    error.clear();
    EXPECT_FALSE(PngWriter::Write(folder, 2, 2, Gradient(2, 2), &error)) << "a folder is in the way";
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
