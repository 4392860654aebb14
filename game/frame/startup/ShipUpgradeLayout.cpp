/*
 * Describes a ship's slots and draws its random parts: default items, the ship's name and livery
 * groups. VisitFields binds the layout's data to named content fields; the drawing methods are
 * const and store nothing, so two calls can give different answers. Randomness comes from the
 * shared generator, which makes results depend on its seed and on the order and number of draws:
 * adding or removing one shifts those that follow. Items are kept as names and resolved through
 * the upgrade catalogue, titles through the text source.
 */
#include "game/frame/startup/ShipUpgradeLayout.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/NamedTextSource.h"

VX_REGISTER_ASSET(ShipUpgradeLayout);

namespace {
// A uniform index below `count` (which must be above 0) from the shared source.
size_t DrawIndex(size_t count) {
    // Range excludes its upper bound for integers, so a count of 4 gives 0 to 3.
    return static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(count)));
}

std::string ReplaceFirstPlaceholder(const std::string& format, const std::string& value) {
    const size_t at = format.find("{0}");
    // The 3 is the length of "{0}". Later placeholders stay as they are, and a format without one
    // comes back unchanged.
    return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 3);
}
}  // namespace

void ShipUpgradeLayout::ShipSlotLayout::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slotReferenceName", m_slotReferenceName);
    engine::Field(v, "m_category", m_category);
    engine::IdentifierField<ShipUpgradeItemBase>(v, "m_defaultItemName", m_defaultItemName, "ship upgrade");
    engine::IdentifierField<ShipUpgradeItemBase>(v, "m_randomItemNames", m_randomItemNames, "ship upgrade");
    engine::Field(v, "m_defaultAdditionalKeys", m_defaultAdditionalKeys);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_substitutions", m_substitutions);
    engine::Field(v, "m_defaultFlipSlot", m_defaultFlipSlot);
}

std::string ShipUpgradeLayout::ShipSlotLayout::GetDefaultItemName() const {
    // Random names win over the fixed one whenever there are some. The emptiness test also keeps a
    // count of 0 away from DrawIndex.
    if (!m_randomItemNames.empty()) return m_randomItemNames[DrawIndex(m_randomItemNames.size())];
    return m_defaultItemName;
}

ShipUpgradeItemBase* ShipUpgradeLayout::ShipSlotLayout::GetDefaultItem() const {
    // This makes its own draw, so with random names a separate GetDefaultItemName call may name a
    // different item. Code that needs both should draw the name once and resolve that.
    return ShipUpgradeDataCatalogue::Upgrade(GetDefaultItemName());
}

std::string ShipUpgradeLayout::ShipSlotLayout::GetFullString() const {
    std::vector<std::string> substitutions;
    for (const std::string& key : m_substitutions) substitutions.push_back(NamedTextSource::Text(key));
    return NamedTextSource::Text(m_namedText, substitutions);
}

void ShipUpgradeLayout::RandomLiverySetGroup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slotReferences", m_slotReferences);
    engine::IdentifierField<ShipUpgradeItemBase>(v, "m_randomItemsMustMatchNames", m_randomItemsMustMatchNames,
                                                 "ship upgrade");
    engine::IdentifierField<ShipUpgradeItemBase>(v, "m_randomItemsNonMatchingNames", m_randomItemsNonMatchingNames,
                                                 "ship upgrade");
}

std::vector<ShipUpgradeItemBase*> ShipUpgradeLayout::RandomLiverySetGroup::GetItems() const {
    std::vector<ShipUpgradeItemBase*> items;
    // GetItemNames runs once, for the whole group. Empty names become nullptr without a lookup, so
    // each item keeps the index of its slot reference.
    for (const std::string& name : GetItemNames())
        items.push_back(name.empty() ? nullptr : ShipUpgradeDataCatalogue::Upgrade(name));
    return items;
}

