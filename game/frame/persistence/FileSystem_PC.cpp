/*
 * Stores files on disk, with names taken relative to the persistent data folder. Both write
 * methods go through Save, which works out the target and backup paths and brackets the write with
 * the start and finish hooks. Reads raise no hooks and test for the file first.
 */
#include "game/frame/persistence/FileSystem_PC.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileIO.h"
#include "game/frame/persistence/FileSystem.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT_NAMED(FileSystem_PC, "FileSystem_PC");

namespace {

// Raises the finish hook on every road out of a write, so the saving indicator never counts a
// save that never ends.
class SaveScope {
public:
    explicit SaveScope(std::function<void()> finish) : m_finish(std::move(finish)) {}
    ~SaveScope() {
        try {
            m_finish();
        } catch (...) {
            // A throwing handler must not turn a failed write into a terminated game.
        }
    }
    // A copy would raise the finish hook a second time for the same save.
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;

private:
    std::function<void()> m_finish;
};

}  // namespace

// Every build of this game is a desktop build.
bool FileSystem_PC::IsSupportedOnPlatform() { return true; }

std::filesystem::path FileSystem_PC::FullPath(const std::string& filename) const {
    // A name may climb out with "..", which is how ../Brastovane/ reaches a folder beside the data
    // folder.
    return engine::Application::GetPersistentDataPath() / filename;
}

bool FileSystem_PC::Exists(const std::string& filename) { return engine::FileIO::Exists(FullPath(filename)); }

std::optional<std::vector<uint8_t>> FileSystem_PC::ReadAllBytes(const std::string& filename) {
    std::filesystem::path path = FullPath(filename);
    // A missing file is an ordinary answer here, so it is settled before the read is tried.
    if (!engine::FileIO::Exists(path)) return std::nullopt;
    return engine::FileIO::ReadAllBytes(path);
}

std::optional<std::string> FileSystem_PC::ReadAllText(const std::string& filename) {
    std::filesystem::path path = FullPath(filename);
    if (!engine::FileIO::Exists(path)) return std::nullopt;
    return engine::FileIO::ReadAllText(path);
}

template <class Write>
void FileSystem_PC::Save(const std::string& filename, Write&& write) {
    std::filesystem::path path = FullPath(filename);
    std::filesystem::path backup = path;
    // Appends to the name itself, without a separator: a.dat gives a.dat.backup in the same
    // folder.
    backup += FileSystem::kBackupSuffix;
    SaveStart();
    // Created only after the start hook has returned, so a start that throws is not followed by a
    // finish. If the write throws, the finish is raised while the exception passes on to the
    // caller.
    SaveScope finish([this] { SaveFinish(); });
    write(path, backup);
}

void FileSystem_PC::WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) {
    // Capturing by reference is sound because Save runs the lambda before it returns.
    Save(filename, [&](const auto& path, const auto& backup) { engine::FileIO::WriteAllBytes(path, bytes, backup); });
}

void FileSystem_PC::WriteAllText(const std::string& filename, const std::string& contents) {
    Save(filename, [&](const auto& path, const auto& backup) { engine::FileIO::WriteAllText(path, contents, backup); });
}

std::optional<std::string> FileSystem_PC::GetWriteProblem() {
    return engine::Application::GetPersistentDataWriteProblem();
}

bool FileSystem_PC::Rename(const std::string& from, const std::string& to) {
    engine::FileIO::Rename(FullPath(from), FullPath(to));
    return true;
}

}  // namespace OstervaineCommon
