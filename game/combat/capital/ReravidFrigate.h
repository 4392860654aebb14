// The enemy frigate: a capital ship of an engine core and shield generators, each a
// DamageableHierarchy. Every generator down unpowers its shield; the engine core down destroys
// every part with it and, unless told otherwise, sends the other enemies fleeing.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableFighterShipHull;
class DamageableHierarchy;
class GenericShipMotionController;
class IEffectEngineExhaust;
class ShipShieldRechargeManualSet;

class ReravidFrigate : public engine::Component {
public:
    static constexpr float c_introMovementDistance = 500.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    int GetNumberShieldGeneratorsAlive() const { return GetTotalShieldGenerators() - m_shieldsDestroyed; }
    int GetTotalShieldGenerators() const { return static_cast<int>(m_shields.size()); }
    float GetHealthNormalised() const;
    bool IsDestroyed() const { return m_destroyed; }
    bool AreShieldsDestroyed() const { return m_shieldsDestroyed >= GetTotalShieldGenerators(); }

    engine::Event<> OnFrigateDestroyed;
    engine::Event<> OnShieldsDisabled;

    engine::Handle<DamageableHierarchy> m_engineCore;
    std::vector<engine::Handle<DamageableHierarchy>> m_shields;
    engine::Handle<ShipShieldRechargeManualSet> m_manualShieldPower;
    std::vector<engine::Handle<IEffectEngineExhaust>> m_engineExhausts;
    engine::Handle<GenericShipMotionController> m_movementController;
    engine::Handle<DamageableFighterShipHull> m_fakeHull;
    bool m_forceEnemyFleeOnDestroy = true;

    int m_shieldsDestroyed = 0;
    std::vector<engine::Handle<DamageableHierarchy>> m_allDamageables;
    bool m_destroyed = false;

private:
    void OnShieldDestroyed();
    void OnReactorDestroyed();
    void Unsubscribe();
};
