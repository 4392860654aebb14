/*
 * Lines the ship up with this object's transform through one queued instruction. It keeps the base
 * class's empty label key, so Awake leaves the item's text alone.
 */
#include "game/flight/tagging/ShipAlignmentTaggableItem.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionAlignWithShip.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipAlignmentTaggableItem);

void ShipAlignmentTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
}

void ShipAlignmentTaggableItem::StartNavigateUsing(ShipSystems& ship) {
    // dynamic_cast gives null both for an absent navigation system and for one of another type,
    // and either way nothing is queued.
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem()))
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionAlignWithShip>(&ship, this, &GetTransform(), nullptr), true);
}
