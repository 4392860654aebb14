/*
 * Opens and closes a waypoint's marker with the main item's tag, and turns a request to steer
 * there into an align instruction for the ship's navigation.
 */
#include "game/combat/capital/MothershipTaggableWaypoint.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionAlignWithShip.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MothershipTaggableWaypoint);
VX_REGISTER_COMPONENT(ReravidFrigateTaggableWaypoint);

void MothershipTaggableWaypoint::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_mainTaggableItem", m_mainTaggableItem);
}

void MothershipTaggableWaypoint::StartNavigateUsing(ShipSystems& ship) {
    // A ship with no navigation system, or one of another type, makes the cast null and the
    // request does nothing.
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem()))
        navigation->AddInstruction(std::make_shared<NavigationInstructionAlignWithShip>(&ship, this, &GetTransform(),
                                                                                        m_targetIdentifier.Get()),
                                   true);
}

void MothershipTaggableWaypoint::ApplyTaggability() {
    const TaggableItem* main = m_mainTaggableItem.Get();
    TaggableItem* marker = GetTaggableItem();
    // A partial main tag is not enough, and losing the full one closes the marker at the next
    // call. If either item is missing, the marker keeps its state.
    if (main && marker) marker->SetTaggable(main->IsFullyTagged());
}
