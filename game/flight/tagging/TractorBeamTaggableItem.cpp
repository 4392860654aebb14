/*
 * Lines the ship up with an object the tractor beam is to take, at c_targetDistance. Each tick
 * combines the distance to the player ship with the grabbable's own state and writes the result to
 * the tag item when it differs.
 */
#include "game/flight/tagging/TractorBeamTaggableItem.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(TractorBeamTaggableItem);

void TractorBeamTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_tractorBeamItem", m_tractorBeamItem);
}

void TractorBeamTaggableItem::StartNavigateUsing(ShipSystems& ship) {
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem()))
        navigation->AddInstruction(std::make_shared<NavigationInstructionAlignForTractorBeam>(
                                       &ship, this, c_targetDistance, m_tractorBeamItem.Get()),
                                   true);
}

void TractorBeamTaggableItem::ApplyTaggability() {
    TaggableItem* item = GetTaggableItem();
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    // Without a player ship there is no distance to judge, so the item keeps the taggability it
    // had.
    if (!item || !ship) return;
    // The limit is inclusive: a ship exactly 10000 units away is in range, one at 10000.5 is not.
    const bool inRange =
        engine::Vector3::Distance(ship->GetTransform().GetPosition(), GetTransform().GetPosition()) <= c_taggableRange;
    // The range alone would let the player tag what already rides in the ship: an escape pod in its
    // bay, a crate in the hold. Lining the ship up with itself is no destination.
    const TractorBeamGrabbableObject* grabbable = m_tractorBeamItem.Get();
    // A null grabbable handle counts as takeable, which leaves range as the sole test. A grabbable
    // on board at 5 units is in range, yet the result is false.
    const bool beamCanTakeIt = !grabbable || (grabbable->IsGrabbable() && !grabbable->IsOnBoardShip());
    const bool taggable = inRange && beamCanTakeIt;
    if (taggable != item->IsTaggable()) item->SetTaggable(taggable);
}
