/*
 * Checks the static FileSystem facade against the back-ends it can choose: which one wins, what
 * the desktop folder does on disk, and how the in-memory block behaves. Each test builds its own
 * PersistenceTestWorld and has it make the facade from a list of back-end types; the static calls
 * then reach the chosen one. SaveEventLog listens beside them and records each event with the
 * file's contents at that moment, so one string shows both the order of events and whether the
 * write had already landed.
 */
#include "game/frame/persistence/FileSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/persistence/FileSystem_Null.h"
#include "game/frame/persistence/FileSystem_PC.h"
#include "game/frame/persistence/FileSystem_VirtualFS.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

using namespace OstervaineCommon;

// An in-memory back-end with a block from the start, as a platform's own one would make it.
class MemoryFileSystem : public FileSystem_VirtualFS {
public:
    // The base drops writes while it has no block, so one has to exist before a test stores
    // anything.
    void SetUp() override { SetNewDataBlock(); }
    using FileSystem_VirtualFS::GetDataBlockBuffer;
    using FileSystem_VirtualFS::InvalidateDataBlock;
};

// Counts the save events, and what the file held when each one fired.
class SaveEventLog {
public:
    // Keeps a reference to the world, which must therefore outlive the log; the tests declare the
    // world first, so it is destroyed last.
    SaveEventLog(const PersistenceTestWorld& world, std::string file) : m_world(world), m_file(std::move(file)) {
        // The handlers append to one shared string, which keeps the order between different events
        // visible as well as their number.
        m_ids[0] = FileSystem::OnSaveStart().Subscribe([this] { events += "S(" + Content() + ")"; });
        m_ids[1] = FileSystem::OnSaveFinish().Subscribe([this] { events += "F(" + Content() + ")"; });
        m_ids[2] = FileSystem::OnSaveReset().Subscribe([this] { events += "R"; });
    }
    // The handlers capture this, and the events they hang on outlive the log. Left subscribed, a
    // save in a later test would call into a destroyed object.
    ~SaveEventLog() {
        FileSystem::OnSaveStart().Unsubscribe(m_ids[0]);
        FileSystem::OnSaveFinish().Unsubscribe(m_ids[1]);
        FileSystem::OnSaveReset().Unsubscribe(m_ids[2]);
    }
    std::string events;

private:
    // The dash tells a missing file from an empty one: S(-) means no file yet, S() a file without
    // contents.
    std::string Content() const { return m_world.Has(m_file) ? m_world.ReadFile(m_file) : "-"; }
    const PersistenceTestWorld& m_world;
    std::string m_file;
    engine::SubscriptionId m_ids[3];
};

TEST(FileSystemChoice, TheLastSupportedBackendInTheListWins) {
    {
        PersistenceTestWorld world;
        engine::LogCapture log;
        // Both back-ends count as supported here, so their place in the list decides; the second
        // half swaps them and gets the other one.
        FileSystem* facade = world.MakeFileSystem<FileSystem_Null, FileSystem_PC>();
        ASSERT_NE(dynamic_cast<FileSystem_PC*>(facade->GetChosenFileSystem()), nullptr);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info,
                         "[FILESYSTEM] Initialising from file system: FileSystems(OstervaineCommon::FileSystem_PC)"));
        FileSystem::WriteAllText("a.txt", "stored");
        EXPECT_EQ(world.ReadFile("a.txt"), "stored");
    }
    {
        // The separate scope destroys the first world, folder included in its use, before this one
        // is created.
        PersistenceTestWorld world;
        FileSystem* facade = world.MakeFileSystem<FileSystem_PC, FileSystem_Null>();
        ASSERT_NE(dynamic_cast<FileSystem_Null*>(facade->GetChosenFileSystem()), nullptr);
        FileSystem::WriteAllText("a.txt", "lost");
        EXPECT_FALSE(world.Has("a.txt")) << "the fallback stores nothing";
        EXPECT_FALSE(FileSystem::Exists("a.txt"));
        EXPECT_EQ(FileSystem::ReadAllText("a.txt"), std::nullopt);
    }
}

TEST(FileSystemChoice, WithoutASupportedBackendNothingIsReadyAndWritesFail) {
    PersistenceTestWorld world;
    engine::LogCapture log;
    world.MakeFileSystem<>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[FILESYSTEM] No supported file system"));
    EXPECT_FALSE(FileSystem::IsReady());
    // Questions about files still get a plain "not there" without a back-end; it is the write
    // below that throws, because its caller would otherwise believe the data was stored.
    EXPECT_FALSE(FileSystem::Exists("a.txt"));
    EXPECT_EQ(FileSystem::ReadAllBytes("a.txt"), std::nullopt);
    EXPECT_THROW(FileSystem::WriteAllText("a.txt", "x"), std::runtime_error) << "a write is never silently lost";
}

TEST(FileSystemFolder, EachWriteRaisesOneStartBeforeAndOneFinishAfter) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    SaveEventLog log(world, "s.dat");
    FileSystem::WriteAllText("s.dat", "one");
    EXPECT_EQ(log.events, "S(-)F(one)");
    FileSystem::WriteAllBytes("s.dat", {'t', 'w', 'o'});
    // The second pair shows the timing: at its start the file still holds "one", at its finish
    // already "two".
    EXPECT_EQ(log.events, "S(-)F(one)S(one)F(two)");
    log.events.clear();
    EXPECT_TRUE(FileSystem::Exists("s.dat"));
    EXPECT_EQ(FileSystem::ReadAllText("s.dat"), "two");
    EXPECT_EQ(FileSystem::ReadAllBytes("s.dat"), (std::vector<uint8_t>{'t', 'w', 'o'}));
    EXPECT_EQ(log.events, "") << "reads raise nothing";
}

