/*
 * Collects readable problem lines about the ship upgrade content and changes none of it. Check
 * first goes through the master lists, reporting their faults and gathering the identifier names
 * they hold. Only then does it go through the slot layouts, because a layout may name an item from
 * any of the lists. The two helpers append to one shared vector, so a single run reports faults
 * from every asset instead of stopping at the first.
 */
#include "game/campaign/upgrades/ShipUpgradeContentCheck.h"

#include <map>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/frame/startup/ShipUpgradeLayout.h"

namespace {
void CheckMasterList(const ShipUpgradeEquippableMasterList& list, std::vector<std::string>& problems) {
    const std::string file = list.GetContentPath();
    // Counted per list: the same name in two different master lists is not reported here.
    std::map<std::string, int> seen;
    for (const ShipUpgradeEquippableCatalogueItem* item : list.UpgradeItems()) {
        if (!item) {
            problems.push_back(file + ": m_allUpgradeItems holds an empty entry");
            continue;
        }
        const int times = ++seen[item->GetIdentifierName()];
        // Testing for exactly 2 gives one line per name however often it recurs: a name listed
        // three times counts 1, 2, 3 and is reported once.
        if (times == 2)
            problems.push_back(file + ": ship upgrade " + item->GetIdentifierName() + " is listed more than once");
    }
    if (list.ColourGroupItems().empty()) problems.push_back(file + ": m_colourGroupItems is empty");
}

void CheckLayout(const ShipUpgradeLayout& layout, const std::set<std::string>& listed,
                 std::vector<std::string>& problems) {
    const std::string file = layout.GetContentPath();
    // An empty name means that no item is named, so it passes.
    auto needListed = [&](const std::string& name, const std::string& where) {
        if (!name.empty() && !listed.count(name))
            problems.push_back(file + ": " + where + " names " + name + ", which no master list holds");
    };
    for (const ShipUpgradeLayout::ShipSlotLayout& slot : layout.GetSlots()) {
        const std::string where = "slot " + slot.m_slotReferenceName;
        needListed(slot.m_defaultItemName, where);
        for (const std::string& name : slot.m_randomItemNames) needListed(name, where);
        const std::vector<std::string>& keys = slot.m_defaultAdditionalKeys;
        if (keys.size() % 2 != 0)
            problems.push_back(file + ": " + where + " m_defaultAdditionalKeys holds an odd number of entries");
        // Headings sit at even positions and values at odd ones, so only k = 1, 3, 5... are
        // examined. A value "!a_b" passes, "!ab" is reported, and a last heading without a value
        // is not looked at.
        for (size_t k = 1; k < keys.size(); k += 2)
            if (!keys[k].empty() && keys[k][0] == '!' && keys[k].find('_') == std::string::npos)
                problems.push_back(file + ": " + where + " value " + keys[k] + " begins with \"!\" but has no \"_\"");
    }
    // Art and text groups get the same check, and the message says "livery group" for both.
    for (const auto* groups : {&layout.GetArtGroups(), &layout.GetTextGroups()})
        for (const ShipUpgradeLayout::RandomLiverySetGroup& group : *groups) {
            for (const std::string& name : group.m_randomItemsMustMatchNames) needListed(name, "livery group");
            for (const std::string& name : group.m_randomItemsNonMatchingNames) needListed(name, "livery group");
        }
}
}  // namespace

std::vector<std::string> ShipUpgradeContentCheck::Check(engine::ContentLibrary& content,
                                                        const std::string& shipFolder) {
    std::vector<std::string> problems;
    std::set<std::string> listed;
    // The casts here and below rely on LoadAllAssets returning only assets of the requested type.
    for (engine::Asset* asset : content.LoadAllAssets(shipFolder, typeid(ShipUpgradeEquippableMasterList))) {
        auto* list = static_cast<ShipUpgradeEquippableMasterList*>(asset);
        CheckMasterList(*list, problems);
        for (const ShipUpgradeEquippableCatalogueItem* item : list->UpgradeItems())
            if (item) listed.insert(item->GetIdentifierName());
    }
    for (engine::Asset* asset : content.LoadAllAssets(shipFolder, typeid(ShipUpgradeLayout)))
        CheckLayout(*static_cast<ShipUpgradeLayout*>(asset), listed, problems);
    return problems;
}
