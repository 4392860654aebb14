/*
 * Tests the custom livery store against a temporary world of files: which pictures it accepts, how
 * many frames a stepwise load takes, that reloads and saves keep a slot's texture object, and what
 * happens to files it refuses or cannot write. The fixture sets up a store with three livery
 * classes and a folder to write to; the last test builds its own world without that folder.
 * Pictures are filled with a single byte value, so reading the first byte is enough to tell which
 * one a slot shows.
 */
#include "game/campaign/ship/CustomLiveryTextures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/PngWriter.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

// Fills all four channels of every pixel with the value. An encoding failure gives an empty
// string.
std::string Png(int32_t width, int32_t height, uint8_t value = 120) {
    const auto bytes =
        engine::PngWriter::Encode(width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4, value));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A PNG signature and header claiming a picture of that size, with nothing after it.
std::string Header(uint32_t width, uint32_t height) {
    // The explicit length is needed because the text contains zero bytes, at which a plain C
    // string would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Each side is written as four bytes, highest first: 40000 becomes 00 00 9C 40.
    for (uint32_t side : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>((side >> shift) & 0xFF));
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class CustomLiveryTexturesTest : public ::testing::Test {
protected:
    // The classes cover the cases of interest: "A" has a blank that is not square, "E" has no
    // slots, and the format of "B" makes the file name the bare number.
    void SetUp() override {
        files.MakeFolderFileSystem();
        store = files.runtime.CreateGameObject("Liveries")->AddComponent<CustomLiveryTextures>();
        store->m_liveryClasses = {
            {64, 32, 5, "Livery_A{0}.png", "A"}, {16, 16, 0, "Livery_E{0}.png", "E"}, {8, 8, 3, "{0}", "B"}};
    }
    // Counts the frames until the load is complete, and gives 0 if it already is. The cap of 50
    // turns a load that never ends into a failed comparison rather than a hang.
    int StepsToLoad() {
        int frames = 0;
        for (; frames < 50 && !store->IsLoadComplete(); ++frames) files.runtime.Step(1.0 / 60);
        return frames;
    }

    engine::LogCapture log;
    PersistenceTestWorld files;
    CustomLiveryTextures* store = nullptr;
};

TEST_F(CustomLiveryTexturesTest, ImagesUpToTheLimitAreKeptAtTheirSizeAndTheRestAreTheClassBlank) {
    struct Case {
        std::string bytes;
        int32_t width, height;
        bool blank;
    };
    const std::
        vector<Case>
            cases =
                {
                    {Png(512, 512), 512, 512, false},     {Png(513, 8), 64, 32, true},
                    {Png(32, 16), 32, 16, false},         {"not a picture", 64, 32, true},
                    {Header(40000, 40000), 64, 32, true},  // refused from its header, never allocated
                };
    // The position in the list is also the slot number, and the five cases fill the five slots of
    // "A".
    for (size_t i = 0; i < cases.size(); ++i) files.WriteFile("Livery_A" + std::to_string(i) + ".png", cases[i].bytes);
    store->RefreshInstant();
    ASSERT_TRUE(store->IsLoadComplete());
    for (size_t i = 0; i < cases.size(); ++i) {
        engine::Texture* texture = store->GetCustomLivery("A", static_cast<int32_t>(i));
        ASSERT_NE(texture, nullptr) << i;
        EXPECT_EQ(texture->GetWidth(), cases[i].width) << i;
        EXPECT_EQ(texture->GetHeight(), cases[i].height) << i;
        // A blank starts with 0 and an accepted picture with 120, the default value of Png.
        EXPECT_EQ(texture->GetPixels()[0], cases[i].blank ? 0 : 120) << i;
        EXPECT_TRUE(files.Has("Livery_A" + std::to_string(i) + ".png")) << "the file stays";
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Livery_A4.png\" shows a blank: it is 40000 by 40000"));
    const size_t warnings = log.Count(engine::LogLevel::Warning);
    // One each for the 513 pixel side, the text that is no picture and the 40000 pixel header.
    EXPECT_EQ(warnings, 3u);
    store->RefreshInstant();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings) << "each refusal is logged once";

    // Three ways to find nothing: an index past the last slot, a class without slots and an
    // unknown reference.
    EXPECT_EQ(store->GetCustomLivery("A", 5), nullptr);
    EXPECT_EQ(store->GetCustomLivery("E", 0), nullptr);
    EXPECT_EQ(store->GetCustomLivery("Z", 0), nullptr);
    EXPECT_EQ(store->GetSize("A"), (std::pair<float, float>{64, 32}));
    EXPECT_EQ(store->GetSize("Z"), (std::pair<float, float>{64, 64}));
}

TEST_F(CustomLiveryTexturesTest, TheStepwiseLoadTakesAFramePerClassAndSlotAndAReloadStartsItAgain) {
    // A frame per class and per slot, and the frame it was asked in.
    const int frames = 1 + 3 + 5 + 0 + 3;
    store->StartLoad();
    EXPECT_EQ(StepsToLoad(), frames);
    // Completes the load first, so that the check after ReloadNewSave shows the flag going back to
    // false.
    store->RefreshInstant();
    store->ReloadNewSave();
    EXPECT_FALSE(store->IsLoadComplete());
    // Four frames are fewer than the twelve needed, so the load is still running when the next
    // reload arrives.
    for (int i = 0; i < 4; ++i) files.runtime.Step(1.0 / 60);
    store->ReloadNewSave();  // mid-way: from the first class again
    // The full count again; a load that merely carried on would need fewer.
    EXPECT_EQ(StepsToLoad(), frames);
    EXPECT_NE(store->GetCustomLivery("B", 2), nullptr);
}