TEST(FileSystemFolder, AFailedWriteStillFinishesOnceAndKeepsTheFile) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    FileSystem::WriteAllText("s.dat", "good");
    // The backup cannot be replaced (a folder with something in it holds its name).
    std::filesystem::create_directories(world.PathOf("s.dat.backup") / "kept");
    // Created after the first write, so that write's events stay out of the expected string.
    SaveEventLog log(world, "s.dat");
    EXPECT_THROW(FileSystem::WriteAllText("s.dat", "new"), std::exception);
    // "good" in both events shows that the start hook had fired before the failure and that the
    // finish hook ran with the old file still in place.
    EXPECT_EQ(log.events, "S(good)F(good)");
    EXPECT_EQ(world.ReadFile("s.dat"), "good");
}

TEST(FileSystemFolder, TextReadsBackWithoutByteOrderMarkAndWritesKeepABackup) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    FileSystem::WriteAllText("s.dat", "caf\xC3\xA9");
    EXPECT_EQ(FileSystem::ReadAllText("s.dat"), "caf\xC3\xA9");
    // Three bytes of byte order mark precede seven of JSON: the text read drops the mark, while
    // the byte read below counts all ten.
    world.WriteFile("bom.txt", "\xEF\xBB\xBF{\"a\":1}");
    EXPECT_EQ(FileSystem::ReadAllText("bom.txt"), "{\"a\":1}");
    EXPECT_EQ(FileSystem::ReadAllBytes("bom.txt")->size(), 10u) << "bytes are read as they are";

    FileSystem::WriteAllText("s.dat", "newer");
    // The backup holds what the write replaced, here the text of the first write, not a copy of
    // the new one.
    EXPECT_EQ(world.ReadFile("s.dat.backup"), "caf\xC3\xA9");
    EXPECT_EQ(FileSystem::ReadAllText("missing.dat"), std::nullopt);
    EXPECT_TRUE(FileSystem::Rename("s.dat", "moved.dat"));
    EXPECT_FALSE(FileSystem::Exists("s.dat"));
    EXPECT_EQ(FileSystem::ReadAllText("moved.dat"), "newer");
}

TEST(FileSystemFolder, NamesAreJoinedToTheDataFolderUnchanged) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    std::filesystem::create_directories(world.DataDir() / "Other");
    world.WriteFile("Other/old.dat", "earlier game");
    // Some systems resolve ".." by walking through the folder before it, so Mine has to exist even
    // though nothing is read from it.
    std::filesystem::create_directories(world.DataDir() / "Mine");
    EXPECT_EQ(FileSystem::ReadAllText("Mine/../Other/old.dat"), "earlier game");
}

TEST(FileSystemVirtual, TextIsStoredLengthPrefixedInTheBlock) {
    PersistenceTestWorld world;
    world.MakeFileSystem<FileSystem_Null, MemoryFileSystem>();
    SaveEventLog log(world, "none");
    FileSystem::WriteAllText("f", "abc");
    // 0x03 is the length of "abc", followed by its three letters; reading bytes shows the stored
    // form, reading text strips the prefix.
    EXPECT_EQ(FileSystem::ReadAllBytes("f"), (std::vector<uint8_t>{0x03, 0x61, 0x62, 0x63}));
    EXPECT_EQ(FileSystem::ReadAllText("f"), "abc");
    EXPECT_TRUE(FileSystem::Exists("f"));
    EXPECT_FALSE(FileSystem::Exists("F")) << "names compare exactly";
    EXPECT_FALSE(FileSystem::Rename("f", "g"));
    EXPECT_EQ(log.events, "") << "the in-memory storage raises no save events";

    std::vector<uint8_t> tail{0x02, 'h', 'i', 'X', 'Y'};
    FileSystem::WriteAllBytes("t", tail);
    EXPECT_EQ(FileSystem::ReadAllText("t"), "hi") << "bytes after the string are ignored";
    // The prefix promises five bytes and one follows, so decoding throws instead of returning a
    // shortened text.
    FileSystem::WriteAllBytes("cut", {0x05, 'h'});
    EXPECT_THROW(FileSystem::ReadAllText("cut"), std::exception);
}

TEST(FileSystemVirtual, WithoutABlockItIsEmptyAndIgnoresWrites) {
    PersistenceTestWorld world;
    FileSystem* facade = world.MakeFileSystem<FileSystem_Null, MemoryFileSystem>();
    auto* memory = dynamic_cast<MemoryFileSystem*>(facade->GetChosenFileSystem());
    ASSERT_NE(memory, nullptr);
    // Stored while the block still exists, so the empty answers below come from dropping the block
    // and not from a file that was never there.
    FileSystem::WriteAllText("f", "abc");
    memory->InvalidateDataBlock();
    EXPECT_FALSE(FileSystem::Exists("f"));
    EXPECT_EQ(FileSystem::ReadAllText("f"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadAllBytes("f"), std::nullopt);
    // This write is dropped without an exception and does not bring a block back, as the empty
    // buffer at the end confirms.
    FileSystem::WriteAllText("f", "abc");
    EXPECT_FALSE(FileSystem::Exists("f"));
    EXPECT_EQ(memory->GetDataBlockBuffer(), std::nullopt);
}

}  // namespace
