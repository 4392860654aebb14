/*
 * Asks the active scene source first; a source that answers nullptr does not end the search but
 * falls through to the catalogue, which may itself be absent.
 */
#include "game/control/topbar/TopBarPassengerRole.h"

#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"

const CrewRoleTypeData* TopBarPassengerRole::Find() {
    if (const TopBarPassengerRole* source = engine::SceneSlot<TopBarPassengerRole>::FindActive())
        if (const CrewRoleTypeData* role = source->GetPassengerRole()) return role;
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    return roles ? roles->GetCrewRole(c_roleIdentifier) : nullptr;
}
