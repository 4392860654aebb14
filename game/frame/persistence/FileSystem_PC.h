// The desktop back-end: files in the user's persistent data folder, under their relative names
// joined to it unchanged. Each write replaces its file atomically and keeps the file it replaces
// as "<name>.backup" (FileSystem::kBackupSuffix); the save hooks run once before and once after every write, whether it
// succeeds or throws.
#pragma once

#include <filesystem>

#include "game/frame/persistence/FileSystemBase.h"

namespace OstervaineCommon {

class FileSystem_PC : public FileSystemBase {
public:
    bool IsSupportedOnPlatform() override;
    bool Exists(const std::string& filename) override;
    std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& filename) override;
    void WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) override;
    std::optional<std::string> ReadAllText(const std::string& filename) override;
    void WriteAllText(const std::string& filename, const std::string& contents) override;
    bool Rename(const std::string& from, const std::string& to) override;
    // The data folder's, as the application finds it.
    std::optional<std::string> GetWriteProblem() override;

private:
    std::filesystem::path FullPath(const std::string& filename) const;
    template <class Write>
    void Save(const std::string& filename, Write&& write);
};

}  // namespace OstervaineCommon
