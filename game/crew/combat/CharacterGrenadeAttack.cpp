/*
 * Makes a grenade from the template, passing the ship's object along when there is one, and sends
 * it off from the hand on the side given by m_isEnemyBoarder. The hand's forward times
 * m_throwForce sets direction and strength.
 */
#include "game/crew/combat/CharacterGrenadeAttack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/combat/OnBoardGrenade.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CharacterGrenadeAttack);

void CharacterGrenadeAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_isEnemyBoarder", m_isEnemyBoarder);
    engine::Field(v, "m_grenadePrefab", m_grenadePrefab);
    engine::Field(v, "m_throwForce", m_throwForce);
    engine::Field(v, "m_throwParent", m_throwParent);
}

OnBoardGrenade* CharacterGrenadeAttack::ThrowGrenade() {
    ShipSystems* ship = PositionConverter::GetShipSystems();
    engine::GameObject* object = m_grenadePrefab.InstantiateInactive(ship ? &ship->GetGameObject() : nullptr);
    if (!object) return nullptr;
    // The copy is created inactive, so it has to be switched on before it is thrown.
    object->SetActive(true);
    OnBoardGrenade* grenade = object->GetComponent<OnBoardGrenade>();
    if (!grenade) return nullptr;
    const engine::Transform* hand = m_throwParent.Get();
    // With no throw parent set, the grenade leaves from this component's own object.
    if (!hand) hand = &GetGameObject().GetTransform();
    grenade->Throw(m_isEnemyBoarder ? DamageTeam::EnemySource : DamageTeam::PlayerSource, hand->GetPosition(),
                   hand->GetForward() * m_throwForce);
    return grenade;
}
