/*
 * Checks FileIO against real files in a temporary folder that is made anew for each test and
 * removed after it. The helpers read and write through standard streams, so what FileIO leaves on
 * disk is judged without its own code. The tests go from round trips and text decoding to backups,
 * failed saves and two processes saving at once, and several look for ".tmp" files to see that
 * writes clean up after themselves.
 */
#include "engine/platform/FileIO.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test runs at the same time out of each other's
        // folders. The name is available only while a test runs, so the path is built here and not
        // in a constructor of a static.
        dir = fs::temp_directory_path() / ("veltranix-fileio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left a folder under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file that is not there comes back as an empty string, not as an error.
    std::string Get(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Looks only at the top level of the folder; the test that writes into subfolders does its own
    // search.
    int TemporaryFiles() {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".tmp") ++n;
        return n;
    }

    fs::path dir;
};

TEST_F(FileIOTest, WrittenTextReadsBackAndCreatesMissingFolders) {
    fs::path file = dir / "a" / "b" / "save.dat";
    engine::FileIO::WriteAllText(file, "{\"k\":\"\xC3\xA9\"}");
    EXPECT_TRUE(engine::FileIO::Exists(file));
    EXPECT_EQ(engine::FileIO::ReadAllText(file), "{\"k\":\"\xC3\xA9\"}");
    EXPECT_EQ(Get(file), "{\"k\":\"\xC3\xA9\"}") << "UTF-8 without a byte-order mark";
    for (const auto& entry : fs::directory_iterator(dir / "a" / "b")) EXPECT_NE(entry.path().extension(), ".tmp");
}

TEST_F(FileIOTest, ExistsIsFalseForMissingFilesAndFolders) {
    EXPECT_FALSE(engine::FileIO::Exists(dir / "missing.dat"));
    EXPECT_FALSE(engine::FileIO::Exists(dir / "missing" / "deeper.dat"));
    EXPECT_FALSE(engine::FileIO::Exists(dir)) << "a folder is not a file";
    EXPECT_THROW(engine::FileIO::ReadAllBytes(dir / "missing.dat"), engine::FileIOError);
    // Opening the folder succeeds, so this reaches the check on the file type inside ReadAllBytes.
    EXPECT_THROW(engine::FileIO::ReadAllBytes(dir), engine::FileIOError);
}

