/*
 * Moves gear between the crew, the campaign stock and the credits, and works out beforehand what
 * that costs and what the lists offer. Putting an item on goes through Swap, which hands back the
 * old item and says whether a new one is needed; the caller then takes one from the stock or
 * charges the price. The price functions follow the same rule without changing the save, so a new
 * way of paying has to be added to both. Items are compared by address, so the variant plays no
 * part in whether one is worn.
 */
#include "game/campaign/gear/CrewGearEquipping.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"

namespace crew_gear {
namespace {

// Puts the item on, handing the old one to the stock; answers whether the member needs a new one.
bool Swap(SaveData& save, CrewEquipmentSetUp& gear, CrewEquipmentCatalogueItem& item, int32_t variantIndex) {
    // The old item is looked up by the new one's type and must be read before SetItem replaces it.
    // If both are the same object, only the variant changes and no stock moves. An empty slot
    // needs an item but has nothing to hand back.
    CrewEquipmentCatalogueItem* old = gear.GetItem(item.GetCrewEquipmentType());
    const bool needsOne = old != &item;
    if (needsOne && old) save.ModifyStock(old->GetIdentifierName(), 1);
    gear.SetItem(&item, variantIndex);
    return needsOne;
}

}  // namespace

bool WearsItem(CrewMemberData& member, const CrewEquipmentCatalogueItem& item) {
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    return gear && gear->GetItem(item.GetCrewEquipmentType()) == &item;
}

void EquipOn(SaveData& save, CrewMemberData& member, CrewEquipmentCatalogueItem& item, int32_t variantIndex) {
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    if (!gear) return;
    if (!Swap(save, *gear, item, variantIndex)) return;
    if (save.GetNumberInStock(item.GetIdentifierName()) >= 1)
        save.ModifyStock(item.GetIdentifierName(), -1);
    else
        save.ModifyCredits(-item.GetPrice());
}

void EquipOnAll(SaveData& save, CrewEquipmentCatalogueItem& item, int32_t variantIndex) {
    // The local count falls in step with the save's stock. With 3 in stock and 5 members in need,
    // the first three take one each and the other two are bought. Those already wearing the item
    // just get the new variant.
    int32_t stock = save.GetNumberInStock(item.GetIdentifierName());
    for (const auto& member : save.GetAllCrew()) {
        CrewEquipmentSetUp* gear = member ? CrewEquipmentSetUp::From(member->GetEquipment()) : nullptr;
        if (!gear || !Swap(save, *gear, item, variantIndex)) continue;
        if (stock > 0) {
            --stock;
            save.ModifyStock(item.GetIdentifierName(), -1);
        } else {
            save.ModifyCredits(-item.GetPrice());
        }
    }
}

int32_t EquipAllPrice(SaveData& save, const CrewEquipmentCatalogueItem& item) {
    int32_t crew = 0;
    int32_t wearers = 0;
    for (const auto& member : save.GetAllCrew()) {
        if (!member) continue;
        ++crew;
        if (WearsItem(*member, item)) ++wearers;
    }
    // With 6 members, 1 wearer and 3 in stock, 6 - 1 - 3 leaves 2 to buy. More stock than need
    // would make the number negative, so it is held at zero.
    const int32_t toBuy = std::max(0, crew - wearers - save.GetNumberInStock(item.GetIdentifierName()));
    return item.GetPrice() * toBuy;
}

std::vector<ListedItem> ListForCategory(SaveData& save, std::vector<CrewEquipmentCatalogueItem*> items) {
    const int32_t research = save.GetResearch();
    std::erase(items, nullptr);
    // As soon as either item is locked, the research needed decides; two unlocked items go by sort
    // hint first. A locked item needs more than the current research and an unlocked one does not,
    // so the locked ones end up last, the least demanding first. Full ties keep their incoming
    // order.
    std::stable_sort(items.begin(), items.end(), [research](const auto* a, const auto* b) {
        if (research < a->GetResearchUnlock() || research < b->GetResearchUnlock())
            return a->GetResearchUnlock() < b->GetResearchUnlock();
        if (a->GetSortHint() != b->GetSortHint()) return a->GetSortHint() < b->GetSortHint();
        return a->GetResearchUnlock() < b->GetResearchUnlock();
    });
    std::set<const CharacterAppearanceCatalogueItemModelType*> bodies;
    for (const auto& member : save.GetAllCrew())
        if (CharacterAppearanceSetUp* looks =
                member ? CharacterAppearanceSetUp::From(member->GetAppearance()) : nullptr)
            bodies.insert(looks->GetModelType());
    std::vector<ListedItem> listed;
    int locked = 0;
    for (CrewEquipmentCatalogueItem* item : items) {
        // The body check comes before the locked count, so an item left out for its body does not
        // use up one of the two locked places.
        if (item->GetDisplayForModelTypeOnly() && !bodies.contains(item->GetDisplayForModelTypeOnly())) continue;
        if (item->GetResearchUnlock() <= research) {
            listed.push_back({item, false});
        } else if (locked < 2) {
            ++locked;
            listed.push_back({item, true});
        }
    }
    return listed;
}

// Missing items are passed over, so an outfit with no items left counts as fully worn.
bool IsFullyEquipped(const CrewEquipmentCataloguePreset& preset, CrewMemberData& member) {
    for (const auto& pair : preset.GetAllPresetItems())
        if (pair.m_item && !WearsItem(member, *pair.m_item)) return false;
    return true;
}

int32_t GetNumInStock(const SaveData& save, const CrewEquipmentCataloguePreset& preset) {
    int32_t fewest = std::numeric_limits<int32_t>::max();
    for (const auto& pair : preset.GetAllPresetItems())
        if (pair.m_item) fewest = std::min(fewest, save.GetNumberInStock(pair.m_item->GetIdentifierName()));
    return fewest;
}

// One member needs one of each item, so a single piece in stock covers it and the price drops out.
int32_t CalculateCost(const SaveData& save, const CrewEquipmentCataloguePreset& preset, CrewMemberData& member) {
    int32_t cost = 0;
    for (const auto& pair : preset.GetAllPresetItems())
        if (pair.m_item && !WearsItem(member, *pair.m_item) &&
            save.GetNumberInStock(pair.m_item->GetIdentifierName()) == 0)
            cost += pair.m_item->GetPrice();
    return cost;
}

int32_t CalculateCost(SaveData& save, const CrewEquipmentCataloguePreset& preset) {
    int32_t cost = 0;
    for (const auto& pair : preset.GetAllPresetItems()) {
        if (!pair.m_item) continue;
        // This count is a local copy used up member by member, and the save stays untouched. It
        // starts afresh for each item: 2 in stock and 6 in need cost four times the price.
        int32_t stock = save.GetNumberInStock(pair.m_item->GetIdentifierName());
        for (const auto& member : save.GetAllCrew()) {
            if (!member || WearsItem(*member, *pair.m_item)) continue;
            if (stock > 0)
                --stock;
            else
                cost += pair.m_item->GetPrice();
        }
    }
    return cost;
}

bool EquipPresetOn(SaveData& save, CrewMemberData& member, const CrewEquipmentCataloguePreset& preset) {
    bool changed = false;
    for (const auto& pair : preset.GetAllPresetItems()) {
        // Worn items have to be skipped here. EquipOn would charge nothing for them but would
        // still replace their colour with the outfit's.
        if (!pair.m_item || WearsItem(member, *pair.m_item)) continue;
        EquipOn(save, member, *pair.m_item, pair.m_variantIndex);
        changed = true;
    }
    return changed;
}

bool EquipPresetOnAll(SaveData& save, const CrewEquipmentCataloguePreset& preset) {
    bool changed = false;
    for (const auto& pair : preset.GetAllPresetItems()) {
        if (!pair.m_item) continue;
        CrewEquipmentCatalogueItem& item = *pair.m_item;
        int32_t stock = save.GetNumberInStock(item.GetIdentifierName());
        for (const auto& member : save.GetAllCrew()) {
            CrewEquipmentSetUp* gear = member ? CrewEquipmentSetUp::From(member->GetEquipment()) : nullptr;
            // Checking for the same item before Swap keeps the worn colour. It also means Swap can
            // only answer true here, so its result is not looked at.
            if (!gear || gear->GetItem(item.GetCrewEquipmentType()) == &item) continue;
            Swap(save, *gear, item, pair.m_variantIndex);
            changed = true;
            if (stock > 0) {
                --stock;
                save.ModifyStock(item.GetIdentifierName(), -1);
            } else {
                save.ModifyCredits(-item.GetPrice());
            }
        }
    }
    return changed;
}

std::vector<ListedPreset> ListPresets(const SaveData& save, std::vector<CrewEquipmentCataloguePreset*> presets) {
    const int32_t research = save.GetResearch();
    std::erase(presets, nullptr);
    // Sort hints count only between two unlocked outfits with different hints; other pairs go by
    // research. With 50 research, an outfit needing 300 with hint -5 still comes after an unlocked
    // one with hint 3.
    std::stable_sort(presets.begin(), presets.end(), [research](const auto* a, const auto* b) {
        if (research >= a->GetResearchUnlock() && research >= b->GetResearchUnlock() &&
            a->GetSortHint() != b->GetSortHint())
            return a->GetSortHint() < b->GetSortHint();
        return a->GetResearchUnlock() < b->GetResearchUnlock();
    });
    std::vector<ListedPreset> listed;
    bool lockedShown = false;
    // After the sort the first locked outfit met is the one needing the least research, so the
    // flag can drop the rest.
    for (CrewEquipmentCataloguePreset* preset : presets) {
        if (preset->GetResearchUnlock() <= research) {
            listed.push_back({preset, false});
        } else if (!lockedShown) {
            lockedShown = true;
            listed.push_back({preset, true});
        }
    }
    return listed;
}

}  // namespace crew_gear