// Models and the pixel editor hold a slot's texture by pointer: a reload, instant or stepwise,
// puts the file's new picture into the same object.
TEST_F(CustomLiveryTexturesTest, AReloadShowsTheFilesNewPictureInTheSameTexture) {
    store->RefreshInstant();
    engine::Texture* slot = store->GetCustomLivery("A", 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetPixels()[0], 0) << "no file yet: the blank";
    // The picture is smaller than the class's 64 by 32, so the width check below also shows that
    // the slot takes the file's size.
    files.WriteFile("Livery_A1.png", Png(32, 16, 90));
    store->RefreshInstant();
    EXPECT_EQ(store->GetCustomLivery("A", 1), slot);
    EXPECT_EQ(slot->GetWidth(), 32);
    EXPECT_EQ(slot->GetPixels()[0], 90);
    files.WriteFile("Livery_A1.png", Png(64, 32, 40));
    store->ReloadNewSave();
    // No frame has passed since the reload was asked for, so the slot has not been read again yet.
    EXPECT_EQ(store->GetCustomLivery("A", 1), slot) << "still there while the reload steps";
    StepsToLoad();
    EXPECT_EQ(store->GetCustomLivery("A", 1), slot);
    EXPECT_EQ(slot->GetPixels()[0], 40);
    // Going from 5 slots to 2 drops slots 2 to 4 and leaves slot 1 alone.
    store->m_liveryClasses[0].m_numLiveriesOfType = 2;
    store->RefreshInstant();
    EXPECT_EQ(store->GetCustomLivery("A", 2), nullptr) << "a slot the class no longer has is gone";
    EXPECT_EQ(store->GetCustomLivery("A", 1), slot);
}

TEST_F(CustomLiveryTexturesTest, SavingASlotWritesItsFileAndLogsTheBytes) {
    store->RefreshInstant();
    engine::Texture painted;
    ASSERT_TRUE(painted.SetPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 77)));
    engine::Texture* slot = store->GetCustomLivery("B", 2);
    ASSERT_TRUE(store->SetCustomLivery(painted, "B", 2));
    // The format of "B" is "{0}", so slot 2 is the file "2".
    ASSERT_TRUE(files.Has("2"));
    const std::string written = files.ReadFile("2");
    EXPECT_TRUE(log.Contains("[LIVERY CUSTOM] Writing to file: 2 bytes: " + std::to_string(written.size())));
    EXPECT_EQ(store->GetCustomLivery("B", 2), slot) << "the same texture shows the new picture";
    EXPECT_EQ(slot->GetPixels()[0], 77);
    // The slots of "B" end at 2, and "Z" has no class, so both saves are turned down before
    // anything is written.
    EXPECT_FALSE(store->SetCustomLivery(painted, "B", 3));
    EXPECT_FALSE(store->SetCustomLivery(painted, "Z", 0));
}

TEST_F(CustomLiveryTexturesTest, AFileItCouldNotReadIsSetAsideBeforeTheFirstSaveOverIt) {
    files.WriteFile("Livery_A1.png", "scrambled");
    // This load refuses the file and remembers its name, which is what makes the save below set it
    // aside.
    store->RefreshInstant();
    engine::Texture painted;
    ASSERT_TRUE(painted.SetPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 9)));
    ASSERT_TRUE(store->SetCustomLivery(painted, "A", 1));
    EXPECT_EQ(files.ReadFile(std::string("Livery_A1.png") + CustomLiveryTextures::c_setAsideSuffix), "scrambled");
    // Loading it from disk shows that the original name now holds a real picture.
    EXPECT_TRUE(engine::PngImage::Load(files.PathOf("Livery_A1.png")));
}

// Without a storage to write to, a save fails: logged, and the slot keeps what its file holds.
TEST(CustomLiveryTexturesStore, AFailedWriteIsReportedAndLosesNothing) {
    engine::LogCapture log;
    // MakeFolderFileSystem is left out on purpose, which is why this test does not use the
    // fixture.
    PersistenceTestWorld files;
    auto* store = files.runtime.CreateGameObject("Liveries")->AddComponent<CustomLiveryTextures>();
    store->m_liveryClasses = {{8, 8, 1, "Livery_{0}.png", "A"}};
    store->RefreshInstant();
    engine::Texture* slot = store->GetCustomLivery("A", 0);
    ASSERT_NE(slot, nullptr);
    // The editor paints the slot's own texture, then saves.
    ASSERT_TRUE(slot->SetPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200)));
    // The painted texture and the slot are the same object here, so the 200s can only disappear if
    // the failed save reads the slot back.
    EXPECT_FALSE(store->SetCustomLivery(*slot, "A", 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Livery_0.png\" could not be written"));
    EXPECT_EQ(store->GetCustomLivery("A", 0), slot);
    EXPECT_EQ(slot->GetPixels()[0], 0) << "memory holds what the file holds: the blank";
}

}  // namespace
