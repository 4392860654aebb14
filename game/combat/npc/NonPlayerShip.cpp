/*
 * Ties a non-player ship's parts together over its active life. Enabling registers its target
 * record and frame update; disabling undoes both and notes the game time, which the next enabling
 * compares with the expiry time to decide whether the ship is destroyed. While it is active, each
 * tick turns hull health, tag state and the current modifier into one value for the difficulty
 * influencer.
 */
#include "game/combat/npc/NonPlayerShip.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShip);

void NonPlayerShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_movement", m_movement);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_shipHull", m_shipHull);
    engine::Field(v, "m_balanaceInfluencer", m_balanaceInfluencer);
    engine::Field(v, "m_doAreaExpiry", m_doAreaExpiry);
    engine::Field(v, "m_areaExpiryTime", m_areaExpiryTime);
}

void NonPlayerShip::Awake() {
    if (NonPlayerShipMovementBehaviour* movement = m_movement.Get()) movement->SetEmpState(this);
}

TargetFinderBase* NonPlayerShip::GetTargetFinder() const { return m_targetFinder.Get(); }
TargetIdentifier* NonPlayerShip::GetTargetIdentifier() const { return m_targetIdentifier.Get(); }
SoftCollider* NonPlayerShip::GetSoftCollider() const { return m_softCollider.Get(); }

// The handle holds a plain component, so null means either an empty handle or a component that is
// no hull.
INonPlayerShipHull* NonPlayerShip::GetShipHull() const { return dynamic_cast<INonPlayerShipHull*>(m_shipHull.Get()); }

bool NonPlayerShip::IsDisabledFromEMP() const {
    const TargetIdentifier* self = m_targetIdentifier.Get();
    return self && self->IsDisabledFromEMP();
}

void NonPlayerShip::OnEnable() {
    if (TargetIdentifier* self = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::Instance()) manager->RegisterTarget(self);
    // Away longer than the expiry while its area was hidden: the ship is gone when it is shown.
    if (m_hasExitedArea && m_doAreaExpiry && engine::Time::GameTime() > m_exitTime + m_areaExpiryTime)
        engine::Runtime::Current().Destroy(&GetGameObject());
    UpdateList::RegisterUpdate(this);
}

void NonPlayerShip::OnDisable() {
    if (TargetIdentifier* self = m_targetIdentifier.Get())
        if (TargetManager* manager = TargetManager::InstanceDontFetch()) manager->RemoveTarget(self);
    // The flag keeps a ship's first enabling from being judged by the default exit time of 0. With
    // an expiry of 30, a ship disabled at 100 is destroyed if it is enabled again after 130.
    m_hasExitedArea = true;
    m_exitTime = engine::Time::GameTime();
    UpdateList::DeregisterUpdate(this);
}

// An untagged enemy at health 0.4 with no modifier gives 0.9, a tagged one 0.4. Other teams give
// the health lost, so 0.3 left gives 0.7. A missing hull counts as full health; without a target
// record the value is left untouched.
bool NonPlayerShip::ComputeDifficultyValue(float& value) const {
    const TargetIdentifier* self = m_targetIdentifier.Get();
    if (!self) return false;
    const INonPlayerShipHull* hull = GetShipHull();
    const float health = hull ? hull->GetHealthNormalised() : 1.0f;
    if (self->GetTargetType() == TargetIdentifier::TargetType::EnemyTeam)
        value = engine::Mathf::Clamp01(health + m_currentDifficultyModifier + (self->IsTagged() ? 0.0f : 0.5f));
    else
        value = 1.0f - health;
    return true;
}

void NonPlayerShip::Tick() {
    float value = 0.0f;
    if (!ComputeDifficultyValue(value)) return;
    if (BalanceReactionInfluencer* influencer = m_balanaceInfluencer.Get()) influencer->SetDifficultyValue(value);
}
