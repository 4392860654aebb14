// The selected member's figure on the crew gear screen: it tries on the gear or outfit the player
// looks at (the record keeps what the member really wears), flashes the body parts that would
// change, and flashes them again when the gear is bought. Taking it off again is the screen's
// job: it dresses the figure from the record when the member is put back.
#pragma once

#include <cstdint>

class CharacterGraphics;
class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;
class CrewMemberData;

namespace crew_gear_figure {

// The member's figure at the hub, or none (no character spawned for it).
CharacterGraphics* FigureOf(const CrewMemberData& member);

// The figure dressed from the record, then, unless locked, in the item with this variant and its
// part flashing; a locked item only clears the flashes.
void TryOn(CrewMemberData& member, const CrewEquipmentCatalogueItem& item, int32_t variantIndex, bool locked);
// Every item of the outfit, in the outfit's variant or the member's own for an item already worn.
void TryOn(CrewMemberData& member, const CrewEquipmentCataloguePreset& preset, bool locked);
// The figure in the record's gear with no flashes.
void TakeOff(CrewMemberData& member);

void PurchaseFlash(const CrewMemberData& member, const CrewEquipmentCatalogueItem& item);
void PurchaseFlash(const CrewMemberData& member, const CrewEquipmentCataloguePreset& preset);

}  // namespace crew_gear_figure
