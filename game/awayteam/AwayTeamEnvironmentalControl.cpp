/*
 * Runs a timed purge as one routine: it changes doors, air, lighting and particles, waits
 * m_purgeDuration seconds, then undoes those changes. m_isCurrentlyPurging guards the whole span,
 * and the door states that must be restored live in the routine's own locals. Missing doors,
 * rooms, lighting groups or particles are skipped, so a level may fill in just some of the fields.
 */
#include "game/awayteam/AwayTeamEnvironmentalControl.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"

VX_REGISTER_COMPONENT(AwayTeamEnvironmentalControl);

void AwayTeamEnvironmentalControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roomsToAffect", m_roomsToAffect);
    engine::Field(v, "m_roomAreas", m_roomAreas);
    engine::Field(v, "m_doorsToLock", m_doorsToLock);
    engine::Field(v, "m_dragToPosition", m_dragToPosition);
    engine::Field(v, "m_dragToPositionB", m_dragToPositionB);
    engine::Field(v, "m_purgeLighting", m_purgeLighting);
    engine::Field(v, "m_returnToLighting", m_returnToLighting);
    engine::Field(v, "m_purgeDuration", m_purgeDuration);
    engine::Field(v, "m_doorToOpen", m_doorToOpen);
    engine::Field(v, "m_particleSystem", m_particleSystem);
}

void AwayTeamEnvironmentalControl::DoEnvironmentalPurge() {
    if (m_isCurrentlyPurging) return;
    // Set before the routine starts, so a second call in the same frame is refused as well.
    m_isCurrentlyPurging = true;
    DebugLogWrapper::Log("[AWAY TEAM] Purge " + GetGameObject().GetName() + " vents its rooms");
    StartRoutine(Purge());
}

engine::Routine AwayTeamEnvironmentalControl::Purge() {
    if (AwayTeamOpenableDoor* vent = m_doorToOpen.Get()) {
        vent->SetLocked(false);
        vent->RequestOpen();
    }
    // Which doors were locked already: those stay locked afterwards.
    std::vector<bool> wasLocked;
    for (const auto& h : m_doorsToLock) {
        AwayTeamOpenableDoor* door = h.Get();
        // A handle without a door still adds an entry, which keeps wasLocked in step with
        // m_doorsToLock. The second loop pairs them by index, so the list must keep its order and
        // length while a purge runs.
        wasLocked.push_back(door && door->IsLocked());
        if (door) door->SetLocked(true);
    }
    for (const auto& h : m_roomsToAffect) {
        ShipRoomArea* room = h.Get();
        ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
        if (!air) continue;
        // The second transform chooses the kind of breach: with it the breach gets both positions,
        // without it just m_dragToPosition.
        air->RegisterBreach(
            m_dragToPositionB.Get()
                ? std::make_shared<BreachPoint>(room, m_dragToPosition.Get(), m_dragToPositionB.Get(), 1.0f)
                : std::make_shared<BreachPoint>(room, m_dragToPosition.Get(), 1.0f));
    }
    SetLighting(m_purgeLighting);
    SetParticles(true);

    co_await engine::WaitSeconds(m_purgeDuration);

    // Handles are looked up again after the wait, since a door may have gone meanwhile. With one
    // door found open and one found locked, wasLocked is {false, true} and just the first is
    // unlocked.
    for (size_t i = 0; i < m_doorsToLock.size(); ++i)
        if (AwayTeamOpenableDoor* door = m_doorsToLock[i].Get(); door && !wasLocked[i]) door->SetLocked(false);
    for (const auto& h : m_roomsToAffect)
        if (ShipRoomAtmosphere* air = h.Get() ? h.Get()->GetAtmosphere() : nullptr) air->ClearBreaches();
    SetLighting(m_returnToLighting);
    if (AwayTeamOpenableDoor* vent = m_doorToOpen.Get()) {
        vent->RequestOpenFinished();
        vent->SetLocked(true);
    }
    SetParticles(false);
    // Cleared after everything has been put back, so a new purge can't record doors that this one
    // still holds locked.
    m_isCurrentlyPurging = false;
    DebugLogWrapper::Log("[AWAY TEAM] Purge " + GetGameObject().GetName() + " is over");
}

// Lighting follows m_roomAreas while the air follows m_roomsToAffect, so a room must be reachable
// through both lists to be drained and relit.
void AwayTeamEnvironmentalControl::SetLighting(const ShipRoomLightingConfiguration* config) const {
    for (const auto& h : m_roomAreas)
        if (AwayTeamLightingGroup* group = h.Get() ? h.Get()->GetLightingGroup() : nullptr) group->SetLighting(config);
}

void AwayTeamEnvironmentalControl::SetParticles(bool on) const {
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) particles->SetEmissionEnabled(on);
}
