/*
 * Serves upgrade items and colour groups out of one master list, which may be absent. Name lookups
 * go through a map that is filled on first use and emptied when another list is set; the list
 * getters hand out the master list's own vectors. The methods that answer the ship record are
 * built on these same lookups, so both kinds of caller see the same content.
 */
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(ShipUpgradeEquippableCatalogue);

namespace {
// Returned by reference when there is no master list. The item vector can be modified by callers
// and is shared, so they may sort it but must not add to it.
std::vector<ShipUpgradeEquippableCatalogueItem*> s_noItems;
const std::vector<ShipUpgradeLiveryBaseTextureColourGroup*> c_noColours;
}  // namespace

void ShipUpgradeEquippableCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void ShipUpgradeEquippableCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_masterList", m_masterList);
}

void ShipUpgradeEquippableCatalogue::SetMasterList(ShipUpgradeEquippableMasterList* masterList) {
    m_masterList = masterList;
    // The map points at the old list's items; clearing it makes the next lookup build it from the
    // new list.
    m_lookupUpgradeItems.clear();
}

ShipUpgradeEquippableCatalogueItem* ShipUpgradeEquippableCatalogue::GetUpgradeByName(const std::string& referenceName) {
    // An empty map counts as not built yet, so the items are walked only until a first one has
    // been entered.
    if (m_lookupUpgradeItems.empty() && m_masterList)
        for (ShipUpgradeEquippableCatalogueItem* item : m_masterList->UpgradeItems()) {
            if (!item) continue;
            auto [it, added] = m_lookupUpgradeItems.try_emplace(item->GetIdentifierName(), item);
            // try_emplace keeps the first entry. If two different items share a name, the first
            // stays and the second is logged; the same item listed twice passes silently.
            if (!added && it->second != item)
                DebugLogWrapper::LogError("Ship upgrade " + item->GetIdentifierName() + " is in the catalogue twice",
                                          this);
        }
    auto it = m_lookupUpgradeItems.find(referenceName);
    return it == m_lookupUpgradeItems.end() ? nullptr : it->second;
}

std::vector<ShipUpgradeEquippableCatalogueItem*>& ShipUpgradeEquippableCatalogue::GetAllItems() {
    return m_masterList ? m_masterList->UpgradeItems() : s_noItems;
}

const std::vector<ShipUpgradeLiveryBaseTextureColourGroup*>& ShipUpgradeEquippableCatalogue::GetAllColours() const {
    return m_masterList ? m_masterList->ColourGroupItems() : c_noColours;
}

ShipUpgradeItemBase* ShipUpgradeEquippableCatalogue::FindUpgrade(const std::string& identifierName) {
    return GetUpgradeByName(identifierName);
}

int32_t ShipUpgradeEquippableCatalogue::GetColourGroupCount() { return static_cast<int32_t>(GetAllColours().size()); }

engine::Color ShipUpgradeEquippableCatalogue::GetColourGroupDefaultTextColor(int32_t index) {
    const auto& colours = GetAllColours();
    // The negative test comes before the cast, since -1 as size_t would be a huge number.
    // Out-of-range indices and empty entries give white.
    if (index < 0 || static_cast<size_t>(index) >= colours.size() || !colours[static_cast<size_t>(index)])
        return engine::Color::White;
    return colours[static_cast<size_t>(index)]->GetDefaultTextColor();
}
