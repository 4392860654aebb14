// One section of the player ship's hull: it takes the hits on its part of the hull, loses health
// by the record's hull multiplier, shows its damage mesh once below the damage-mesh share of its
// health, and tells its armour plates how much health is left above that share. Its health comes
// from the hull upgrade fitted in its slot; until the upgrade catalogue fits one, the slot's
// authored health stands in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"
#include "game/ship/hull/IShieldDisplayHullSection.h"

namespace engine {
class GameObject;
}
class BalanceReactionInfluencer;
class DamageableMeshSharedMask;
class ShipUpgradeSystemReference;
class GenericShipMotionController;

// A worn section absorbs less: its absorbance runs from the min-health factor to the max-health
// factor as its health rises to the lerp ceiling, and what it does not absorb of a splash hit
// passes on to the systems and crew behind it, even once its own health is gone.
class DamageableShipHullSection : public DamageReceiver,
                                  public IHullSectionDamageBuffer,
                                  public IShieldDisplayHullSection,
                                  public UpdateList::ManualUpdateable {
public:
    enum class HullPlatingPosition : int32_t { Forward = 0, Rear = 1, Upper = 2, Lower = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // With a balance influencer: -1 at full health, 0 at half, 1 at none.
    void Tick() override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool IsExternalCollider() const override { return true; }
    float GetDamageAbsorbance() const override;
    engine::Vector3 GetVelocity() const override;
    DamageEvent* GetDamageEvent() override { return &DoDamage; }

    int GetUIDisplayGroupIndex() const override { return m_uiDisplayShieldIndex; }
    float GetHealthNormalised() const override;
    float GetHealthNormalisedDamageBuffer() const override;
    float GetCurrentHealth() const { return m_currentHealth; }
    float GetStartingHealth() const { return m_startingHealth; }

    DamageEvent DoDamage;

    float m_damageAbsorbFactorMinHealth = 0.0f;
    float m_damageAbsorbFactorMaxHealth = 1.0f;
    float m_damageAbsorbLerpCeiling = 1000.0f;
    std::string m_hitAudioEvent;
    engine::Handle<DamageableMeshSharedMask> m_damageableSharedMask;
    engine::Handle<GenericShipMotionController> m_shipMotion;
    float m_healthShareMultiplier = 1.0f;
    float m_damageMeshHealthThreshold = 0.33f;
    engine::Handle<engine::GameObject> m_hullDamageMesh;
    int32_t m_uiDisplayShieldIndex = 0;
    engine::Handle<BalanceReactionInfluencer> m_balanceInfluencer;
    bool m_noDamageMesh = false;
    // The hull's health without a fitted item; the hull slot's item replaces it.
    float m_upgradeHealth = 100.0f;
    engine::Handle<ShipUpgradeSystemReference> m_systemUpgrade;
    // The hull's plating, when the section takes hits on a stand-in collider: a hit's place on the
    // plating's texture is found on the first mesh at or below this object (in the given sub-mesh,
    // every one when negative).
    engine::Handle<engine::GameObject> m_textureCoordinateMesh;
    int32_t m_textureCoordinateSubMesh = -1;

private:
    // Where the hit lies on the hull's texture; none when it cannot be told.
    std::optional<engine::Vector2> TextureCoordinateOf(const DamageHitInfo& hit) const;

    float m_startingHealth = 0.0f;
    float m_currentHealth = 0.0f;
    bool m_useBalanceInfluencer = false;
};