std::vector<std::string> ShipUpgradeLayout::RandomLiverySetGroup::GetItemNames() const {
    std::vector<std::string> items(m_slotReferences.size());
    const size_t matching = m_randomItemsMustMatchNames.size();
    const size_t all = matching + m_randomItemsNonMatchingNames.size();
    // Leaves before any draw, so the shared generator does not advance. A group with slots but no
    // names gives one empty string per slot.
    if (items.empty() || all == 0) return items;
    // One draw over both lists picks the branch. With 2 matching and 3 non-matching names, 0 or 1
    // puts that one name on every slot, while 2 to 4 lead to the mixed branch.
    const size_t k = DrawIndex(all);
    if (k < matching) {
        std::fill(items.begin(), items.end(), m_randomItemsMustMatchNames[k]);
        return items;
    }
    const auto& others = m_randomItemsNonMatchingNames;
    // `k` only selected this branch; the first slot's name is a fresh draw.
    items[0] = others[DrawIndex(others.size())];
    // Each later slot has an even chance of a new draw or of repeating the first slot's name, and
    // a new draw may hit that name too. With two different names, a later slot differs from the
    // first in about 1/2 * 1/2 = 1/4 of cases.
    for (size_t i = 1; i < items.size(); ++i)
        items[i] = engine::SharedRandom::Range(0.0f, 1.0f) < 0.5f ? others[DrawIndex(others.size())] : items[0];
    return items;
}

void ShipUpgradeLayout::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipUpgradeSlots", m_shipUpgradeSlots);
    engine::Field(v, "m_playerShipNameFormat", m_playerShipNameFormat);
    engine::Field(v, "m_maxShipNames", m_maxShipNames);
    engine::Field(v, "m_liverySetGroups", m_liverySetGroups);
    engine::Field(v, "m_liverySetGroupsText", m_liverySetGroupsText);
}

bool ShipUpgradeLayout::IsFlipSlot(const std::string& slotReference) const {
    // The first slot with this name decides; an unknown name is not a flip slot.
    for (const ShipSlotLayout& slot : m_shipUpgradeSlots)
        if (slot.m_slotReferenceName == slotReference) return slot.m_defaultFlipSlot;
    return false;
}

std::string ShipUpgradeLayout::GetRandomShipName() const {
    // A count of 0 or less makes no draw and uses index 0.
    const int32_t index = m_maxShipNames > 0 ? engine::SharedRandom::Range(0, m_maxShipNames) : 0;
    return ReplaceFirstPlaceholder(m_playerShipNameFormat, std::to_string(index));
}

// The returned pointers refer to elements of this layout's own group lists, so they hold only
// while the layout lives and those lists are not changed.
std::vector<const ShipUpgradeLayout::RandomLiverySetGroup*> ShipUpgradeLayout::GetLiverySetGroups(int32_t min,
                                                                                                  int32_t max,
                                                                                                  int32_t maxSubItems,
                                                                                                  bool text) const {
    std::vector<const RandomLiverySetGroup*> result;
    // Adding 1 makes `max` inclusive: 1 and 2 give a count of 1 or 2. The count is a target, and
    // fewer groups come back when the pool runs dry or the slots are used up first.
    const int32_t count = engine::SharedRandom::Range(min, max + 1);
    if (count <= 0) return result;
    std::vector<const RandomLiverySetGroup*> pool;
    for (const RandomLiverySetGroup& group : text ? m_liverySetGroupsText : m_liverySetGroups) pool.push_back(&group);
    std::vector<std::string> used;
    while (!pool.empty()) {
        const size_t at = DrawIndex(pool.size());
        const RandomLiverySetGroup* drawn = pool[at];
        result.push_back(drawn);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        used.insert(used.end(), drawn->m_slotReferences.begin(), drawn->m_slotReferences.end());
        if (static_cast<int32_t>(result.size()) >= count || static_cast<int32_t>(used.size()) >= maxSubItems) break;
        // Pruning after each pick means whatever remains can be drawn without a retry. With a
        // limit of 3 and A and B used, {C} stays (2 + 1 = 3), {C, D} goes (2 + 2 = 4) and {A} goes
        // because its slot is taken.
        std::erase_if(pool, [&](const RandomLiverySetGroup* group) {
            if (static_cast<int32_t>(used.size() + group->m_slotReferences.size()) > maxSubItems) return true;
            for (const std::string& slot : group->m_slotReferences)
                if (std::find(used.begin(), used.end(), slot) != used.end()) return true;
            return false;
        });
    }
    return result;
}
