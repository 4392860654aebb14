/*
 * Shows the campaign save's ship on the upgrade screen's model and keeps an index from slot name
 * to the references that display it. SetUpInitial dresses the model and builds the index, HideShip
 * and ResetShip then switch the model off and on, and GetReferences reads the index. The ship
 * record is looked up afresh for each dressing and belongs to the save.
 */
#include "game/campaign/ship/ShipUpgradeScreenShip.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(ShipUpgradeScreenShip);

void ShipUpgradeScreenShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipRoot", m_shipRoot);
    engine::Field(v, "m_shipGraphics", m_shipGraphics);
}

// Follows access, container and save in turn and gives null as soon as one is absent, so callers
// must check the result.
ShipUpgradeData* ShipUpgradeScreenShip::CampaignShip() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? &save->GetShipUpgradeData() : nullptr;
}

void ShipUpgradeScreenShip::SetUpInitial() {
    ShipUpgradeData* ship = CampaignShip();
    ShipGraphics* graphics = m_shipGraphics.Get();
    if (!ship || !graphics) {
        engine::Log::Warning("The upgrade screen's ship has no campaign ship or no model to show it on");
        return;
    }
    graphics->OverrideWith(*ship, false, 0);
    // Set-up can run more than once; without clearing, a slot would list its references again each
    // time.
    m_allUpgradeReferences.clear();
    if (engine::GameObject* root = m_shipRoot.Get()) {
        std::vector<ShipUpgradeSystemReference*> found;
        root->GetComponentsInChildren(found, false);
        for (ShipUpgradeSystemReference* reference : found) {
            reference->SetUpForShipUpgrade();
            m_allUpgradeReferences[reference->GetSlotReference()].emplace_back(reference);
        }
    }
    m_isSetUp = true;
}

// Shows the model even when there is no campaign ship to put on it. The slot index is left as
// SetUpInitial built it.
void ShipUpgradeScreenShip::ResetShip() {
    if (engine::GameObject* root = m_shipRoot.Get()) root->SetActive(true);
    ShipUpgradeData* ship = CampaignShip();
    if (ShipGraphics* graphics = m_shipGraphics.Get(); graphics && ship) graphics->OverrideWith(*ship, false, 0);
}

void ShipUpgradeScreenShip::HideShip() {
    if (engine::GameObject* root = m_shipRoot.Get()) root->SetActive(false);
}

std::vector<ShipUpgradeSystemReference*> ShipUpgradeScreenShip::GetReferences(const std::string& slot) const {
    std::vector<ShipUpgradeSystemReference*> found;
    auto it = m_allUpgradeReferences.find(slot);
    if (it == m_allUpgradeReferences.end()) return found;
    // Handles whose reference has since gone are dropped, so the list can be shorter than the one
    // collected, or empty.
    for (const auto& handle : it->second)
        if (handle) found.push_back(handle.Get());
    return found;
}
