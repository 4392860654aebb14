/*
 * Maps one upgrade's authored values to their content keys and turns them into display data: a
 * title with its mark, a recovery chance by distance, and stat icons paired with whole numbers.
 * VisitFields binds the members by name; the title, recovery and stat methods only read them, so
 * they may be called in whatever order once the item is loaded. GetStatSprites and GetStatValues
 * switch on the same category, and entry i of one labels entry i of the other, so a change to one
 * needs the matching change in the other.
 */
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/util/Roman.h"

VX_REGISTER_ASSET(ShipUpgradeEquippableCatalogueItem);

namespace {
using Category = ShipUpgradeItemBase::ShipUpgradeCategoryType;

// To the nearest integer, ties to even, from a single-precision product.
int32_t Round(float value) { return static_cast<int32_t>(std::nearbyint(value)); }
}  // namespace

// The quoted names are the keys under which the values are stored, so a member may be renamed
// freely but its string has to stay as the content has it.
void ShipUpgradeEquippableCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_category", m_category);
    engine::Field(v, "m_namedTextTitle", m_namedTextTitle);
    engine::Field(v, "m_namedTextDescription", m_namedTextDescription);
    engine::Field(v, "m_markNumber", m_markNumber);
    engine::Field(v, "m_health", m_health);
    engine::Field(v, "m_reactorPowerUnits", m_reactorPowerUnits);
    engine::Field(v, "m_recoveryStartChance", m_recoveryStartChance);
    engine::Field(v, "m_recoveryMultiplierPerHop", m_recoveryMultiplierPerHop);
    engine::Field(v, "m_templatesToCreateSoftReference", m_templatesToCreateSoftReference);
    engine::Field(v, "m_meshesToUse", m_meshesToUse);
    engine::Field(v, "m_shieldHealth", m_shieldHealth);
    engine::Field(v, "m_shieldRechargeEfficiency", m_shieldRechargeEfficiency);
    engine::Field(v, "m_shieldRechargeDelayModifier", m_shieldRechargeDelayModifier);
    engine::Field(v, "m_reliability", m_reliability);
    engine::Field(v, "m_icon", m_icon);
    engine::Field(v, "m_price", m_price);
    engine::Field(v, "m_researchUnlockThreshold", m_researchUnlockThreshold);
    engine::Field(v, "m_weaponDefinitions", m_weaponDefinitions);
    engine::Field(v, "m_weaponDefinitionsCharged", m_weaponDefinitionsCharged);
    engine::Field(v, "m_engineMaxSpeed", m_engineMaxSpeed);
    engine::Field(v, "m_rotateAcceleration", m_rotateAcceleration);
    engine::Field(v, "m_evasionRateMax", m_evasionRateMax);
    engine::Field(v, "m_effectivenessWhenDamagedMultiplier", m_effectivenessWhenDamagedMultiplier);
    engine::Field(v, "m_radiationEmissionAmount", m_radiationEmissionAmount);
    engine::Field(v, "m_medBayCapacity", m_medBayCapacity);
    engine::Field(v, "m_medBaySpeed", m_medBaySpeed);
    engine::Field(v, "m_forceSortIndex", m_forceSortIndex);
    engine::Field(v, "m_propertySpriteNames", m_propertySpriteNames);
    engine::Field(v, "m_markIsIndex", m_markIsIndex);
}

// Repeated calls change nothing while an instance exists; without one, each call logs an error
// that names the item.
void ShipUpgradeEquippableCatalogueItem::AddToCatalogue() {
    if (!ShipUpgradeEquippableCatalogue::Instance())
        DebugLogWrapper::LogError("No ship upgrade catalogue for " + GetIdentifierName());
}

std::string ShipUpgradeEquippableCatalogueItem::GetFullTextTitle() const {
    // Mark 3 becomes "3" when the mark is an index and "III" otherwise.
    const std::string mark = m_markIsIndex ? std::to_string(m_markNumber) : Roman::To(m_markNumber);
    return NamedTextSource::Text(m_namedTextTitle, {mark});
}

