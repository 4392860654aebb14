/*
 * Answers the clip's DoPistolAttackFire event by passing it to the rifle attack, which makes the
 * shot.
 */
#include "game/crew/boarders/EnemyBoarderPistolAttack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/combat/CharacterRifleAttack.h"

VX_REGISTER_COMPONENT(EnemyBoarderPistolAttack);

void EnemyBoarderPistolAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rifleAttack", m_rifleAttack);
}

void EnemyBoarderPistolAttack::OnEnable() {
    // The handler captures this component, so the binding must not outlive it; OnDisable unbinds.
    m_events.Bind(GetGameObject(), {{"DoPistolAttackFire", [this] { DoPistolAttackFire(); }}});
}

OnBoardProjectile* EnemyBoarderPistolAttack::DoPistolAttackFire() {
    CharacterRifleAttack* rifle = m_rifleAttack.Get();
    return rifle ? rifle->DoRifleAttackFire() : nullptr;
}
