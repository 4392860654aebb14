#include "game/frame/persistence/SaveTypeAccess.h"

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
    LoadSystemData();
}

void SaveTypeAccess::LoadSystemData() {
    const engine::Object* context = &GetGameObject();
    SystemDataContainer* container = GetSystemData();
    if (!container) {
        DebugLogWrapper::LogError("[SAVE] No system data container is set", context);
        return;
    }
    const std::string& file = container->GetFilename();
    using LoadError = SystemDataContainer::LoadError;
    LoadError result = container->Load();
    switch (result) {
        case LoadError::NoError:
            DebugLogWrapper::Log("[SAVE] System data loaded from " + container->GetLoadedFilename(), context);
            if (auto* import = BrastovaneSaveImporterCrewSelect::Instance()) import->Load();
            return;
        case LoadError::FileIsTooNew:
            DebugLogWrapper::LogWarning(
                "[SAVE] " + file + " was written by a newer build: new system data keeps its options and statistics",
                context);
            container->NewKeepStats();
            return;
        case LoadError::FileCorrupt:
            if (container->IsLastLoadStorageError()) {
                DebugLogWrapper::LogError(
                    "[SAVE] " + file + " cannot be read: this run uses new system data and saves none of it", context);
                container->NewUnsaved();
                return;
            }
            break;
        case LoadError::FileNotFound:
        case LoadError::FileIsOldDevBuild:
            break;
    }
    DebugLogWrapper::Log(std::string("[SAVE] New system data (") + SystemDataContainer::ToString(result) + ")",
                         context);
    if (container->New() == SystemDataContainer::SaveError::NoError)
        DebugLogWrapper::Log("[SAVE] System data written to " + file, context);
    else if (OstervaineCommon::FileSystem::GetWriteProblem())
        // The storage cannot take it (the player was told): the options still work for this run.
        container->NewInMemory();
}
