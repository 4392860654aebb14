/*
 * Answers a detonation with a single secondary sphere of damage centred on this object. The team
 * is passed in by the grenade, while the damage range, radius and layers come from this
 * component's own fields, not from the grenade's. The splash radius travels inside the
 * DamageInformation, as m_splashSize, and the multiplier argument stays at 1.0.
 */
#include "game/crew/combat/OnBoardGrenadeDetonation_Explosion.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(OnBoardGrenadeDetonation_Explosion);

void OnBoardGrenadeDetonation_Explosion::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageMin", m_damageMin);
    engine::Field(v, "m_damageMax", m_damageMax);
    engine::Field(v, "m_splashRadius", m_splashRadius);
    engine::Field(v, "m_damageToLayers", m_damageToLayers);
}

void OnBoardGrenadeDetonation_Explosion::Detonate(DamageTeam team) {
    DamageInformation info;
    info.m_damageType = DamageType::InitialDoSplash;
    info.m_damageSource = DamageSource::InternalWeapon;
    info.m_splashSize = m_splashRadius;
    info.m_maxDamage = m_damageMax;
    info.m_minDamage = m_damageMin;
    info.m_damageTeam = team;
    info.m_effectHintType = EffectHintType::ProjectileType;
    DamageSphere::DoSphereDamageSecondary(GetGameObject().GetTransform().GetPosition(), info, 1.0f, nullptr,
                                          m_damageToLayers);
}
