// How the crew gear screen dresses the crew out of the campaign's gear stock and credits. An item
// comes out of the stock when one is kept there and is bought otherwise; the item taken off goes
// back into the stock (gear that cannot be kept is lost). Only a change of colour costs nothing.
// Changes stay in the campaign save in memory; the next campaign save writes them.
#pragma once

#include <cstdint>
#include <vector>

class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;
class CrewMemberData;
class SaveData;

namespace crew_gear {

void EquipOn(SaveData& save, CrewMemberData& member, CrewEquipmentCatalogueItem& item, int32_t variantIndex);
// Every member of the save's crew in crew-list order; the stock counted once beforehand pays for
// the first ones who need the item. Nothing happens for an empty crew.
void EquipOnAll(SaveData& save, CrewEquipmentCatalogueItem& item, int32_t variantIndex);
// What dressing the whole crew costs: the price of each member still to be given the item beyond
// what the stock holds.
int32_t EquipAllPrice(SaveData& save, const CrewEquipmentCatalogueItem& item);
bool WearsItem(CrewMemberData& member, const CrewEquipmentCatalogueItem& item);

// A category's item list: unlocked items by sort hint, then at most two locked ones with the
// lowest research needed; items for a body nobody in the crew has are left out.
struct ListedItem {
    CrewEquipmentCatalogueItem* item = nullptr;
    bool locked = false;
};
std::vector<ListedItem> ListForCategory(SaveData& save, std::vector<CrewEquipmentCatalogueItem*> items);

// Outfits. An outfit's item the catalogue no longer has is skipped: it is neither worn, counted,
// priced nor put on.
bool IsFullyEquipped(const CrewEquipmentCataloguePreset& preset, CrewMemberData& member);
// The smallest stock among the outfit's items; the largest int for an outfit without items.
int32_t GetNumInStock(const SaveData& save, const CrewEquipmentCataloguePreset& preset);
// The prices of the items the member does not wear and the stock does not hold.
int32_t CalculateCost(const SaveData& save, const CrewEquipmentCataloguePreset& preset, CrewMemberData& member);
// The same for the whole crew, each item's stock paying for the first members who need it.
int32_t CalculateCost(SaveData& save, const CrewEquipmentCataloguePreset& preset);
// Items already worn stay as they are, variant included. Answers whether anything changed.
bool EquipPresetOn(SaveData& save, CrewMemberData& member, const CrewEquipmentCataloguePreset& preset);
bool EquipPresetOnAll(SaveData& save, const CrewEquipmentCataloguePreset& preset);

struct ListedPreset {
    CrewEquipmentCataloguePreset* preset = nullptr;
    bool locked = false;
};
// The outfits unlocked by sort hint, then the one locked outfit needing the least research.
std::vector<ListedPreset> ListPresets(const SaveData& save, std::vector<CrewEquipmentCataloguePreset*> presets);

}  // namespace crew_gear
