/*
 * Covers the loading, checking and display side of a weapon's design data. VisitFields hands the
 * fields to the visitor, OnLoaded logs the first fault, and CanFire asks the same
 * FindContentFault, so a faulty weapon is reported on load and refused again when it is about to
 * fire. Checking the template is the costly part, since it may build components to test their
 * type; the answer is therefore kept until the template's id changes. GetDPS and
 * GetName(markIndex) work out what is shown for the weapon.
 */
#include "game/combat/weapons/WeaponDefinition.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateData.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_ASSET(WeaponDefinition);

namespace {

// The cast asks what the class implements, not what it is called, so a new shot type counts as
// soon as it implements IProjectile. A null component gives false.
bool IsShotComponent(const engine::Component* c) {
    return dynamic_cast<const ShipProjectileBatch::IProjectile*>(c) != nullptr;
}

// Whether the template's root carries a component the batch can drive (a projectile or a beam).
bool TemplateHasShot(const PoolTemplate& prefab) {
    if (const engine::GameObject* object = prefab.GetSceneObject()) {
        std::vector<engine::Component*> components;
        object->GetComponents(components);
        for (const engine::Component* c : components)
            if (IsShotComponent(c)) return true;
        return false;
    }
    const engine::Template* asset = prefab.GetTemplateAsset();
    if (!asset || !asset->GetData().root) return false;
    const nlohmann::json& root = *asset->GetData().root;
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) return false;
    for (const nlohmann::json& c : *components) {
        // Entries without a string type are skipped, not treated as an error. The order matters:
        // reading a missing key from a const json object is undefined, so contains comes first.
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const engine::ComponentTypeInfo* info = engine::TypeRegistry::FindComponent(c["type"].get<std::string>());
        if (!info) continue;
        // The data holds just a type name, so a throwaway instance is made for the cast; it is
        // destroyed at the end of the pass and joins no game object.
        const std::unique_ptr<engine::Component> probe = info->create();
        if (IsShotComponent(probe.get())) return true;
    }
    return false;
}

}  // namespace

void WeaponDefinition::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_projectilePrefab", m_projectilePrefab);
    engine::Field(v, "m_projectileMovementSpeed", m_projectileMovementSpeed);
    engine::Field(v, "m_aimAheadFrame", m_aimAheadFrame);
    engine::Field(v, "m_weaponFireMethod", m_weaponFireMethod);
    engine::Field(v, "m_alternateTransforms", m_alternateTransforms);
    engine::Field(v, "m_numProjectilesToFire", m_numProjectilesToFire);
    engine::Field(v, "m_fireDelay", m_fireDelay);
    engine::Field(v, "m_burstCount", m_burstCount);
    engine::Field(v, "m_burstDelay", m_burstDelay);
    engine::Field(v, "m_damage", m_damage);
    engine::Field(v, "m_maxBeamDuration", m_maxBeamDuration);
    engine::Field(v, "m_fireAudioEvent", m_fireAudioEvent);
    engine::Field(v, "m_beamStopAudioEvent", m_beamStopAudioEvent);
    engine::Field(v, "m_effectHintType", m_effectHintType);
    engine::Field(v, "m_damageMultiplierShield", m_damageMultiplierShield);
    engine::Field(v, "m_damageMultiplierHull", m_damageMultiplierHull);
    engine::Field(v, "m_damageMultiplierArmour", m_damageMultiplierArmour);
    engine::Field(v, "m_weaponName", m_weaponName);
    engine::Field(v, "m_useSpinUpDownEvents", m_useSpinUpDownEvents);
    engine::Field(v, "m_spinUpEvent", m_spinUpEvent);
    engine::Field(v, "m_spinDownEvent", m_spinDownEvent);
    engine::Field(v, "m_minInitialDelay", m_minInitialDelay);
    engine::Field(v, "m_useChargeEvents", m_useChargeEvents);
    engine::Field(v, "m_chargeStartEvent", m_chargeStartEvent);
    engine::Field(v, "m_chargeEndEvent", m_chargeEndEvent);
    engine::Field(v, "m_requiresPower", m_requiresPower);
    engine::Field(v, "m_aimSkillMultiplier", m_aimSkillMultiplier);
    engine::Field(v, "m_dpsDisplayAdjust", m_dpsDisplayAdjust);
    engine::Field(v, "m_doesSingleHitDamage", m_doesSingleHitDamage);
    engine::Field(v, "m_autoSwitchRangeLimitation", m_autoSwitchRangeLimitation);
}

