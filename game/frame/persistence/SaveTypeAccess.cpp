#include "game/frame/persistence/SaveTypeAccess.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/import/BrastovaneSaveImporterCrewSelect.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SystemDataContainer.h"

VX_REGISTER_COMPONENT(SaveTypeAccess);

void SaveTypeAccess::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_systemData", m_systemData);
    engine::Field(v, "m_mainCampaign", m_mainCampaign);
}

void SaveTypeAccess::Awake() { MarkSingletonNeverDestroyed(this); }

SystemData* SaveTypeAccess::CurrentSystemData(bool onlyWhenLoaded) {
    SaveTypeAccess* access = Instance();
    SystemDataContainer* container = access ? access->GetSystemData() : nullptr;
    if (!container || (onlyWhenLoaded && !container->IsLoaded())) return nullptr;
    return container->GetData();
}

// The main menu's holding screen is where the system data is meant to be loaded; until the front
// end has one, the data is loaded here, once every system object has been created.
void SaveTypeAccess::Start() {
    if (!OstervaineCommon::FileSystem::GetInstance())
        DebugLogWrapper::LogError("[SAVE] No file system: the system data waits until there is one", &GetGameObject());
    StartRoutine(LoadSystemDataWhenStorageIsReady());
}

engine::Routine SaveTypeAccess::LoadSystemDataWhenStorageIsReady() {
    auto ready = engine::WaitUntil([] { return OstervaineCommon::FileSystem::IsReady(); });
    co_await ready;
    // The holding screen may have loaded it already (it waits for the same storage).
    SystemDataContainer* container = GetSystemData();
    if (container && !container->GetData()) m_startupLoadOutcome = LoadSystemData();
}

std::optional<SystemDataContainer::LoadError> SaveTypeAccess::TakeStartupLoadOutcome() {
    std::optional<SystemDataContainer::LoadError> outcome = m_startupLoadOutcome;
    m_startupLoadOutcome.reset();
    return outcome;
}

namespace {
// A newer build's file is that build's progress: it is moved out of the way, never written over.
// False (logged) when it could not be moved: then nothing may be written over it.
bool SetNewerFileAside(const std::string& file, const engine::Object* context) {
    const std::string aside = file + SaveTypeAccess::c_newerFileSuffix;
    std::string problem = "the storage refused";
    try {
        if (OstervaineCommon::FileSystem::Rename(file, aside)) {
            DebugLogWrapper::LogWarning("[SAVE] " + file + " was written by a newer build of the game: it is kept as " +
                                            aside + " and this build starts new system data",
                                        context);
            return true;
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    DebugLogWrapper::LogError("[SAVE] " + file + " was written by a newer build and could not be set aside (" +
                                  problem + "): this run uses new system data and saves none of it",
                              context);
    return false;
}
}  // namespace

SystemDataContainer::LoadError SaveTypeAccess::LoadSystemData() {
    const engine::Object* context = &GetGameObject();
    using LoadError = SystemDataContainer::LoadError;
    SystemDataContainer* container = GetSystemData();
    if (!container) {
        DebugLogWrapper::LogError("[SAVE] No system data container is set", context);
        return LoadError::FileNotFound;
    }
    const std::string& file = container->GetFilename();
    LoadError result = container->Load();
    switch (result) {
        case LoadError::NoError:
            DebugLogWrapper::Log("[SAVE] System data loaded from " + container->GetLoadedFilename(), context);
            if (auto* import = BrastovaneSaveImporterCrewSelect::Instance()) import->Load();
            return result;
        case LoadError::FileIsTooNew:
            // The newer file is the one that was read: the backup stands in for a missing file.
            if (!SetNewerFileAside(OstervaineCommon::FileSystem::Exists(file)
                                       ? file
                                       : file + OstervaineCommon::FileSystem::kBackupSuffix,
                                   context)) {
                container->NewUnsaved();
                return result;
            }
            DebugLogWrapper::LogWarning(
                "[SAVE] " + file + " was written by a newer build: new system data keeps its options and statistics",
                context);
            container->NewKeepStats();
            return result;
        case LoadError::FileCorrupt:
            if (container->IsLastLoadStorageError()) {
                DebugLogWrapper::LogError(
                    "[SAVE] " + file + " cannot be read: this run uses new system data and saves none of it", context);
                container->NewUnsaved();
                return result;
            }
            break;
        case LoadError::FileIsOldDevBuild:
            // Written only once the player has been told (the holding screen's popup).
            DebugLogWrapper::Log(
                "[SAVE] " + file + " is from an old development build: new system data waits for the player", context);
            container->NewInMemory();
            return result;
        case LoadError::FileNotFound:
            break;
    }
    DebugLogWrapper::Log(std::string("[SAVE] New system data (") + SystemDataContainer::ToString(result) + ")",
                         context);
    MakeNewSystemData();
    return result;
}

void SaveTypeAccess::MakeNewSystemData() {
    SystemDataContainer* container = GetSystemData();
    if (!container) return;
    if (container->New() == SystemDataContainer::SaveError::NoError)
        DebugLogWrapper::Log("[SAVE] System data written to " + container->GetFilename(), &GetGameObject());
    else if (OstervaineCommon::FileSystem::GetWriteProblem())
        // The storage cannot take it (the player was told): the options still work for this run.
        container->NewInMemory();
}
