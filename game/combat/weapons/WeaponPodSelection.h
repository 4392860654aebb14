// Beside a player ship turret: collects the weapon pods its upgrade slot spawned and hands the
// current pod's barrels, animator, particles, charge animation and weapon to the turret. With two
// pods (a combo weapon) it swaps between them in three timed stages, the turret unarmed meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/ship/stations/IShipTurretWeapon.h"

namespace engine {
class Animator;
}  // namespace engine
class ShipTurretWeapon;
class ShipUpgradeSystemReference;
class WeaponDefinition;
class WeaponPod;

class WeaponPodSelection : public engine::Component, public IWeaponPodSelection {
public:
    static constexpr const char* c_activeParameter = "Active";
    static constexpr const char* c_switchedParameter = "WeaponSwitched";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    const WeaponDefinition* GetWeaponDefinition(int32_t index) const;
    int32_t GetCurrentWeapon() const { return m_currentWeaponPod; }
    // IWeaponPodSelection: the weapon station's and its panel's view.
    int GetCurrentWeaponPod() const override { return m_currentWeaponPod; }
    bool IsComboWeapon() const override { return m_numWeaponPods > 1; }
    bool CanSwitchWeapon() const override { return !m_isSwitching; }
    bool GetWeaponStats(int slot, PodWeaponStats& out) const override;
    std::u16string GetWeaponName(int32_t index) const override;
    int32_t GetNumWeaponPods() const { return m_numWeaponPods; }
    WeaponPod* GetWeaponPod(int32_t index) const;

    void SwitchWeapon() override;
    void SelectWeaponPod(int32_t index);
    void SetPowerState(bool powerOn) override;
    void SetWeaponToLogic(int32_t index);

    engine::Handle<engine::Animator> m_weaponPodSelectionAnimator;
    engine::Handle<ShipUpgradeSystemReference> m_systemReference;
    float m_deactivateDelay = 0.3f;
    float m_rotateDelay = 0.4f;
    float m_activateDelay = 0.3f;
    engine::Handle<ShipTurretWeapon> m_weaponToControl;

private:
    void OnPodsUpdated();
    void SetActiveFlags();
    engine::Routine SwapRoutine();

    std::vector<engine::Handle<WeaponPod>> m_weaponPods;
    std::vector<const WeaponDefinition*> m_weapons;
    int32_t m_numWeaponPods = 0;
    int32_t m_currentWeaponPod = 0;
    int32_t m_markNumber = 0;
    bool m_isSwitching = false;
    bool m_hasEverSet = false;
    bool m_subscribed = false;
};
