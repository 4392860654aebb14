/*
 * Polls the outpost's main tag from the update list and adds or removes the turret's target record
 * when the tag changes. Being disabled or losing the hull also removes the record, so RemoveRecord
 * may run more than once for one registration.
 */
#include "game/missions/capital/ReravidOutpostTurret.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/tagging/TaggableItem.h"

VX_REGISTER_COMPONENT(ReravidOutpostTurret);

void ReravidOutpostTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainTaggable", m_mainTaggable);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_hull", m_hull);
}

void ReravidOutpostTurret::Start() {
    if (DamageableFighterShipHull* hull = m_hull.Get())
        hull->OnDestroyed.Subscribe(this, &ReravidOutpostTurret::OnHullDestroyed);
}

void ReravidOutpostTurret::OnDestroy() {
    if (DamageableFighterShipHull* hull = m_hull.Get())
        hull->OnDestroyed.Unsubscribe(this, &ReravidOutpostTurret::OnHullDestroyed);
}

void ReravidOutpostTurret::OnEnable() { UpdateList::RegisterUpdate(this); }

void ReravidOutpostTurret::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // Forgetting the tag makes the first Tick after enabling see a change and register again if
    // the main tag still holds.
    m_isTagged = false;
    RemoveRecord();
}

void ReravidOutpostTurret::RemoveRecord() {
    if (TargetIdentifier* record = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::InstanceDontFetch()) manager->RemoveTarget(record);
}

void ReravidOutpostTurret::Tick() {
    const TaggableItem* main = m_mainTaggable.Get();
    const bool tagged = main && main->IsFullyTagged();
    if (tagged == m_isTagged) return;
    m_isTagged = tagged;
    if (!tagged) {
        RemoveRecord();
        return;
    }
    if (TargetIdentifier* record = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::Instance()) manager->RegisterTarget(record);
}

void ReravidOutpostTurret::OnHullDestroyed(const DamageInformation*) {
    UpdateList::DeregisterUpdate(this);
    RemoveRecord();
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
        effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Large, GetTransform().GetPosition(), 1.0f);
    // Hiding comes last: it brings on OnDisable, which repeats the two removals above, and by then
    // the explosion has its position.
    GetGameObject().SetActive(false);
}
