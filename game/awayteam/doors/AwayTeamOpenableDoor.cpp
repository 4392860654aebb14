/*
 * Decides on each tick whether a door stands open, from a count of requests and a lock. SetLocked
 * switches the obstacle, the display and the sound at once, while the door's movement and the fog
 * connector follow on the next Tick.
 */
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"

VX_REGISTER_COMPONENT(AwayTeamOpenableDoor);

void AwayTeamOpenableDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_obstacle", m_obstacle);
    engine::Field(v, "m_doorAnimator", m_doorAnimator);
    engine::Field(v, "m_voiceTarget", m_voiceTarget);
    engine::Field(v, "m_lockedDisplayMechanism", m_lockedDisplayMechanism);
    engine::Field(v, "m_lockedToStart", m_lockedToStart);
    engine::Field(v, "m_fogConnector", m_fogConnector);
}

AwayTeamFogOfWarConnector* AwayTeamOpenableDoor::GetFogConnector() const { return m_fogConnector.Get(); }

void AwayTeamOpenableDoor::Awake() {
    m_hasFogConnector = m_fogConnector.Get() != nullptr;
    // Needed for a door that starts unlocked: SetLocked would see no change and leave the obstacle
    // as it was built.
    if (engine::NavMeshObstacle* obstacle = m_obstacle.Get()) obstacle->SetEnabled(false);
    if (m_lockedToStart) SetLocked(true);
    // Set last, which is what keeps the starting lock silent.
    m_doLockAudio = true;
}

void AwayTeamOpenableDoor::SetLocked(bool locked) {
    if (locked == m_lockedClosed) return;
    m_lockedClosed = locked;
    if (engine::NavMeshObstacle* obstacle = m_obstacle.Get()) obstacle->SetEnabled(locked);
    if (AwayTeamMechanism* display = m_lockedDisplayMechanism.Get()) {
        if (locked)
            display->DoSwitchOn();
        else
            display->DoSwitchOff();
    }
    if (m_doLockAudio) Post(locked ? c_lockEvent : c_unlockEvent);
    DebugLogWrapper::Log("[AWAY TEAM] Door " + GetGameObject().GetName() + (locked ? " locked" : " unlocked"));
}

void AwayTeamOpenableDoor::OnEnable() {
    UpdateList::RegisterUpdate(this);
    // Tick tells the animator only about changes, so a door enabled again has to be given its
    // present state here.
    if (engine::Animator* animator = m_doorAnimator.Get()) animator->SetBool("IsOpen", m_open);
}

void AwayTeamOpenableDoor::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AwayTeamOpenableDoor::Tick() {
    // The lock overrides the requests without clearing them: with 2 requests a locked door is
    // shut, and it opens again once unlocked.
    const bool open = m_openRequests > 0 && !m_lockedClosed;
    AwayTeamFogOfWarConnector* connector = m_hasFogConnector ? m_fogConnector.Get() : nullptr;
    // Sent before the early return, because locking a door that is already shut changes the block
    // but not the opening.
    if (connector) connector->SetBlocked(m_lockedClosed);
    if (open == m_open) return;
    m_open = open;
    if (connector) connector->SetOpen(open);
    Post(open ? c_openEvent : c_closeEvent);
    DebugLogWrapper::Log("[AWAY TEAM] Door " + GetGameObject().GetName() + (open ? " opens" : " closes"));
    if (engine::Animator* animator = m_doorAnimator.Get()) animator->SetBool("IsOpen", open);
}

void AwayTeamOpenableDoor::Post(const char* event) const {
    const engine::GameObject* voice = m_voiceTarget.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}
