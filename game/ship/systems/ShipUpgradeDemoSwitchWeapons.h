// On the upgrade screen's model, shows off a weapon pod slot: a pod with two weapons switches
// between its turrets in a repeating routine (turret 0 fires 2.5 s, pauses 0.3 s, the pod turns over
// in 1 s, turret 1 fires 2.5 s, pauses, turns back), a single-weapon pod just shows turret 0 active.
// It follows its slot's reference: every spawn pass sets it up again from the item shown.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
class Animator;
}
class ShipUpgradeSystemReference;

class ShipUpgradeDemoSwitchWeapons : public engine::Component {
public:
    static constexpr float c_fireSeconds = 2.5f;
    static constexpr float c_pauseSeconds = 0.3f;
    static constexpr float c_switchSeconds = 1.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateSystem();
    bool IsDemoRunning() const { return m_demo != 0; }
    const std::vector<engine::Handle<engine::Animator>>& GetTurretAnimators() const { return m_animators; }

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<ShipUpgradeSystemReference> m_systemReference;

private:
    engine::Routine DemoSwitchWeapons();
    void StopDemo();
    engine::Animator* Turret(size_t index) const;

    bool m_hasBeenDisabled = false;
    bool m_subscribed = false;
    std::vector<engine::Handle<engine::Animator>> m_animators;
    engine::RoutineId m_demo = 0;
};
