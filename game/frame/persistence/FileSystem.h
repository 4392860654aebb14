// The one road to file storage: a facade on a system object that picks one storage back-end at
// start-up from its candidate list (the last supported one wins) and forwards every call to it.
// Its static save events drive the saving indicator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/FileSystemBase.h"

namespace OstervaineCommon {

class FileSystem : public engine::Component {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // With no facade or no supported back-end: nothing exists, reads give nothing, writes throw
    // (so no caller takes a lost write for a save), and IsReady answers false.
    static bool Exists(const std::string& filename);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& filename);
    static void WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes);
    static std::optional<std::string> ReadAllText(const std::string& filename);
    static void WriteAllText(const std::string& filename, const std::string& contents);
    static bool IsReady();
    static bool Rename(const std::string& from, const std::string& to);
    // Why the chosen storage cannot be written to, or nothing (also without a storage, whose
    // writes fail for want of one). The storage says so once, at start-up; the savers then leave
    // their failures unlogged.
    static std::optional<std::string> GetWriteProblem();

    static engine::Event<>& OnSaveStart();
    static engine::Event<>& OnSaveFinish();
    static engine::Event<>& OnSaveReset();

    // The name under which a back-end that keeps backups keeps the file a write replaced.
    static constexpr const char* kBackupSuffix = ".backup";

    static FileSystem* GetInstance() { return s_staticInstance.Get(); }
    FileSystemBase* GetChosenFileSystem() const { return m_thisFileSystem.Get(); }
    void SetFileSystems(std::vector<engine::Handle<FileSystemBase>> fileSystems) {
        m_fileSystems = std::move(fileSystems);
    }

private:
    static FileSystemBase& Chosen();  // throws when there is none
    static FileSystemBase* TryChosen();

    std::vector<engine::Handle<FileSystemBase>> m_fileSystems;
    engine::Handle<FileSystemBase> m_thisFileSystem;
    static engine::Handle<FileSystem> s_staticInstance;
};

}  // namespace OstervaineCommon
