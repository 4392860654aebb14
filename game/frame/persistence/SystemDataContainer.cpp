#include "game/frame/persistence/SystemDataContainer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SystemDataContainer);

void SystemDataContainer::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_filename", m_filename); }

SystemDataContainer::SaveError SystemDataContainer::Save() {
    SystemData* data = GetData();
    if (!data || !data->IsDirty()) return SaveError::NothingToSave;
    SaveError result = GenericSaveDataContainerBase::Save(m_filename, false);
    if (result == SaveError::NoError) data->ClearDirtyFlag();
    return result;
}

void SystemDataContainer::SaveDebug() { GenericSaveDataContainerBase::Save(m_filename, true); }

SystemDataContainer::LoadError SystemDataContainer::Load() { return LoadWithBackup(m_filename, true, true); }

SystemDataContainer::SaveError SystemDataContainer::New() { return CreateNew(m_filename); }

SystemDataContainer::SaveError SystemDataContainer::NewKeepStats() {
    std::unique_ptr<GenericDataSaveable> kept = TakeRecord();
    // Built in memory and written once, at once: the kept options and statistics reach the file
    // even if the game quits before its next save, and the newer build's file becomes the backup.
    SaveError result = CreateNewInMemory(false);
    if (result == SaveError::NoError && kept && GetData()) GetData()->CopyBase(static_cast<SystemData&>(*kept));
    if (result == SaveError::NoError) result = Save();  // new data is marked changed
    MarkDataReloaded();
    return result;
}

void SystemDataContainer::NewUnsaved() { CreateNewInMemory(true); }

void SystemDataContainer::NewInMemory() { CreateNewInMemory(false); }
