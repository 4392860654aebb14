/*
 * Ties a walk floor to the touch prioritiser: it is registered for as long as it is enabled and
 * answers with the walk-floor priority when touches are ranked.
 */
#include "game/ship/WalkCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/TouchPrioLevel.h"
#include "game/interface/TouchPrioritizationManager.h"

VX_REGISTER_COMPONENT(WalkCollider);

void WalkCollider::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
}

void WalkCollider::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void WalkCollider::OnDisable() {
    // Uses the lookup that creates no manager, since a new one would hold nothing to unregister.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate()) manager->Unregister(*this);
    UISelectable::OnDisable();
}

int32_t WalkCollider::GetTouchPriority() const { return static_cast<int32_t>(TouchPrioLevel::WalkCollider); }
