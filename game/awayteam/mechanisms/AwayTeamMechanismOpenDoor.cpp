/*
 * Turns signals into open requests on a door and counts the ones it holds. An on opens and an off
 * closes, or the reverse when m_flipLockLogic is set. OpenStep and CloseStep change the count
 * together with the call on the door, and Start sets up the state before any signal.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismOpenDoor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismOpenDoor);

void AwayTeamMechanismOpenDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_door", m_door);
    engine::Field(v, "m_flipLockLogic", m_flipLockLogic);
    engine::Field(v, "m_alsoSetLockedOrUnlocked", m_alsoSetLockedOrUnlocked);
    engine::Field(v, "m_switchOnOnly", m_switchOnOnly);
}

void AwayTeamMechanismOpenDoor::Start() {
    AwayTeamOpenableDoor* door = m_door.Get();
    if (!door) return;
    // Flipped, the door starts open with one request held, so the first on takes the count from 1
    // to 0.
    if (m_flipLockLogic) {
        m_numOpenRequests = 1;
        if (m_alsoSetLockedOrUnlocked) door->SetLocked(false);
        door->RequestOpen();
    } else if (m_alsoSetLockedOrUnlocked) {
        door->SetLocked(true);
    }
}

void AwayTeamMechanismOpenDoor::DoSwitchOn() {
    if (m_flipLockLogic)
        CloseStep();
    else
        OpenStep();
}

void AwayTeamMechanismOpenDoor::DoSwitchOff() {
    // Comes before the flip, so in either mode an off does nothing.
    if (m_switchOnOnly) return;
    if (m_flipLockLogic)
        OpenStep();
    else
        CloseStep();
}

void AwayTeamMechanismOpenDoor::OpenStep() {
    AwayTeamOpenableDoor* door = m_door.Get();
    if (!door) return;
    // Only the step from 0 unlocks, and it does so before the request is placed.
    if (m_numOpenRequests == 0 && m_alsoSetLockedOrUnlocked) door->SetLocked(false);
    ++m_numOpenRequests;
    door->RequestOpen();
}

void AwayTeamMechanismOpenDoor::CloseStep() {
    AwayTeamOpenableDoor* door = m_door.Get();
    if (!door) return;
    --m_numOpenRequests;
    door->RequestOpenFinished();
    // After two opens, the first close leaves 1 and the door unlocked; the second reaches 0 and
    // locks it, once the request is withdrawn.
    if (m_alsoSetLockedOrUnlocked && m_numOpenRequests == 0) door->SetLocked(true);
}

// A lock change switches the door's display at once.
void AwayTeamMechanismOpenDoor::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    if (const AwayTeamOpenableDoor* door = m_door.Get(); door && m_alsoSetLockedOrUnlocked)
        if (AwayTeamMechanism* display = door->m_lockedDisplayMechanism.Get())
            out.push_back({engine::Handle<AwayTeamMechanism>(display), true});
}
