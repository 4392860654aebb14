// A character's punch, dealt by its animation's keyframe events: the swing's sound, then a sphere
// of damage at the fist on the punch layers, whoever stands there.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/AnimationEventBinding.h"
#include "game/frame/core/DamageInformation.h"

class CharacterAvatar;

class CharacterMeleeAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override {
        if (!m_events.IsBound()) OnEnable();
    }
    void OnEnable() override;
    void OnDisable() override { m_events.Unbind(); }

    void MeleeAttackStart();
    void MeleeAttackHit();

    engine::Handle<engine::Transform> m_meleeAttackPosition;
    int32_t m_damageToLayers = ~0;
    DamageTeam m_damageTeamSource = DamageTeam::PlayerSource;
    float m_punchDamageBase = 10.0f;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<CharacterAvatar> m_owner;

private:
    AnimationEventBinding m_events;
};
