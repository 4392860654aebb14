/*
 * Turns the state of one objective into the temporary lock on the current area's gates. Update
 * compares the two every frame but acts only when they differ, so the gates are written once for
 * each change.
 */
#include "game/missions/areas/LockAreaUntilObjectiveComplete.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/ship/hacking/HackableUnstableWormhole.h"

VX_REGISTER_COMPONENT(LockAreaUntilObjectiveComplete);

void LockAreaUntilObjectiveComplete::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objective", m_objective);
    engine::Field(v, "m_wormholeOptional", m_wormholeOptional);
}

void LockAreaUntilObjectiveComplete::Update() {
    // An objective that is gone reads as never completed: the gates stay as they are.
    const MissionObjectiveBase* objective = m_objective.Get();
    if (!objective) return;
    // Every state but Complete locks, Failed included.
    const bool locked = objective->GetCurrentObjectiveState() != MissionObjectiveState::Complete;
    // m_isLocked starts out false, so an objective that is complete from the beginning changes
    // nothing here and does not unlock the wormhole.
    if (locked == m_isLocked) return;
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* current = areas ? areas->GetCurrentAreaInformation() : nullptr;
    if (current)
        for (HyperspaceWaypoint* gate : current->GetAllWaypoints()) gate->SetTemporaryLock(locked);
    m_isLocked = locked;
    if (!locked)
        if (HackableUnstableWormhole* wormhole = m_wormholeOptional.Get()) wormhole->Unlock();
}
