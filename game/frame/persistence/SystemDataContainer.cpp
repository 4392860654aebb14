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
    SaveError result = CreateNew(m_filename);
    if (kept && GetData()) GetData()->CopyBase(static_cast<SystemData&>(*kept));
    MarkDataReloaded();
    return result;
}
