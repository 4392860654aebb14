// A power conduit on the ship's walls with its own system health. Destroyed by damage it may be
// spared (left half broken) by a chance that falls with every conduit already gone; a destroyed
// conduit sparks and, unless it is being repaired, sets the floor square in front of it on fire.
// A repaired or spared conduit is briefly invulnerable.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class RepairableInteractiveItem;
class ShipSystemHealth;
class ShipSystems;

class PowerConduitInteractive : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The chance a conduit destroyed by damage stays destroyed, with difficulty d in 0..1 (negative:
    // none given) and `destroyed` conduits of the ship down, this one included.
    static float StayDestroyedChance(float d, int destroyed);

    bool IsDestroyed() const;
    void ForceDestroy();
    void SetInvulnerableShort();
    void SetInvincible(bool invincible);
    RepairableInteractiveItem* GetRepairable() const;
    bool IsInvulnerable() const { return m_invulnerableCountdownTimer > 0.0f; }

    engine::Handle<engine::GameObject> m_repairedHierarchy;
    engine::Handle<engine::GameObject> m_damagedHierarchy;
    engine::Handle<ShipSystemHealth> m_systemHealth;
    engine::Handle<engine::GameObject> m_damageableObject;
    float m_fireTime = 10.0f;
    float m_invulnerableTime = 5.0f;
    engine::Handle<engine::ParticleSystem> m_particleSystem;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<ShipSystems> m_shipSystems;
    engine::Handle<RepairableInteractiveItem> m_repairableInteractive;
    int m_fireX = 0;
    int m_fireZ = 0;
    float m_fireTimer = 0.0f;
    float m_invulnerableCountdownTimer = 0.0f;
    float m_sparkingCounter = 0.0f;

private:
    void OnHealthDestroyed();
    void OnHealthRepaired();
    void ShowBroken(bool broken);
    void Spark();
};
