/*
 * Ties a character's place in OnBoardTargetManager to its health and escape-pod state, and
 * supplies the positions and idle state that the tactical grid asks for. Update drives
 * UpdateRegistration, which acts on changes by comparing the wanted state with m_isRegistered;
 * OnDisable and OnDestroy use the same flag to avoid removing a target twice. State set between
 * updates reaches the registry at the next one, so a listed target may already be down or in a
 * pod.
 */
#include "game/crew/targeting/OnBoardTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(OnBoardTarget);

void OnBoardTarget::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_healthState", m_healthState);
    engine::Field(v, "m_team", m_team);
    engine::Field(v, "m_avatar", m_avatar);
}

bool OnBoardTarget::IsHealthNormal() const {
    const CharacterHealthState* health = m_healthState.Get();
    return !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

void OnBoardTarget::UpdateRegistration() { UpdateRegistration(static_cast<float>(engine::Time::DeltaTime())); }

void OnBoardTarget::UpdateRegistration(float deltaTime) {
    const bool shouldRegister = IsHealthNormal() && !m_inEscapePod;
    if (shouldRegister != m_isRegistered) {
        // The flag changes only once a manager has been told, so a registration that finds none is
        // tried again on the next update.
        if (OnBoardTargetManager* manager = OnBoardTargetManager::Instance()) {
            if (shouldRegister)
                manager->RegisterTarget(this);
            else
                manager->RemoveTarget(this);
            m_isRegistered = shouldRegister;
        }
    }
    // The timer runs whether or not the target is registered, and may stop a little below zero,
    // which IsHitByEMP treats as over. With 0.5 s left and 0.2 s frames it goes 0.3, 0.1, -0.1 and
    // ends on the third update.
    if (m_empTimer > 0.0f) m_empTimer -= deltaTime;
}

void OnBoardTarget::OnDisable() {
    if (!m_isRegistered) return;
    if (OnBoardTargetManager* manager = OnBoardTargetManager::InstanceDontFetch()) manager->RemoveTarget(this);
    // Clearing the flag lets the first update after re-enabling register the target again, and
    // makes a later OnDestroy return early.
    m_isRegistered = false;
}

void OnBoardTarget::OnDestroy() {
    if (!m_isRegistered) return;
    if (OnBoardTargetManager* manager = OnBoardTargetManager::InstanceDontFetch()) manager->RemoveTarget(this);
}

engine::Vector3 OnBoardTarget::GetWorldPosition() const { return GetGameObject().GetTransform().GetPosition(); }

engine::Vector3 OnBoardTarget::GetShipLocalPosition() const {
    if (const CharacterAvatar* avatar = m_avatar.Get())
        if (const PositionConverter* pc = avatar->GetPositionConverter()) return pc->GetShipLocalPosition();
    // Without an avatar or a converter on it, the position is worked out from the world position.
    return PositionConverter::WorldToNavMeshPoint(GetWorldPosition());
}

bool OnBoardTarget::IsIdle() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    const InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    // A target with no avatar or no instruction runner counts as idle.
    return !runner || runner->IsIdle();
}

CharacterAvatar* OnBoardTarget::GetAvatar() const { return m_avatar.Get(); }
CharacterHealthState* OnBoardTarget::GetHealthState() const { return m_healthState.Get(); }
