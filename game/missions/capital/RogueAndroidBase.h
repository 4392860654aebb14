// The rogue android base falls in stages: its death ray (an alert counts down each charge-up) is
// silenced by hacking the weapon, which shows the fighter bay; the bay's fall shows the heat vents;
// the vents' fall sets off the explosion effects; a scripted call finally blows it into debris.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/alerts/EventAlertController.h"

namespace engine {
class Animator;
class GameObject;
class SphereCollider;
struct AnimatorStateInfo;
}  // namespace engine
class AnimatorStateHandler;
class DamageableHierarchy;
class HackableObject;
class ShipStandaloneTurret;
class ShipTurretWeapon;
class TargetIdentifier;

class RogueAndroidBase : public engine::Component {
public:
    // Has to match the animator's state name, since the eye handler compares against it before
    // enabling the turret.
    static constexpr const char* c_eyelidsOpenState = "DLC01_RogueAndroidBase_DeathRay_Eyelids_Open";

    RogueAndroidBase();
    ~RogueAndroidBase() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Tick();

    // The floating shields compare a hit's source with this identifier to tell the death ray from
    // other weapons, and ignore the hit when it is null.
    TargetIdentifier* GetMegaweaponTarget() const;
    void DoBaseExplosion();
    bool IsWeaponHacked() const { return m_weaponHacked; }
    bool IsFighterBayDestroyed() const { return m_fighterBayDestroyed; }
    bool AreHeatVentsDestroyed() const { return m_heatVentsDestroyed; }
    const EventAlertController::ActiveEventAlert* GetDeathRayWarning() const { return m_deathRayWarning.get(); }

    engine::Handle<TargetIdentifier> m_megaweaponTargetId;
    engine::Handle<HackableObject> m_weaponHack;
    engine::Handle<engine::Animator> m_fighterBayAnimator;
    engine::Handle<ShipTurretWeapon> m_deathRayWeapon;
    // Hidden in Start and shown by the hack.
    std::vector<engine::Handle<engine::GameObject>> m_fighterBayObjectsToActivate;
    std::vector<engine::Handle<engine::GameObject>> m_fighterBayObjectsToDeactivate;
    // Hidden in Start and shown when the bay falls.
    std::vector<engine::Handle<engine::GameObject>> m_heatVentObjectsToActivate;
    std::vector<engine::Handle<engine::GameObject>> m_heatVentObjectsToDeactivate;
    // All parts here must be down before the bay falls; an empty list falls with the hack.
    std::vector<engine::Handle<DamageableHierarchy>> m_fighterBayDamageables;
    std::vector<engine::Handle<DamageableHierarchy>> m_heatVentDamageables;
    std::vector<engine::Handle<engine::GameObject>> m_destroyedHierarchyToDisable;
    // The wreck, whose child debris components receive the push.
    engine::Handle<engine::GameObject> m_destroyedHierarchy;
    // Switched on when the vents fall and off again by DoBaseExplosion.
    engine::Handle<engine::GameObject> m_explosionsHierarchy;
    float m_explosionForce = 500.0f;
    // Read for its position and radius alone.
    engine::Handle<engine::SphereCollider> m_explosionConfigCollider;
    engine::Handle<engine::Animator> m_eyeAnimator;
    engine::Handle<AnimatorStateHandler> m_eyeAnimStateHandler;
    engine::Handle<ShipStandaloneTurret> m_standaloneTurret;

private:
    void OnEyeStateEntered(const engine::AnimatorStateInfo& info);
    void OnWeaponHacked();
    void OnBayPartDestroyed();
    void OnVentDestroyed();
    void ShowAlert(bool show);
    void Unsubscribe();

    // The three stage flags turn true in this order and are never reset.
    bool m_weaponHacked = false;
    bool m_fighterBayDestroyed = false;
    bool m_heatVentsDestroyed = false;
    // Holds what ShowAlert was last asked for, so that repeated requests do nothing.
    bool m_showingAlert = false;
    // Owned here and lent to the alert strip by raw pointer; null until Awake creates it.
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_deathRayWarning;
};
