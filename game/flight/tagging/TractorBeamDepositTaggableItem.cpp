/*
 * Parks the ship at a deposit, either to hand over what the beam holds or to reach the deposit's
 * occupant. The tick feeds the deposit and the player ship through IsTaggableFor and writes the
 * answer to the tag item. TryToMoveIntoAlignmentFromOrbit is a second way into StartNavigateUsing,
 * for a ship that is already orbiting.
 */
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeamDepositable.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"

VX_REGISTER_COMPONENT(TractorBeamDepositTaggableItem);

void TractorBeamDepositTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tractorBeamDeposit", m_tractorBeamDeposit);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_depositSlotName", m_depositSlotName);
}

void TractorBeamDepositTaggableItem::StartNavigateUsing(ShipSystems& ship) {
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem()))
        navigation->AddInstruction(std::make_shared<NavigationInstructionAlignForTractorBeamDepositable>(
                                       &ship, this, c_targetDistance, m_tractorBeamDeposit.Get()),
                                   true);
}

static ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    return spawner ? spawner->GetShipSystems() : nullptr;
}

bool TractorBeamDepositTaggableItem::IsTaggableFor(const TractorBeamDeposit& deposit, const ShipSystems* ship) {
    // For an occupied deposit the answer rests on extraction alone, so the ship may be null or its
    // beam empty. For an empty deposit, no ship, no beam, nothing held or a refused object all
    // give false.
    if (deposit.GetOccupiedBy()) return deposit.IsExtractable();
    const TractorBeam* beam = ship ? ship->GetTractorBeam() : nullptr;
    const TractorBeamGrabbableObject* held = beam ? beam->GetBlockingItem() : nullptr;
    return held && deposit.IsAvailableForDeposit(held);
}

void TractorBeamDepositTaggableItem::ApplyTaggability() {
    TaggableItem* item = GetTaggableItem();
    const TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get();
    if (!item || !deposit) return;
    const bool taggable = IsTaggableFor(*deposit, PlayerShip());
    // Writing only on a change leaves the item untouched on ticks that give the same answer.
    if (taggable != item->IsTaggable()) item->SetTaggable(taggable);
}

void TractorBeamDepositTaggableItem::TryToMoveIntoAlignmentFromOrbit() {
    const TaggableItem* item = GetTaggableItem();
    const TractorBeamDeposit* deposit = m_tractorBeamDeposit.Get();
    // An occupied deposit is ruled out here although its tag may be valid, because this move
    // serves placing an object and not extraction.
    if (!item || !deposit || !item->IsFullyTagged() || deposit->GetOccupiedBy() || !IsBeingOrbited()) return;
    ShipSystems* ship = PlayerShip();
    const TractorBeam* beam = ship ? ship->GetTractorBeam() : nullptr;
    if (!beam || !deposit->IsAvailableForDeposit(beam->GetBlockingItem())) return;
    // The ship cannot be null here: a null ship gives a null beam, and the check above has already
    // returned for that.
    StartNavigateUsing(*ship);
}
