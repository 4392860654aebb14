/*
 * Locks or unlocks one linked door, subject to two one-way restrictions, and reports the door's
 * locked display as a link.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismUnlockDoor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismUnlockDoor);

void AwayTeamMechanismUnlockDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_door", m_door);
    engine::Field(v, "m_flipLockLogic", m_flipLockLogic);
    engine::Field(v, "m_lockOnly", m_lockOnly);
    engine::Field(v, "m_unlockOnly", m_unlockOnly);
}

void AwayTeamMechanismUnlockDoor::Set(bool locked) {
    AwayTeamOpenableDoor* door = m_door.Get();
    // A restriction drops the request without touching the door: with m_unlockOnly, an off in the
    // unflipped setup leaves it as it was. With both restrictions set, neither request passes.
    if (!door || (locked && m_unlockOnly) || (!locked && m_lockOnly)) return;
    door->SetLocked(locked);
}

void AwayTeamMechanismUnlockDoor::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    if (const AwayTeamOpenableDoor* door = m_door.Get())
        if (AwayTeamMechanism* display = door->m_lockedDisplayMechanism.Get())
            out.push_back({engine::Handle<AwayTeamMechanism>(display), true});
}