TEST_F(FileIOTest, TextDecodingDropsByteOrderMarksAndRepairsBrokenUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // Texts with zero bytes are given their length, 8, because construction from a C string would
    // end at the first zero. D8 3D DE 00 is a surrogate pair for U+1F600, or F0 9F 98 80 in UTF-8.
    // The broken cases pin how many replacements come out: E2 82 is the good start of a sequence
    // and gives one, while ED A0 80 and C0 AF fail at each byte and give three and two.
    const Case cases[] = {
        {"UTF-8 mark", std::string("\xEF\xBB\xBF{}"), "{}"},
        {"only a mark", std::string("\xEF\xBB\xBF"), ""},
        {"UTF-16 LE", std::string("\xFF\xFE{\0\xE9\0}\0", 8), "{\xC3\xA9}"},
        {"UTF-16 BE", std::string("\xFE\xFF\0{\xD8\x3D\xDE\x00", 8), "{\xF0\x9F\x98\x80"},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0A\0\0\0", 8), "A"},
        {"no mark", "plain", "plain"},
        {"stray byte", "a\xFFz", "a\xEF\xBF\xBDz"},
        {"cut sequence", "a\xE2\x82", "a\xEF\xBF\xBD"},
        {"surrogate in UTF-8", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        Put(dir / "t.txt", c.bytes);
        EXPECT_EQ(engine::FileIO::ReadAllText(dir / "t.txt"), c.text) << c.what;
    }
}

TEST_F(FileIOTest, ReplacingKeepsThePreviousFileAsBackup) {
    fs::path file = dir / "s.dat", backup = dir / "s.dat.backup";
    engine::FileIO::WriteAllText(file, "first", backup);
    EXPECT_FALSE(fs::exists(backup)) << "nothing to keep on the first write";
    engine::FileIO::WriteAllText(file, "second", backup);
    // Only one earlier version is kept: the second write put "first" in the backup, and this one
    // replaces it with "second".
    engine::FileIO::WriteAllText(file, "third", backup);
    EXPECT_EQ(Get(file), "third");
    EXPECT_EQ(Get(backup), "second");
    EXPECT_EQ(TemporaryFiles(), 0);
    engine::FileIO::WriteAllText(file, "fourth");
    EXPECT_EQ(Get(backup), "second") << "a write without backup leaves the backup alone";
}

// A save that cannot complete (here: its temporary file cannot be made) must leave the old file
// and its backup exactly as they were.
// A backup that cannot be replaced (a folder with something in it holds its name) stops the save
// before the file is touched, and the failed attempt leaves no temporary file behind.
TEST_F(FileIOTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    fs::path file = dir / "s.dat", backup = dir / "s.dat.backup";
    Put(file, "good");
    fs::create_directory(backup);
    // A file cannot be renamed over a folder, so the save fails inside KeepBackup. By then two
    // temporary files exist, the new content and the link to the old file, and each must be
    // removed by the function that made it.
    Put(backup / "older", "older");
    EXPECT_THROW(engine::FileIO::WriteAllText(file, "new", backup), engine::FileIOError);
    EXPECT_EQ(Get(file), "good");
    EXPECT_EQ(Get(backup / "older"), "older");
    EXPECT_EQ(TemporaryFiles(), 0);
}

// What a crash mid-save leaves (a partial temporary file) does not disturb reading, and the next
// save goes through.
TEST_F(FileIOTest, ALeftoverTemporaryFileIsHarmless) {
    fs::path file = dir / "s.dat";
    Put(file, "good");
    // Generated names also carry a process id and a count, so the next save neither opens nor
    // removes this one.
    Put(dir / "s.dat.tmp", "{\"trunc");
    EXPECT_EQ(engine::FileIO::ReadAllText(file), "good");
    engine::FileIO::WriteAllText(file, "next", dir / "s.dat.backup");
    EXPECT_EQ(Get(file), "next");
    EXPECT_EQ(Get(dir / "s.dat.backup"), "good");
    EXPECT_EQ(TemporaryFiles(), 1);  // only the leftover: it may be another game's write in flight
}

// Two games on one data folder replacing the same save with a backup: each write goes through.
TEST_F(FileIOTest, TwoProcessesReplacingOneFileBothSucceed) {
    const fs::path file = dir / "s.dat", backup = dir / "s.dat.backup";
    auto writeMany = [&](const std::string& text) {
        for (int i = 0; i < 300; ++i) engine::FileIO::WriteAllText(file, text + std::to_string(i), backup);
    };
    // The child starts with a copy of the counter for temporary names, so both processes run
    // through the same numbers and only the process id keeps their names apart.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit code and leaves with _exit. Returning from the test
        // would run TearDown in the child and delete the folder while the parent is still writing.
        int code = 0;
        try {
            writeMany("child");
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    EXPECT_NO_THROW(writeMany("parent"));
    int status = 0;
    // The file is read only after both have finished. Either may be last, but its final text must
    // be whole and end in 299.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process failed a save";
    const std::string last = Get(file);
    EXPECT_TRUE(last == "parent299" || last == "child299") << last;
    // Also covers both processes linking the same file as backup: the rename then succeeds without
    // removing the temporary link, and KeepBackup has to unlink it.
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(FileIOTest, BytesRoundTripAndRenameReplaces) {
    // Zero, 0xFF and the bytes of a UTF-8 mark must pass through unchanged, as byte reads do no
    // decoding.
    std::vector<uint8_t> bytes{0, 1, 0xFF, 0xEF, 0xBB, 0xBF};
    engine::FileIO::WriteAllBytes(dir / "b.bin", bytes);
    EXPECT_EQ(engine::FileIO::ReadAllBytes(dir / "b.bin"), bytes);
    Put(dir / "c.bin", "x");
    engine::FileIO::Rename(dir / "b.bin", dir / "c.bin");
    EXPECT_FALSE(fs::exists(dir / "b.bin"));
    EXPECT_EQ(engine::FileIO::ReadAllBytes(dir / "c.bin"), bytes);
    // The source was moved away above, so this rename has nothing to move and must throw.
    EXPECT_THROW(engine::FileIO::Rename(dir / "b.bin", dir / "d.bin"), engine::FileIOError);
}

}  // namespace
