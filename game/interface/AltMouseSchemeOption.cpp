/*
 * Reads the alternate mouse-click setting from the system save data, answering false while any
 * link on the way is null.
 */
#include "game/interface/AltMouseSchemeOption.h"

#include "game/frame/persistence/SaveTypeAccess.h"

bool AltMouseSchemeOption::IsOn() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SystemDataContainer* container = access ? access->GetSystemData() : nullptr;
    SystemData* data = container ? container->GetData() : nullptr;
    return data && data->UseAltMouseClicks();
}
