/*
 * Registers the avatar component and resolves its movement controller from the handle at each
 * call, so callers get the handle's current target.
 */
#include "game/crew/CharacterAvatar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/CharacterMovementController.h"

VX_REGISTER_COMPONENT(CharacterAvatar);

CharacterMovementController* CharacterAvatar::GetMovementController() const { return m_movementController.Get(); }

void CharacterAvatar::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_movementController", m_movementController); }
