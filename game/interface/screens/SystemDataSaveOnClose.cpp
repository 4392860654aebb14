/*
 * When its object is switched off, it saves the system data if that is dirty, and logs the file
 * name on success.
 */
#include "game/interface/screens/SystemDataSaveOnClose.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/persistence/SystemDataContainer.h"

VX_REGISTER_COMPONENT(SystemDataSaveOnClose);

void SystemDataSaveOnClose::OnDisable() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SystemDataContainer* container = access ? access->GetSystemData() : nullptr;
    // Save access, container and data may each be absent, so they are tested in that order before
    // the dirty flag is read.
    if (!container || !container->GetData() || !container->GetData()->IsDirty()) return;
    if (container->Save() == SystemDataContainer::SaveError::NoError)
        DebugLogWrapper::Log("[SAVE] Options saved to " + container->GetFilename(), this);
}
