#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(ShipUpgradeEquippableCatalogueItem);

void ShipUpgradeEquippableCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_weaponDefinitions", m_weaponDefinitions);
    engine::Field(v, "m_markNumber", m_markNumber);
    engine::Field(v, "m_namedTextTitle", m_namedTextTitle);
    engine::Field(v, "m_price", m_price);
    engine::Field(v, "m_researchUnlockThreshold", m_researchUnlockThreshold);
    engine::Field(v, "m_prefabs", m_prefabs);
    engine::Field(v, "m_health", m_health);
    engine::Field(v, "m_recoveryStartChance", m_recoveryStartChance);
    engine::Field(v, "m_recoveryMultiplierPerHop", m_recoveryMultiplierPerHop);
}

void ShipUpgradeEquippableCatalogueItem::AddToCatalogue() {
    if (ShipUpgradeEquippableCatalogue* catalogue = ShipUpgradeEquippableCatalogue::Instance())
        catalogue->Add(this);
    else
        DebugLogWrapper::LogError("No ship upgrade catalogue to add " + GetIdentifierName() + " to");
}

float ShipUpgradeEquippableCatalogueItem::GetRecoveryChanceAtHops(int32_t hops) const {
    if (hops <= 0) return 1.0f;
    if (hops == 1) return m_recoveryStartChance;
    return m_recoveryStartChance * std::pow(m_recoveryMultiplierPerHop, static_cast<float>(hops - 1));
}
