#include "game/campaign/MissionCampaignShipInteriorServices.h"

#include <string>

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

const ShipUpgradeItemBase* CampaignItem(const std::string& slot) {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    if (!save) return nullptr;
    // Asked only for a name the record holds: an empty slot is not an error here. Read in place,
    // as the shields ask every frame.
    const ShipUpgradeData::SlotMap& slots = save->GetShipUpgradeData().GetSlots();
    const auto it = slots.find(slot);
    if (it == slots.end() || it->second.empty()) return nullptr;
    return ShipUpgradeDataCatalogue::Upgrade(it->second);
}

const ShipUpgradeItemBase* DefaultItem(const std::string& slot) {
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
    if (!item) item = DefaultItem(name);
    const auto* catalogued = dynamic_cast<const ShipUpgradeEquippableCatalogueItem*>(item);
    return catalogued ? StatsOf(*catalogued) : ShipUpgradeStats{};
}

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
        case Category::OxygenGenerator:
        case Category::GravityGenerator:
        case Category::HullPlating:
        case Category::Engine:
            break;
        default:
            return stats;  // livery, racks, pods and pods of gear carry no system stats
    }
    stats.m_health = item.GetHealth();
    return stats;
}
