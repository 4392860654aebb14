// The back-end that stores nothing: supported everywhere, so it is the fallback of every
// candidate list. Nothing exists, reads give nothing, writes are dropped, no save event fires.
#pragma once

#include "game/frame/persistence/FileSystemBase.h"

namespace OstervaineCommon {

class FileSystem_Null : public FileSystemBase {
public:
    bool IsSupportedOnPlatform() override { return true; }
    bool Exists(const std::string& filename) override { return false; }
    std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& filename) override { return std::nullopt; }
    void WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) override {}
    std::optional<std::string> ReadAllText(const std::string& filename) override { return std::nullopt; }
    void WriteAllText(const std::string& filename, const std::string& contents) override {}
};

}  // namespace OstervaineCommon
