/*
 * Finds the upgrade fitted in a ship slot and reduces it to the stats the ship's systems read. A
 * slot component leads to a slot name, the name to the item recorded in the campaign save, and
 * that to the catalogue; the current game mode's layout supplies a default item when the record
 * gives none. Nothing is cached, so each call sees the save as it stands.
 */
#include "game/campaign/MissionCampaignShipInteriorServices.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(MissionCampaignShipInteriorServices);

namespace {

// Null when there is no save access; callers must also expect a container without data.
SaveDataContainer* CampaignSave() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access ? access->GetCampaignData() : nullptr;
}

// The item name the campaign record holds for the slot, or none. Read in place, as the shields ask
// every frame.
const std::string* RecordedName(const std::string& slot) {
    // The result points into the save's own slot map, so use it at once and do not keep it across
    // changes to the slots. A missing save, a missing slot and an empty name all give null.
    SaveDataContainer* campaign = CampaignSave();
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    if (!save) return nullptr;
    const ShipUpgradeData::SlotMap& slots = save->GetShipUpgradeData().GetSlots();
    const auto it = slots.find(slot);
    return it == slots.end() || it->second.empty() ? nullptr : &it->second;
}

// Asked only for a name the record holds: an empty slot is not an error here.
ShipUpgradeItemBase* CampaignItem(const std::string& slot) {
    const std::string* name = RecordedName(slot);
    return name ? ShipUpgradeDataCatalogue::Upgrade(*name) : nullptr;
}

// The first layout entry with this name wins. Null when there is no current mode, its layout is of
// another type or no entry matches.
ShipUpgradeItemBase* DefaultItem(const std::string& slot) {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    const auto* layout = mode ? dynamic_cast<const ShipUpgradeLayout*>(mode->GetUpgradeLayout()) : nullptr;
    if (!layout) return nullptr;
    for (const ShipUpgradeLayout::ShipSlotLayout& entry : layout->GetSlots())
        if (entry.m_slotReferenceName == slot) return entry.GetDefaultItem();
    return nullptr;
}

}  // namespace

ShipUpgradeStats MissionCampaignShipInteriorServices::GetEquippedUpgrade(const engine::Component* slot) const {
    const auto* reference = dynamic_cast<const ShipUpgradeSystemReference*>(slot);
    if (!reference || reference->GetSlotReference().empty()) return {};
    const std::string& name = reference->GetSlotReference();
    const ShipUpgradeItemBase* item = CampaignItem(name);
    // Null covers an empty slot as well as a name the catalogue does not know; both take the
    // default's stats here.
    if (!item) item = DefaultItem(name);
    const auto* catalogued = dynamic_cast<const ShipUpgradeEquippableCatalogueItem*>(item);
    return catalogued ? StatsOf(*catalogued) : ShipUpgradeStats{};
}

ShipUpgradeItemBase* MissionCampaignShipInteriorServices::GetEquippedItem(const engine::Component* slot) const {
    const auto* reference = dynamic_cast<const ShipUpgradeSystemReference*>(slot);
    if (!reference || reference->GetSlotReference().empty()) return nullptr;
    const std::string& name = reference->GetSlotReference();
    if (ShipUpgradeItemBase* item = CampaignItem(name)) return item;
    // Separates a recorded but unknown name from an empty slot; only the empty slot goes on to the
    // default. A true answer also proves that the campaign save and the recorded name exist, which
    // is why both are dereferenced below without a check.
    if (NamesUnknownItem(slot)) {
        const SaveDataContainer* campaign = CampaignSave();
        engine::Log::Error("Campaign save " + SaveDataContainer::GetSlotFilename(campaign->GetCurrentSlot()) +
                           ": m_shipUpgradeSlots[\"" + name + "\"] names the unknown upgrade item \"" +
                           *RecordedName(name) + "\"; the slot stays empty");
        return nullptr;
    }
    return DefaultItem(name);
}

// False for a null component, one that is no slot reference and a slot with nothing recorded.
bool MissionCampaignShipInteriorServices::NamesUnknownItem(const engine::Component* slot) const {
    const auto* reference = dynamic_cast<const ShipUpgradeSystemReference*>(slot);
    if (!reference || reference->GetSlotReference().empty()) return false;
    const std::string* name = RecordedName(reference->GetSlotReference());
    return name && !ShipUpgradeDataCatalogue::Upgrade(*name);
}

// Fills only the fields that belong to the item's category; the others keep the defaults of
// ShipUpgradeStats.
ShipUpgradeStats MissionCampaignShipInteriorServices::StatsOf(const ShipUpgradeEquippableCatalogueItem& item) {
    using Category = ShipUpgradeItemBase::ShipUpgradeCategoryType;
    ShipUpgradeStats stats;
    switch (item.GetCategoryType()) {
        case Category::ShieldGenerator:
            stats.m_shieldHealth = item.GetShieldHealth();
            stats.m_shieldRechargeEfficiency = item.GetShieldRechargeEfficiency();
            stats.m_shieldRechargeDelayModifier = item.GetShieldRechargeDelayModifier();
            break;
        case Category::Reactor:
            stats.m_reactorPowerUnits = item.GetReactorPowerUnits();
            break;
        case Category::MedicalBay:
            stats.m_medBayCapacity = item.GetMedBayCapacity();
            stats.m_medBaySpeed = item.GetMedBaySpeed();
            break;
        case Category::Engine:
            stats.m_engineMaxSpeed = item.GetMaxSpeed();
            stats.m_rotateAcceleration = item.GetRotateAcceleration();
            stats.m_evasionRateMax = item.GetEvasivenessMax();
            stats.m_effectivenessWhenDamagedMultiplier = item.GetDamagedEffectiveness();
            break;
        // These have no fields of their own but must break, not return, to pick up health and
        // reliability below.
        case Category::OxygenGenerator:
        case Category::GravityGenerator:
        case Category::HullPlating:
            break;
        default:
            // Leaves before health and reliability are set. A new category with system stats needs
            // its own case, or it ends up here with defaults only.
            return stats;  // livery, racks, pods and pods of gear carry no system stats
    }
    // Shared by every category named in the switch.
    stats.m_health = item.GetHealth();
    stats.m_reliability = item.GetReliability();
    return stats;
}
