/*
 * Writes a WAV file into a temporary directory and reads it back, then checks that three
 * unreadable files each fail with their own reason.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

class WavFileTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    WavFileTest() {
        dir = std::filesystem::temp_directory_path() / ("wav-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~WavFileTest() override {
        std::error_code ec;
        // The error code overload is used so that a failed removal doesn't throw out of the
        // destructor.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(WavFileTest, AWrittenFileReadsBackAndABrokenOneGivesAReason) {
    WavData wav;
    wav.sampleRate = 22050;
    wav.channels = 2;
    // The values climb from -30000 in steps of 13 and wrap to negative near the end, so both signs
    // and both bytes of a sample are covered.
    for (int i = 0; i < 5000; ++i) wav.samples.push_back(static_cast<int16_t>(i * 13 - 30000));
    ASSERT_TRUE(WavFile::Write(dir / "a.wav", wav));

    WavData back;
    std::string error;
    ASSERT_TRUE(WavFile::Read(dir / "a.wav", back, &error)) << error;
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.samples, wav.samples);

    // Cut inside the data chunk: the chunk runs past the end.
    const auto size = std::filesystem::file_size(dir / "a.wav");
    std::filesystem::copy_file(dir / "a.wav", dir / "cut.wav");
    // The data chunk still claims 10000 bytes while 9900 are left.
    std::filesystem::resize_file(dir / "cut.wav", size - 100);
    EXPECT_FALSE(WavFile::Read(dir / "cut.wav", back, &error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;

    // At 11 bytes this is shorter than the 12 a RIFF header needs. The temporary stream closes at
    // the end of the statement, so the text is on disk before the read.
    std::ofstream(dir / "text.wav") << "not a sound";
    EXPECT_FALSE(WavFile::Read(dir / "text.wav", back, &error));
    EXPECT_NE(error.find("not a WAV file"), std::string::npos) << error;
    EXPECT_FALSE(WavFile::Read(dir / "missing.wav", back, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
