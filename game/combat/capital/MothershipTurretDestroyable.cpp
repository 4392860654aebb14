/*
 * Ties a turret's place in the target registry to its being enabled, and its being enabled to its
 * hull's health. Each frame's Update runs Refresh, which does nothing while health is above zero.
 * At zero it asks for the explosion and deactivates the object, and that leads through OnDisable
 * to the record's removal.
 */
#include "game/combat/capital/MothershipTurretDestroyable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"

VX_REGISTER_COMPONENT(MothershipTurretDestroyable);

void MothershipTurretDestroyable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hull", m_hull);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
}

void MothershipTurretDestroyable::OnEnable() {
    if (TargetIdentifier* record = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::Instance()) manager->RegisterTarget(record);
}

// The record may already be out (its own destruction removes it too); the registry counts only a
// record it really held.
void MothershipTurretDestroyable::OnDisable() {
    if (TargetIdentifier* record = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::InstanceDontFetch()) manager->RemoveTarget(record);
}

void MothershipTurretDestroyable::Update() { Refresh(); }

// Without a hull the turret counts as intact and never goes off.
void MothershipTurretDestroyable::Refresh() {
    const DamageableFighterShipHull* hull = m_hull.Get();
    if (!hull || hull->GetHealthNormalised() > 0.0f) return;
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
        effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Large, GetTransform().GetPosition(), 1.0f);
    // Last, because it also ends the frame checks: with the object inactive the explosion isn't
    // asked for again.
    GetGameObject().SetActive(false);
}
