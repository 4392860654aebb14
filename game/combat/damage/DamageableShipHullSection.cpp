/*
 * Turns a direct hit on a hull section into an event for listeners, then effects and sound, lost
 * health, splash passed onward and a mark on the shared damage mask, in that order. Awake sets
 * health from the authored value, and Start replaces it if the slot's fitted item supplies one.
 * While the section is enabled, Tick passes its health share to a balance influencer. Absorbance
 * and the normalised readings are worked out from current health on request, so they follow each
 * hit at once.
 */
#include "game/combat/damage/DamageableShipHullSection.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/combat/damage/DamageImpactEffects.h"
#include "game/combat/damage/DamageableMeshSharedMask.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/damage/MeshTextureCoordinate.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(DamageableShipHullSection);

namespace {
// Given to the mask as the hit radius, whatever the damage: at the mask's default scale of 0.01 a
// mark spans 0.04 of its side.
constexpr float c_splatSize = 4.0f;
}

void DamageableShipHullSection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageAbsorbFactorMinHealth", m_damageAbsorbFactorMinHealth);
    engine::Field(v, "m_damageAbsorbFactorMaxHealth", m_damageAbsorbFactorMaxHealth);
    engine::Field(v, "m_damageAbsorbLerpCeiling", m_damageAbsorbLerpCeiling);
    engine::Field(v, "m_damageableSharedMask", m_damageableSharedMask);
    engine::Field(v, "m_shipMotion", m_shipMotion);
    engine::Field(v, "m_balanceInfluencer", m_balanceInfluencer);
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_healthShareMultiplier", m_healthShareMultiplier);
    engine::Field(v, "m_damageMeshHealthThreshold", m_damageMeshHealthThreshold);
    engine::Field(v, "m_hullDamageMesh", m_hullDamageMesh);
    engine::Field(v, "m_uiDisplayShieldIndex", m_uiDisplayShieldIndex);
    engine::Field(v, "m_noDamageMesh", m_noDamageMesh);
    engine::Field(v, "m_upgradeHealth", m_upgradeHealth);
    engine::Field(v, "m_systemUpgrade", m_systemUpgrade);
    engine::Field(v, "m_textureCoordinateMesh", m_textureCoordinateMesh);
    engine::Field(v, "m_textureCoordinateSubMesh", m_textureCoordinateSubMesh);
}

// Without a fitted health value the figures from Awake stand. With one, current health is refilled
// as well: a share of 0.25 of 2000 gives 500 for both.
void DamageableShipHullSection::Start() {
    // The fitted hull's health, read once the mission's services are in place.
    if (const ShipUpgradeSystemReference* slot = m_systemUpgrade.Get())
        if (const auto fitted = ShipInteriorServices::Get().GetEquippedUpgrade(slot).m_health) {
            m_upgradeHealth = static_cast<float>(*fitted);
            m_startingHealth = m_currentHealth = m_healthShareMultiplier * m_upgradeHealth;
        }
}

void DamageableShipHullSection::Awake() {
    m_startingHealth = m_currentHealth = m_healthShareMultiplier * m_upgradeHealth;
    if (engine::GameObject* mesh = m_hullDamageMesh.Get()) mesh->SetActive(false);
    // Decided once: an influencer assigned after Awake is ignored. Tick still resolves the handle
    // each time, since its target may be gone by then.
    m_useBalanceInfluencer = static_cast<bool>(m_balanceInfluencer);
}

// Registration must stay paired with OnDisable, or the update list would keep a pointer to a
// section that is no longer active.
void DamageableShipHullSection::OnEnable() { UpdateList::RegisterUpdate(this); }

void DamageableShipHullSection::OnDisable() { UpdateList::DeregisterUpdate(this); }

void DamageableShipHullSection::Tick() {
    if (!m_useBalanceInfluencer) return;
    // Maps the 1..0 health share onto -1..1, so 0.75 gives -0.5. A section with no starting health
    // reads as share 0 and so sends 1.
    if (BalanceReactionInfluencer* influencer = m_balanceInfluencer.Get())
        influencer->SetDifficultyValue(1.0f - 2.0f * GetHealthNormalised());
}

float DamageableShipHullSection::GetDamageAbsorbance() const {
    // The ceiling is in health points, not a share of starting health: 250 left under a ceiling of
    // 1000 gives t = 0.25. A ceiling of zero or less would break the division, so it counts as
    // full health.
    const float t = m_damageAbsorbLerpCeiling > 0.0f ? m_currentHealth / m_damageAbsorbLerpCeiling : 1.0f;
    return engine::Mathf::Lerp(m_damageAbsorbFactorMinHealth, m_damageAbsorbFactorMaxHealth, t);
}

engine::Vector3 DamageableShipHullSection::GetVelocity() const {
    // With no motion controller the section counts as standing still, which also feeds the placing
    // of impact effects in DoDirectDamage.
    const GenericShipMotionController* motion = m_shipMotion.Get();
    return motion ? motion->GetVelocity() : engine::Vector3{};
}

