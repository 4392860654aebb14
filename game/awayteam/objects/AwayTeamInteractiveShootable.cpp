#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/ship/interaction/CarryableItem.h"

VX_REGISTER_COMPONENT(AwayTeamInteractiveShootable);

void AwayTeamInteractiveShootable::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_collider", m_collider);
}

bool AwayTeamInteractiveShootable::IsArmed(InteractiveItemUser* character) {
    CarryableItemCarrier* carrier = character ? character->GetCarrier() : nullptr;
    const CarryableItem* item = carrier ? carrier->GetCarriedItem() : nullptr;
    return item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::ProjectileWeapon;
}

const InteractiveItem::InteractionOption* AwayTeamInteractiveShootable::GetInteraction(InteractiveItemUser* character) {
    return !m_isDestroyed && IsArmed(character) ? &m_interaction : nullptr;
}

bool AwayTeamInteractiveShootable::IsContractStillValid(const InteractionContract& ic) const {
    return IsArmed(ic.m_forCharacter.Get());
}
