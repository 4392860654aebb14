/*
 * Moves walk nodes between a roaming character and the base's idle navigation, with the optional
 * field as the one record of what is held.
 */
#include "game/crew/idle/CharacterInstructionHomeBaseRoam.h"

#include "game/crew/idle/BattleStationCrewIdleNavigation.h"

CharacterInstructionHomeBaseRoam::CharacterInstructionHomeBaseRoam(CharacterAvatar* avatar,
                                                                   BattleStationCrewIdleNavigation* idleInfo,
                                                                   NavMeshArea* navMeshArea)
    : CharacterInstructionBase(avatar), m_idleInfo(idleInfo), m_navMeshArea(navMeshArea) {}

void CharacterInstructionHomeBaseRoam::GiveBackNode() {
    if (!m_currentWalkNode) return;
    // If the navigation is gone there is nobody to return the node to, and it is simply forgotten.
    if (BattleStationCrewIdleNavigation* idle = m_idleInfo.Get()) idle->ReturnWalkNode(*m_currentWalkNode);
    m_currentWalkNode.reset();
}

bool CharacterInstructionHomeBaseRoam::TakeNextNode() {
    // Returned first, so the assignment below cannot overwrite a node still on loan.
    GiveBackNode();
    BattleStationCrewIdleNavigation* idle = m_idleInfo.Get();
    if (idle) m_currentWalkNode = idle->GetAvailableWalkNode();
    return m_currentWalkNode.has_value();
}
