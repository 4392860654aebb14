/*
 * Looks the option up on each call and keeps no copy of it.
 */
#include "game/interface/input/AltMouseSchemeOption.h"

#include "game/frame/persistence/SaveTypeAccess.h"

bool AltMouseSchemeOption::IsOn() {
    const SystemData* data = SaveTypeAccess::CurrentSystemData();
    return data && data->UseAltMouseClicks();
}
