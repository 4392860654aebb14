/*
 * Turns signals into paired RevealMap and HideMap calls on the manager, with m_isActive dropping
 * repeats.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismRevealMap.h"

#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismRevealMap);

void AwayTeamMechanismRevealMap::DoSwitchOn() {
    AwayTeamManager* manager = AwayTeamManager::Instance();
    // Without a manager the flag stays clear, so a later on can still reveal.
    if (m_isActive || !manager) return;
    manager->RevealMap();
    m_isActive = true;
}

void AwayTeamMechanismRevealMap::DoSwitchOff() {
    AwayTeamManager* manager = AwayTeamManager::Instance();
    if (!m_isActive || !manager) return;
    manager->HideMap();
    m_isActive = false;
}
