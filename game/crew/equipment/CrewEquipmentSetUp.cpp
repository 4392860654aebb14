/*
 * Keeps a crew member's gear as saved entries and, beside them, a cache of the catalogue items
 * they name. Setting an item writes the entry first and then rebuilds the whole cache; the item
 * getters rebuild it only when it isn't valid yet. The rebuild also repairs the entries
 * themselves, so reading gear for the first time can change what is saved next.
 */
#include "game/crew/equipment/CrewEquipmentSetUp.h"

#include "engine/math/SharedRandom.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"

// Only the base entries are copied. The cache starts empty and m_isCached false, so the copy
// resolves its own items on first use.
CrewEquipmentSetUp::CrewEquipmentSetUp(const CrewEquipmentSetUp& copy) : CrewEquipmentSetUpBase(copy) {}

CrewEquipmentSetUp* CrewEquipmentSetUp::From(CrewEquipmentSetUpBase& equipment) {
    return dynamic_cast<CrewEquipmentSetUp*>(&equipment);
}

std::unique_ptr<CrewEquipmentSetUpBase> CrewEquipmentSetUp::Clone() const {
    return std::make_unique<CrewEquipmentSetUp>(*this);
}

CrewEquipmentCatalogueItem* CrewEquipmentSetUp::ChooseDefault(CrewEquipmentType type) {
    CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    if (!catalogue) return nullptr;
    // Gathers the defaults in catalogue order, then draws one index. An empty list must return
    // before the draw, as there is no index to pick.
    std::vector<CrewEquipmentCatalogueItem*> defaults;
    for (CrewEquipmentCatalogueItem* item : catalogue->GetAllOfType(type))
        if (item && item->IsDefaultItem()) defaults.push_back(item);
    if (defaults.empty()) return nullptr;
    return defaults[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(defaults.size())))];
}

// A null item leaves the gear as it was. Otherwise the slot comes from the item itself, so an item
// can't be put in another slot.
void CrewEquipmentSetUp::SetItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex) {
    if (!item) return;
    const auto type = static_cast<int32_t>(item->GetCrewEquipmentType());
    EquipmentPair* entry = nullptr;
    for (EquipmentPair& pair : m_allItems)
        if (pair.m_equipmentType == type) {
            entry = &pair;
            break;
        }
    if (!entry) entry = &m_allItems.emplace_back();
    entry->m_equipmentType = type;
    entry->m_identifier = item->GetIdentifierName();
    entry->m_variantIndex = variantIndex;
    // Comes last because the rebuild may erase entries, after which the entry pointer can't be
    // relied on.
    UpdateCache();
}

// The name is looked up across all slots. A failed lookup, or no catalogue, logs an error and
// changes no entry.
bool CrewEquipmentSetUp::SetItem(const std::string& identifier, int32_t variantIndex) {
    CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    CrewEquipmentCatalogueItem* item = catalogue ? catalogue->GetByName(identifier) : nullptr;
    if (!item) {
        DebugLogWrapper::LogError("No gear item is called \"" + identifier + "\"");
        return false;
    }
    SetItem(item, variantIndex);
    return true;
}

void CrewEquipmentSetUp::SetDefault(CrewEquipmentType type) {
    if (CrewEquipmentCatalogueItem* item = ChooseDefault(type)) SetItem(item, 0);
}

void CrewEquipmentSetUp::SetDefault() {
    // On empty gear this order becomes the order of the entries, and so of the saved list. Slots
    // that already have an entry keep their place.
    for (CrewEquipmentType type : {CrewEquipmentType::Boots, CrewEquipmentType::Clothing, CrewEquipmentType::Gloves,
                                   CrewEquipmentType::Headgear, CrewEquipmentType::HolsterItem})
        SetDefault(type);
}

void CrewEquipmentSetUp::UpdateCache() {
    m_cacheList.clear();
    m_cacheDictionary.clear();
    CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    for (auto it = m_allItems.begin(); it != m_allItems.end();) {
        EquipmentPair& entry = *it;
        // The slot is a plain number from the save, so it is checked before the cast to the enum.
        // A bad one is dropped even without a catalogue.
        if (!CrewEquipmentCatalogueItem::IsEquipmentType(entry.m_equipmentType)) {
            DebugLogWrapper::LogWarning("Dropped gear \"" + entry.m_identifier + "\" of unknown slot " +
                                        std::to_string(entry.m_equipmentType));
            it = m_allItems.erase(it);
            continue;
        }
        const auto type = static_cast<CrewEquipmentType>(entry.m_equipmentType);
        CrewEquipmentCatalogueItem* item = catalogue ? catalogue->GetByNameAndType(type, entry.m_identifier) : nullptr;
        // Only a present catalogue can prove a name unknown; without one the entry stays
        // untouched.
        if (!item && catalogue) {
            // Calls ChooseDefault and edits the entry directly. SetDefault would come back here
            // through SetItem and change m_allItems in the middle of this loop.
            item = ChooseDefault(type);
            if (item) {
                DebugLogWrapper::LogWarning("Unknown gear \"" + entry.m_identifier + "\" replaced by " +
                                            item->GetIdentifierName());
                entry.m_identifier = item->GetIdentifierName();
                entry.m_variantIndex = 0;
            } else {
                // The entry is kept, but adds nothing to the cache, so its slot reads as empty.
                DebugLogWrapper::LogError("Unknown gear \"" + entry.m_identifier +
                                          "\" and no default gear for its slot");
            }
        }
        if (item) {
            m_cacheList.push_back(item);
            m_cacheDictionary[type] = item;
        }
        ++it;
    }
    // Without a catalogue nothing is resolved, and the next use tries again.
    m_isCached = catalogue != nullptr;
}

CrewEquipmentCatalogueItem* CrewEquipmentSetUp::GetItem(CrewEquipmentType type) {
    if (!m_isCached) UpdateCache();
    auto it = m_cacheDictionary.find(type);
    return it == m_cacheDictionary.end() ? nullptr : it->second;
}

const std::vector<CrewEquipmentCatalogueItem*>& CrewEquipmentSetUp::GetAllItems() {
    if (!m_isCached) UpdateCache();
    return m_cacheList;
}

// Reads the entries without resolving them, so a replaced item's variant reads 0 only after the
// cache has been built.
int32_t CrewEquipmentSetUp::GetVariantIndex(CrewEquipmentType type) const {
    for (const EquipmentPair& pair : m_allItems)
        if (pair.m_equipmentType == static_cast<int32_t>(type)) return pair.m_variantIndex;
    return 0;
}

std::vector<CrewEquipmentSetUpBase::WornGearValues> CrewEquipmentSetUp::GetWornGearValues() {
    std::vector<WornGearValues> values;
    for (const CrewEquipmentCatalogueItem* item : GetAllItems())
        values.push_back({item->GetArmorValue(), item->GetRadiationResistanceValue(), item->GetVacuumResistanceValue(),
                          item->GetSpeedBoost()});
    return values;
}
