/*
 * Turns two keyframe events of the punch animation into a sound and a hit. OnEnable ties the event
 * names to the handlers and the header's OnDisable unties them, so a disabled component neither
 * sounds nor strikes. MeleeAttackHit fills a DamageInformation from the fields and the owner's
 * boost, then hands it to DamageSphere.
 */
#include "game/crew/combat/CharacterMeleeAttack.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(CharacterMeleeAttack);

void CharacterMeleeAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_meleeAttackPosition", m_meleeAttackPosition);
    engine::Field(v, "m_damageToLayers", m_damageToLayers);
    engine::Field(v, "m_damageTeamSource", m_damageTeamSource);
    engine::Field(v, "m_punchDamageBase", m_punchDamageBase);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_owner", m_owner);
}

void CharacterMeleeAttack::OnEnable() {
    m_events.Bind(GetGameObject(), {{"MeleeAttackStart", [this] { MeleeAttackStart(); }},
                                    {"MeleeAttackHit", [this] { MeleeAttackHit(); }}});
}

void CharacterMeleeAttack::MeleeAttackStart() { engine::Audio::PostEvent("PUNCH_ATTEMPT", m_audioVoice.Get()); }

void CharacterMeleeAttack::MeleeAttackHit() {
    CharacterAvatar* owner = m_owner.Get();
    float damage = m_punchDamageBase;
    // The boost is a fraction on top of one: a base of 10 with a boost of 0.5 deals 15. Without an
    // owner or a health state the base is dealt unchanged.
    if (owner)
        if (const CharacterHealthState* health = owner->GetHealthState())
            damage *= 1.0f + health->GetOnBoardDefenseBoost();
    DamageInformation info;
    info.m_damageType = DamageType::DirectOnly;
    info.m_damageSource = DamageSource::InternalWeapon;
    info.m_splashSize = 1.0f;
    info.m_maxDamage = damage;
    info.m_minDamage = damage;
    info.m_damageTeam = m_damageTeamSource;
    info.m_effectHintType = EffectHintType::PunchEffect;
    info.m_fromCharacter = owner;
    info.m_looseDistance = true;
    // With no fist transform set, the sphere is centred on this component's own object.
    const engine::Transform* at = m_meleeAttackPosition.Get();
    if (!at) at = &GetGameObject().GetTransform();
    DamageSphere::DoSphereDamageSecondary(at->GetPosition(), info, 1.0f, nullptr, m_damageToLayers);
}