std::string WeaponDefinition::FindContentFault() const {
    if (m_numProjectilesToFire < 1) return "m_numProjectilesToFire: at least one projectile or beam per shot";
    // The enum rests on an int32_t, so it can hold a value other than the two named ones; such a
    // weapon is stopped here.
    if (m_weaponFireMethod != WeaponFireMethod::Projectile && m_weaponFireMethod != WeaponFireMethod::Beam)
        return "m_weaponFireMethod: neither Projectile nor Beam";
    // Written as !(speed > 0) so that NaN fails too. Beams are exempt because GetMovementSpeed
    // answers 0 for them whatever the field says.
    if (m_weaponFireMethod == WeaponFireMethod::Projectile && !(m_projectileMovementSpeed > 0.0f))
        return "m_projectileMovementSpeed: a projectile weapon needs a speed above 0";
    if (!m_projectilePrefab.IsSet()) return "m_projectilePrefab: no template to fire";
    const int32_t key = m_projectilePrefab.GetInstanceID();
    // When the id changes the template is probed again; otherwise the kept answer is used, which
    // matters because the firing code asks CanFire while a weapon runs.
    if (key != m_shotCheckedFor) {
        m_templateHasShot = TemplateHasShot(m_projectilePrefab);
        m_shotCheckedFor = key;
    }
    if (!m_templateHasShot)
        return "m_projectilePrefab: the template " + m_projectilePrefab.GetName() +
               " has neither a projectile nor a beam";
    return {};
}

void WeaponDefinition::OnLoaded() {
    const std::string fault = FindContentFault();
    if (!fault.empty()) DebugLogWrapper::LogError("Weapon " + GetName() + ": " + fault + "; it fires nothing", this);
}

int32_t WeaponDefinition::GetProjectileObjectId() const {
    if (m_projectileObjectId == 0) m_projectileObjectId = m_projectilePrefab.GetInstanceID();
    return m_projectileObjectId;
}

// For projectiles, damage 10, 2 projectiles, a burst of 3, fire delay 0.2 and burst delay 1.4 give
// 60 damage over 0.2 * 3 + 1.4 = 2 seconds, so 30. A burst count of 0 makes the damage, and so the
// result, 0.
float WeaponDefinition::GetDPS(bool adjust) const {
    const float shots = static_cast<float>(m_burstCount) * static_cast<float>(m_numProjectilesToFire);
    float numerator = 0.0f;
    float denominator = 0.0f;
    switch (m_weaponFireMethod) {
        case WeaponFireMethod::Projectile:
            numerator = m_damage * shots;
            denominator = m_fireDelay * static_cast<float>(m_burstCount) + m_burstDelay;
            break;
        case WeaponFireMethod::Beam:
            // Beam damage is per second of beam unless it is a single hit. With damage 10, a burst
            // of one 2-second beam, fire delay 0.5 and burst delay 1.5, that is 20 over 4 seconds,
            // so 5; a single hit gives 10 over 4, so 2.5.
            numerator = m_damage * shots * (m_doesSingleHitDamage ? 1.0f : m_maxBeamDuration);
            denominator = m_burstDelay + (m_fireDelay + m_maxBeamDuration) * static_cast<float>(m_burstCount);
            break;
        default:
            return 0.0f;
    }
    // No burst and no gap: nothing to show rather than 0 / 0.
    if (denominator == 0.0f) return 0.0f;
    const float dps = numerator / denominator;
    return adjust ? dps * m_dpsDisplayAdjust : dps;
}

std::u16string WeaponDefinition::GetName(int32_t markIndex) const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    const PreProcessedStringPtr text =
        catalogue ? catalogue->GetNamedText(m_weaponName) : PreProcessedString::Missing();
    // A name without a placeholder is shown as it is.
    if (text->GetMaxSubstitutionIndex() < 0) return text->GetProcessed()->GetString();
    // to_string yields plain ASCII, so widening it character by character gives valid UTF-16. Mark
    // 3 fills the placeholder with "3".
    const std::string digits = std::to_string(markIndex);
    return text->GetProcessed({ProcessedString::Make(std::u16string(digits.begin(), digits.end()), 0)})->GetString();
}
