/*
 * Raises one DoDamage event per accepted hit and lets health loss hang on that event like any
 * other listener. Awake finds a health component and subscribes ForwardToHealth; OnDestroy drops
 * that subscription. A direct hit is first checked against its own shooter and may end in a
 * secondary splash. Pass-through damage raises the event with isDirect false and stops there, so
 * it starts no further splash here.
 */
#include "game/combat/damage/DamageableStandard.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

VX_REGISTER_COMPONENT(DamageableStandard);

void DamageableStandard::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageAbsorbFactor", m_damageAbsorbFactor);
    engine::Field(v, "m_acceptsDamage", m_acceptsDamage);
    engine::Field(v, "m_characterHealth", m_characterHealth);
    engine::Field(v, "m_systemHealth", m_systemHealth);
    engine::Field(v, "m_reactorHealth", m_reactorHealth);
}

// The object is searched only when no handle was set, in the same order ForwardToHealth tries
// them. The subscription is made even when nothing is found, since a health may be assigned later.
void DamageableStandard::Awake() {
    if (!m_characterHealth && !m_systemHealth && !m_reactorHealth) {
        m_characterHealth = GetGameObject().GetComponent<CharacterHealthState>();
        if (!m_characterHealth) m_systemHealth = GetGameObject().GetComponent<ShipSystemHealth>();
        if (!m_characterHealth && !m_systemHealth)
            m_reactorHealth = GetGameObject().GetComponent<ShipSystemHealthReactor>();
    }
    m_healthSubscription = DoDamage.Subscribe(this, &DamageableStandard::ForwardToHealth);
}

void DamageableStandard::OnDestroy() {
    DoDamage.Unsubscribe(m_healthSubscription);
    m_healthSubscription = 0;
}

// Only the first live handle is fed, so a hit never counts against two healths. With none alive
// the hit ends here, while other subscribers still get the event.
void DamageableStandard::ForwardToHealth(const DamageInformation& info, float amount, engine::Vector3 position,
                                         engine::Vector3 normal, bool isDirect) {
    // The health is looked up per hit: either may be set or replaced after the receiver woke.
    if (CharacterHealthState* health = m_characterHealth.Get()) {
        health->OnDamage(info, amount, position, normal, isDirect);
    } else if (ShipSystemHealth* system = m_systemHealth.Get()) {
        system->OnDamage(info, amount, position, normal, isDirect);
    } else if (ShipSystemHealthReactor* reactor = m_reactorHealth.Get()) {
        reactor->OnDamage(info, amount);
    }
}

// Compares the avatar that fired, not its team, so a teammate's shot still hurts.
bool DamageableStandard::IsOwnShot(const DamageInformation& info) const {
    // A shot starts a little behind its muzzle, so its first step can cross its own shooter.
    const CharacterHealthState* health = m_characterHealth.Get();
    if (!health || !info.m_fromCharacter || info.m_damageSource != DamageSource::InternalWeapon) return false;
    return info.m_fromCharacter == health->GetGameObject().GetComponent<CharacterAvatar>();
}

void DamageableStandard::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    if (!m_acceptsDamage || IsOwnShot(info)) return;
    // Invoke runs arbitrary handlers, so the handle is tested before any member is touched again.
    const engine::Handle<DamageableStandard> self(this);
    DoDamage.Invoke(info, info.m_maxDamage, hit.m_sourcePosition, hit.m_surfaceNormal, true);
    if (!self) return;  // a handler destroyed the receiver
    if (info.m_damageType != DamageType::InitialDoSplash) return;
    SplashOnward(*this, hit.m_sourcePosition, info);
}

void DamageableStandard::SplashOnward(const DamageReceiver& self, const engine::Vector3& at,
                                      const DamageInformation& info) {
    // An absorb factor of 0.75 passes on 0.25; a factor of 1 passes on nothing. The negated test
    // below also stops a NaN, and std::min holds the share at 1 when the factor is negative.
    const float ratio = 1.0f - self.GetDamageAbsorbance();
    if (!(ratio > 0.0f)) return;
    if (DamageUtils* utils = DamageUtils::Instance()) {
        utils->DoSphereDamageSecondary(at, info, std::min(ratio, 1.0f), &self);
    } else {
        DamageSphere::DoSphereDamageSecondary(at, info, std::min(ratio, 1.0f), &self,
                                              DamageLayers::Get().m_damageLayersAll);
    }
}

void DamageableStandard::DoPassThroughDamage(const DamageInformation& info, float amount) {
    if (!m_acceptsDamage) return;
    DoDamage.Invoke(info, amount, engine::Vector3{}, engine::Vector3{}, false);
}
