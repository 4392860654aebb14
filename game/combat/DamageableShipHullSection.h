// One section of the player ship's hull: it takes the hits on its part of the hull, loses health
// by the record's hull multiplier, shows its damage mesh once below the damage-mesh share of its
// health, and tells its armour plates how much health is left above that share. Its health comes
// from the hull upgrade fitted in its slot; until the upgrade catalogue fits one, the slot's
// authored health stands in.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"

namespace engine {
class GameObject;
}

class DamageableShipHullSection : public DamageReceiver, public IHullSectionDamageBuffer {
public:
    enum class HullPlatingPosition : int32_t { Forward = 0, Rear = 1, Upper = 2, Lower = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation& info, float amount) override;
    bool IsExternalCollider() const override { return true; }
    DamageEvent* GetDamageEvent() override { return &DoDamage; }

    int GetUIDisplayGroupIndex() const { return m_uiDisplayShieldIndex; }
    float GetHealthNormalised() const;
    float GetHealthNormalisedDamageBuffer() const override;
    float GetCurrentHealth() const { return m_currentHealth; }
    float GetStartingHealth() const { return m_startingHealth; }

    DamageEvent DoDamage;

    std::string m_hitAudioEvent;
    float m_healthShareMultiplier = 1.0f;
    float m_damageMeshHealthThreshold = 0.33f;
    engine::Handle<engine::GameObject> m_hullDamageMesh;
    int32_t m_uiDisplayShieldIndex = 0;
    bool m_noDamageMesh = false;
    // The fitted hull upgrade's health (the stand-in until the upgrade catalogue).
    float m_upgradeHealth = 100.0f;

private:
    float m_startingHealth = 0.0f;
    float m_currentHealth = 0.0f;
};
