/*
 * Passes each lock change on to LockColliders for its own object, so what it covers depends on
 * where it sits in the hierarchy.
 */
#include "game/interface/popups/PopupLockColliderController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(PopupLockColliderController);

void PopupLockColliderController::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_debug", m_debug); }

void PopupLockColliderController::ApplyLock(InputLockServices& locks, bool locked) {
    LockColliders(locks, GetGameObject(), locked, m_debug);
}

}  // namespace OstervaineCommon