float DamageableShipHullSection::GetHealthNormalised() const {
    return m_startingHealth > 0.0f ? m_currentHealth / m_startingHealth : 0.0f;
}

float DamageableShipHullSection::GetHealthNormalisedDamageBuffer() const {
    // With 100 starting health and a threshold of 0.33 the floor is 33 and the span 67, so 66.5
    // health reads 0.5 and anything at or below 33 reads 0.
    const float floor = m_damageMeshHealthThreshold * m_startingHealth;
    const float span = m_startingHealth - floor;
    // A section with no health above its threshold has no buffer to lose.
    if (span <= 0.0f) return 0.0f;
    return std::clamp((m_currentHealth - floor) / span, 0.0f, 1.0f);
}

void DamageableShipHullSection::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    // Listeners of the event, and later the splash, may destroy this section. The handle is tested
    // after both, before any member is touched again.
    const engine::Handle<DamageableShipHullSection> self(this);
    DoDamage.Invoke(info, info.m_maxDamage, hit.m_sourcePosition, hit.m_surfaceNormal, true);
    // A DirectOnly hit ends here: listeners have heard of it, but it costs no health and brings no
    // effects, splash or mark.
    if (!self || info.m_damageType == DamageType::DirectOnly) return;
    DamageImpactEffects::Show(DamageImpactEffects::Surface::HullSection, info.m_effectHintType, &GetTransform(),
                              DamageImpactEffects::Shifted(hit.m_sourcePosition, hit.m_surfaceNormal, GetVelocity(),
                                                           static_cast<float>(engine::Time::DeltaTime())),
                              hit.m_surfaceNormal);
    if (!info.m_suppressHitAudio && !m_hitAudioEvent.empty())
        engine::Audio::PostEvent(m_hitAudioEvent, &GetGameObject());
    // A section already at zero skips only this block; effects, sound, splash and mask marks carry
    // on.
    if (m_currentHealth > 0.0f) {
        const float threshold = m_damageMeshHealthThreshold * m_startingHealth;
        const float before = m_currentHealth;
        // Only the section's own loss is scaled by the multiplier; the event above carried the
        // plain damage. Damage 20 at multiplier 1.5 takes 100 to 70, and the loss stops at 0.
        m_currentHealth = std::max(0.0f, m_currentHealth - info.m_maxDamage * info.m_hullMultiplier);
        // Comparing both sides of the hit fires this on the crossing alone: with a threshold of
        // 33, 40 to 30 shows the mesh and plays the sound, 30 to 20 does not. m_noDamageMesh
        // silences the sound too.
        if (m_currentHealth < threshold && before >= threshold && !m_noDamageMesh) {
            if (engine::GameObject* mesh = m_hullDamageMesh.Get()) mesh->SetActive(true);
            engine::Audio::PostEvent("HULL_SECTION_DESTROY", &GetGameObject());
        }
    }
    // Also at no health left: a worn hull lets more through to the interior.
    DamageableStandard::SplashOnward(*this, hit.m_sourcePosition, info);
    if (!self) return;
    // A hit whose place on the texture cannot be told leaves no mark, though its damage has been
    // done.
    if (!m_noDamageMesh)
        if (DamageableMeshSharedMask* mask = m_damageableSharedMask.Get())
            if (const std::optional<engine::Vector2> uv = TextureCoordinateOf(hit))
                mask->DamageFromRaycastHit(*uv, c_splatSize);
}

std::optional<engine::Vector2> DamageableShipHullSection::TextureCoordinateOf(const DamageHitInfo& hit) const {
    // A stand-in collider's own coordinates say nothing of the plating: the plating's mesh does.
    if (const engine::GameObject* hull = m_textureCoordinateMesh.Get()) {
        const engine::MeshFilter* plating = hull->GetComponentInChildren<engine::MeshFilter>(true);
        const engine::Mesh* mesh = plating ? plating->GetSharedMesh() : nullptr;
        // Gives up rather than falling back on the hit's own coordinates, which belong to another
        // surface and would mark the wrong place.
        if (!mesh) return std::nullopt;
        // The hit is in world space and the mesh in its own: with the plating at (100, 0, 0), a
        // hit at (105, 1, 5) becomes (5, 1, 5) if it is neither turned nor scaled.
        const engine::Vector3 local = plating->GetTransform().InverseTransformPoint(hit.m_sourcePosition);
        return MeshTextureCoordinate::Nearest(*mesh, local, m_textureCoordinateSubMesh);
    }
    // Reached only when no plating object is set or it no longer exists.
    if (hit.m_hasUVs) return hit.m_uv;
    return std::nullopt;
}

// Damage arriving this way has no place or surface, so zero vectors stand in, and the false sets
// it apart from a direct hit. The section's own health stays as it is.
void DamageableShipHullSection::DoPassThroughDamage(const DamageInformation& info, float amount) {
    DoDamage.Invoke(info, amount, engine::Vector3{}, engine::Vector3{}, false);
}
