// The enemy mothership: a slow capital ship with an engine core, the shield generators of its
// reactor shield, a fighter bay and a spawner that calls in waves on a timer. The last generator's
// fall orders the bay's big launch and drops the reactor shield; the engine core's fall destroys
// the whole ship and sends the enemies home.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableFighterShipHull;
class DamageableHierarchy;
class FighterSpawner;
class GenericShipMotionController;
class IEffectEngineExhaust;
class MothershipFighterBayController;
class ShipShieldDamageable;

class EnemyMothership : public engine::Component {
public:
    static constexpr const char* c_destroyAchievement = "ACloseEncounter";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // One frame of `dt` seconds.
    void TickFor(float dt);

    bool IsDestroyed() const { return m_destroyed; }
    float GetHealthNormalised() const;
    int GetActiveShieldGeneratorCount() const;
    int GetTotalShieldGeneratorCount() const { return static_cast<int>(m_shieldGenerators.size()); }
    bool HasDoneBigFighterBay() const { return m_hasDoneBigFighterBay; }

    engine::Event<> OnMothershipDestroyed;

    engine::Handle<DamageableHierarchy> m_engineCore;
    engine::Handle<DamageableFighterShipHull> m_fighterHull;
    std::vector<engine::Handle<DamageableHierarchy>> m_shieldGenerators;
    std::vector<engine::Handle<IEffectEngineExhaust>> m_engineExhausts;
    engine::Handle<GenericShipMotionController> m_movementController;
    engine::Handle<FighterSpawner> m_spawner;
    float m_spawnerTime = 60.0f;
    engine::Handle<MothershipFighterBayController> m_mothershipBay;
    engine::Handle<ShipShieldDamageable> m_reactorShield;

    std::vector<engine::Handle<DamageableHierarchy>> m_allDamageables;
    bool m_destroyed = false;
    float m_t = 0.0f;
    bool m_hasDoneBigFighterBay = false;

private:
    void DestroyShip();
};
