// Base of the storage back-ends that the FileSystem facade forwards to: whole-file existence
// test, reads and writes of bytes and text under relative file names. A back-end that writes
// raises the save hooks the facade gives it around each write.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace OstervaineCommon {

class FileSystemBase : public engine::Component {
public:
    using Hook = std::function<void()>;

    virtual bool IsSupportedOnPlatform() { return false; }
    virtual bool Exists(const std::string& filename) = 0;
    // Nothing when the back-end holds no such file.
    virtual std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& filename) = 0;
    virtual void WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) = 0;
    virtual std::optional<std::string> ReadAllText(const std::string& filename) = 0;
    virtual void WriteAllText(const std::string& filename, const std::string& contents) = 0;
    virtual bool IsReady() { return true; }
    // Called once, after the hooks are set.
    virtual void SetUp() {}
    // Renames a file (the save containers move a corrupt file aside with it); false when the
    // back-end cannot rename.
    virtual bool Rename(const std::string& from, const std::string& to) { return false; }
    // Why no write can succeed (the folder is read-only), or nothing when writes may be tried.
    virtual std::optional<std::string> GetWriteProblem() { return std::nullopt; }

    void SetHooks(Hook saveStart, Hook saveFinish, Hook saveReset);

    // The back-end's class as the start-up log names it.
    std::string GetFullClassName() const;

protected:
    void SaveStart();
    void SaveFinish();
    void SaveReset();

private:
    Hook m_saveStart;
    Hook m_saveFinish;
    Hook m_saveReset;
};

}  // namespace OstervaineCommon