// With the default 0.8 and 0.75, two hops give 0.8 * 0.75 = 0.6 and three give 0.8 * 0.75 * 0.75 =
// 0.45. The result is not clamped, so a factor above 1 would make the chance grow with distance.
float ShipUpgradeEquippableCatalogueItem::GetRecoveryChanceAtHops(int32_t hops) const {
    // A negative count is treated as no distance at all.
    if (hops <= 0) return 1.0f;
    if (hops == 1) return m_recoveryStartChance;
    return m_recoveryStartChance * std::pow(m_recoveryMultiplierPerHop, static_cast<float>(hops - 1));
}

std::vector<std::string> ShipUpgradeEquippableCatalogueItem::GetStatSprites() const {
    switch (m_category) {
        case Category::HullPlating:
            return {"Icon_ArmourHull_Med"};
        case Category::ShieldGenerator:
            return {"Icon_ArmourHull_Med", "Icon_Shields_Med", "Icon_Replay_Med"};
        case Category::GravityGenerator:
        case Category::OxygenGenerator:
            return {"Icon_ArmourHull_Med", "UI_StatusOverlay_InProgress_IconRepair"};
        case Category::Reactor:
            return {"Icon_ArmourHull_Med", "Icon_Reactor_Med"};
        case Category::WeaponStationPod:
            // A pod's icon count follows its weapon count up to two; a third weapon would add
            // neither an icon nor a value.
            if (m_weaponDefinitions.empty()) return {};
            if (m_weaponDefinitions.size() == 1) return {"Icon_Turrets_Med"};
            return {"Icon_Turrets_Med", "Icon_Turrets_Med"};
        case Category::Engine:
            return {"Icon_ArmourHull_Med", "Icon_MovementSpeed_Med", "Icon_RadiationResist_Med"};
        case Category::EscapePods:
            return {"Icon_EscapePod_Med"};
        case Category::MedicalBay:
            return {"Icon_ArmourHull_Med", "Icon_Medbay_Med", "Icon_MedbayRestoreRate_Med"};
        default:
            return {};
    }
}

std::vector<int32_t> ShipUpgradeEquippableCatalogueItem::GetStatValues() const {
    // A null weapon entry counts as 0 instead of being dropped, so the values stay as long as the
    // sprite list. The index is not checked here; the size tests in the pod case guard it.
    auto weapon = [&](size_t i) { return m_weaponDefinitions[i] ? Round(m_weaponDefinitions[i]->GetDPS(true)) : 0; };
    switch (m_category) {
        case Category::HullPlating:
            return {m_health};
        case Category::ShieldGenerator:
            // Fractions are shown as percentages: an efficiency of 0.25 reads 25.
            return {m_health, m_shieldHealth, Round(m_shieldRechargeEfficiency * 100.0f)};
        case Category::GravityGenerator:
        case Category::OxygenGenerator:
            return {m_health, Round(m_reliability * 100.0f)};
        case Category::Reactor:
            return {m_health, m_reactorPowerUnits};
        case Category::WeaponStationPod:
            if (m_weaponDefinitions.empty()) return {};
            if (m_weaponDefinitions.size() == 1) return {weapon(0)};
            return {weapon(0), weapon(1)};
        case Category::Engine:
            // The number beside the movement-speed icon is the peak evasion, not m_engineMaxSpeed.
            // Both percentages are rounded down: an evasion of 0.128 shows 12, where Round would
            // give 13. Radiation is shown as resistance, so an emission of 0.25 reads 75, the
            // default 1.0 reads 0, and more than 1 goes negative.
            return {m_health, static_cast<int32_t>(std::floor(m_evasionRateMax * 100.0f)),
                    static_cast<int32_t>(std::floor(100.0f - m_radiationEmissionAmount * 100.0f))};
        case Category::EscapePods:
            // This is the chance at two hops as a percentage, equal to GetRecoveryChanceAtHops(2):
            // the defaults give 0.8 * 0.75 * 100 = 60.
            return {Round(m_recoveryStartChance * m_recoveryMultiplierPerHop * 100.0f)};
        case Category::MedicalBay:
            // Capacity and speed are authored in display units, so they are rounded without the
            // factor of 100.
            return {m_health, Round(m_medBayCapacity), Round(m_medBaySpeed)};
        default:
            return {};
    }
}
