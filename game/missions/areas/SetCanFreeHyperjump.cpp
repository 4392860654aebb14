#include "game/missions/areas/SetCanFreeHyperjump.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(SetCanFreeHyperjump);

void SetCanFreeHyperjump::Start() {
    if (AreaManager* areas = AreaManager::Instance()) areas->SetCanFreeHyperjump();
}
