/*
 * Moves a character that enters the volume to a fixed target transform. The enter callback looks
 * for a CharacterTrigger on the entering object, follows it to the movement controller and passes
 * on the target's pose; a missing link means nothing happens.
 */
#include "game/crew/movement/CharacterWarpCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/hub/CharacterTrigger.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(CharacterWarpCollider);

void CharacterWarpCollider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_warpToPosition", m_warpToPosition);
}

void CharacterWarpCollider::OnTriggerEnter(engine::Collider& other) {
    CharacterTrigger* trigger = other.GetGameObject().GetComponent<CharacterTrigger>();
    engine::Transform* to = m_warpToPosition.Get();
    if (!trigger || !to) return;
    // The position is converted from world to nav mesh space first; the rotation is passed
    // unconverted.
    if (CharacterMovementController* movement = trigger->m_movementController.Get())
        movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(to->GetPosition()), to->GetRotation());
}
