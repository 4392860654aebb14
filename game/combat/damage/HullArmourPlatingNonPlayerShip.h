// Armour over a non-player hull: it takes the hits while it has health, shedding its parts as
// drifting debris as it wears (the share of parts lost follows its health, rounded half to even),
// and hands every hit on to the main hull once it is gone. It never splashes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/frame/core/DamageReceiver.h"

namespace engine {
class GameObject;
class Renderer;
class Template;
}  // namespace engine
class DamageFlash;
class DamageableFighterShipHull;
class FlashManager;

class HullArmourPlatingNonPlayerShip : public DamageReceiver {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation&, float) override {}
    // Hittable while the armour or the hull beneath it has health.
    bool AcceptsDamage() const override;

    // Reaches the main hull only once the armour is gone.
    void DoEmp(float duration);
    bool IsDestroyed() const { return m_currentHealth <= 0.0f; }
    float GetHealthNormalised() const { return m_startingHealth > 0.0f ? m_currentHealth / m_startingHealth : 0.0f; }
    float GetCurrentHealth() const { return m_currentHealth; }
    size_t GetRemainingPartCount() const { return m_remainingParts.size(); }
    // Parts lost between two health shares of an armour with `parts` parts.
    static int PartsLost(float fromHealth, float toHealth, int parts);

    std::vector<engine::Handle<engine::GameObject>> m_destroyableParts;
    engine::Handle<engine::GameObject> m_detachFromPoint;
    engine::Template* m_reparentDetachPrefab = nullptr;
    engine::Handle<FlashManager> m_flashManager;
    engine::Handle<DamageFlash> m_damageFlash;
    float m_startingHealth = 100.0f;
    std::string m_hitAudioEvent;
    std::vector<engine::Vector3> m_localReparentablePositions;
    engine::Handle<DamageableFighterShipHull> m_mainHullDamageable;

private:
    void DetachOne();
    void RefreshFlashRenderers();

    float m_currentHealth = 0.0f;
    std::vector<engine::Handle<engine::GameObject>> m_remainingParts;
    std::vector<engine::Vector3> m_remainingOffsets;
    std::vector<engine::Handle<engine::GameObject>> m_reparentCache;
    std::vector<engine::Handle<engine::Renderer>> m_remainingPartRenderers;
    float m_lastHealth = 1.0f;
    engine::MaterialPropertyBlock m_clearBlock;
    bool m_started = false;
};
