/*
 * Forwards static file calls to the one storage back-end that Awake picks from the candidate list.
 * Each call goes through TryChosen, which follows the static instance to its back-end, so nothing
 * works before Awake has run. Queries and reads turn a missing back-end into false or nothing,
 * while writes go through Chosen and throw. Save events travel the other way, from the back-end
 * through its hooks to the static events.
 */
#include "game/frame/persistence/FileSystem.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "game/frame/core/DebugLogWrapper.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT_NAMED(FileSystem, "FileSystem");

engine::Handle<FileSystem> FileSystem::s_staticInstance;

void FileSystem::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_fileSystems", m_fileSystems); }

void FileSystem::Awake() {
    // A facade that wakes later takes over the static calls from an earlier one.
    s_staticInstance = this;
    // The loop does not stop at the first match, so order matters. FileSystem_PC and
    // FileSystem_Null both report support: listed as PC, Null, the null one would win and nothing
    // would be kept.
    for (const auto& candidate : m_fileSystems)
        if (FileSystemBase* fileSystem = candidate.Get(); fileSystem && fileSystem->IsSupportedOnPlatform())
            m_thisFileSystem = fileSystem;

    FileSystemBase* chosen = m_thisFileSystem.Get();
    if (!chosen) {
        DebugLogWrapper::LogError("[FILESYSTEM] No supported file system in the list: nothing can be read or saved",
                                  &GetGameObject());
        return;
    }
    // Set before SetUp, so a back-end can already raise them there. The lambdas capture nothing
    // and reach static events, so they hold no pointer to this facade.
    chosen->SetHooks([] { OnSaveStart().Invoke(); }, [] { OnSaveFinish().Invoke(); }, [] { OnSaveReset().Invoke(); });
    chosen->SetUp();
    DebugLogWrapper::Log("[FILESYSTEM] Initialising from file system: " + chosen->GetGameObject().GetName() + "(" +
                             chosen->GetFullClassName() + ")",
                         &GetGameObject());
    // The one notice of a read-only storage (DataFolderNotice shows it in a window too).
    if (const std::optional<std::string> problem = chosen->GetWriteProblem())
        DebugLogWrapper::LogWarning("[FILESYSTEM] Nothing of this run will be kept: the data folder " +
                                        engine::Application::GetPersistentDataPath().string() + " cannot be written (" +
                                        *problem + "). Play goes on without saving.",
                                    &GetGameObject());
}

// Null when there is no facade and also when the facade found no back-end; callers need not tell
// the two apart.
FileSystemBase* FileSystem::TryChosen() {
    FileSystem* instance = s_staticInstance.Get();
    return instance ? instance->m_thisFileSystem.Get() : nullptr;
}

FileSystemBase& FileSystem::Chosen() {
    if (FileSystemBase* chosen = TryChosen()) return *chosen;
    throw std::runtime_error("no file system to write to");
}

bool FileSystem::Exists(const std::string& filename) {
    FileSystemBase* chosen = TryChosen();
    return chosen && chosen->Exists(filename);
}

// Nothing can mean a missing file or a missing storage; use IsReady to check for the storage.
std::optional<std::vector<uint8_t>> FileSystem::ReadAllBytes(const std::string& filename) {
    FileSystemBase* chosen = TryChosen();
    return chosen ? chosen->ReadAllBytes(filename) : std::nullopt;
}

void FileSystem::WriteAllBytes(const std::string& filename, const std::vector<uint8_t>& bytes) {
    Chosen().WriteAllBytes(filename, bytes);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& filename) {
    FileSystemBase* chosen = TryChosen();
    return chosen ? chosen->ReadAllText(filename) : std::nullopt;
}

void FileSystem::WriteAllText(const std::string& filename, const std::string& contents) {
    Chosen().WriteAllText(filename, contents);
}

bool FileSystem::IsReady() {
    FileSystemBase* chosen = TryChosen();
    return chosen && chosen->IsReady();
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    FileSystemBase* chosen = TryChosen();
    return chosen && chosen->Rename(from, to);
}

// Built on first use and kept until the program ends, so listeners can subscribe before any facade
// is awake.
engine::Event<>& FileSystem::OnSaveStart() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& FileSystem::OnSaveFinish() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& FileSystem::OnSaveReset() {
    static engine::Event<> event;
    return event;
}

std::optional<std::string> FileSystem::GetWriteProblem() {
    FileSystemBase* chosen = TryChosen();
    return chosen ? chosen->GetWriteProblem() : std::nullopt;
}

}  // namespace OstervaineCommon
