// The player ship's flight controller: it owns the flight state, the hyperdrive's charge and jump
// state, the motion instruction queue, the evasiveness figure and the soft collider's switch.
// Each fixed step it sets the motion model's manoeuvre values from the engines, keeps one motion
// instruction queued and runs it, charges the hyperdrive and smooths the evasiveness. It never
// moves the ship itself: its steering operations (PlayerShipSteering.cpp) turn goals into the
// motion model's speed and orientation commands.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/flight/player/ShipEngineUpgradeValues.h"
#include "game/frame/core/InstructionBase.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/IPlayerShipHyperdrive.h"

namespace engine {
class Transform;
}
class ComparableAsset;
class GenericShipMotionController;
class HyperspaceRequest;
class InstructionRunner;
class JumpGate;
class NavigationObject;
class PilotStation;
class ReactorDrivenSystem;
class ShipEngineNacelle;
class ShipUpgradeSystemReference;
class ShipNavigationSystem;
class ShipSystems;
class SoftCollider;

class PlayerShipMotionControl : public engine::Component,
                                public IPlayerShipFlight,
                                public IPlayerShipHyperdrive,
                                public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // One fixed step.
    void Tick() override;

    // State queries.
    CurrentShipState GetCurrentShipState() const override { return m_currentShipState; }
    CurrentShipState GetCurrentState() const { return m_currentShipState; }
    HyperspaceState GetHyperspaceState() const override { return m_hyperspaceState; }
    bool IsInFlight() const;
    float GetHyperspaceProgress() const override { return m_hyperspaceChargeProgress; }
    ReactorDrivenSystem* GetHyperdriveReactorSystem() const;
    float GetEvasiveness() const { return m_cachedEvasiveness; }
    float GetEvasivenessForDisplay() const { return m_cachedEvasivenessDisplay; }
    bool IsEffectiveEvasiveManoeuvre() const;
    engine::Vector3 GetVelocity() const override;
    float GetMaxSpeed() const;
    float GetLeftEngineEffectiveness() const { return EngineEffectiveness(0); }
    float GetRightEngineEffectiveness() const { return EngineEffectiveness(1); }
    // Seconds to a full charge at the current rate; -1 when the rate is 0.
    float GetEstimatedJumpChargeTimeRemaining() const override;
    float GetChargeRate() const;
    float CalculateEvasiveness() const;
    bool IsPilotSeated() const;
    bool IsSoftColliderEnabled() const { return m_softColliderEnabled; }
    // The ship the motion model moves (this object's until the model is set).
    engine::Transform& GetShipTransform() const;

    // Flight-state operations.
    void StartEvasive() override;
    void StopEvasive() override;
    void SetStealthMode(bool stealth) override;
    // Only while landed: the place the ship is landed at sends it off.
    void StartTakeOff();
    void SetState(CurrentShipState state) { m_currentShipState = state; }
    void AddInstruction(std::shared_ptr<InstructionBase> instruction, bool andClearAll);
    void Kick(const engine::Vector3& worldDir, const engine::Vector3& worldPos);
    // A ship already held by another node moves over to this one.
    void EnterParentedMode(engine::Transform* parent);
    void ExitParentedMode();
    void WarpToPosition(const engine::Vector3& pos, const engine::Vector3& forward);
    void WarpToPosition(const engine::Transform& node);
    void SetHiddenEvasivenessBonus(float hiddenBonus) { m_hiddenEvasivenessBonus = hiddenBonus; }
    void SetSkipAvoidCheck(bool skip) { m_skipAvoidCheck = skip; }
    // True while the motion model steers around an obstacle this step.
    bool DoAvoidIfNecessary();
    void StopHyperspace(float amt);
    void DoFinishHyperspace() {}

    // Hyperdrive: what the pilot's panel asks. The charge is offered while the ship circles a
    // tagged jump gate and the hyperdrive can take full power; RequestHyperspaceCharge queues the
    // charge there (false when it is not offered). GetHyperspaceProgress rises 0..1 while
    // Charging; in Charged InitiateHyperSpace engages the jump; CancelHyperSpace drops the charge
    // and the ship circles the gate again. OnHyperspaceStateChanged fires on every state change.
    bool CanStartHyperspaceCharge() const override;
    bool IsWaitingInHyperspaceQueue() const override;
    bool CanStartHyperspaceCharge(bool& isOrbiting, bool& canAllocatePower) const;
    bool RequestHyperspaceCharge();
    // Only when charged: the jump is requested, the ship's navigation is dropped and the departure
    // and arrival are queued.
    void InitiateHyperSpace();
    void CancelHyperSpace() override;
    engine::Event<HyperspaceState> OnHyperspaceStateChanged;

    // Hyperdrive operations of the jump's instructions.
    // Remembers the gate and books its queue, keeping this ship's request.
    void SetCurrentHyperspaceWaypoint(JumpGate* from);
    // The gate of the current or last charge, whatever the state.
    JumpGate* GetChargedHyperspaceWaypoint() const;
    HyperspaceRequest* GetHyperspaceWaypointRequest() const { return m_activeHyperspaceRequest.get(); }
    // The hyperdrive is not at full power and cannot take it back.
    bool IsHyperspaceChargePowerMissing() const;
    void SetChargeRequested() { SetHyperspaceState(HyperspaceState::ChargeRequested); }
    void StartHyperspaceCharge();
    void CancelHyperspaceCharge();
    // As a cancel, but the request completes with the jump and no stop sound plays.
    void FinishHyperspaceCharge();
    void SetHyperspaceRunning() { SetHyperspaceState(HyperspaceState::Jumping); }

    // Steering: goals turned into the motion model's commands (PlayerShipSteering.cpp).
    void RotateToDirection(const engine::Vector3& forwardDir);
    void RotateToDirection(const engine::Vector3& forwardDir, const engine::Vector3& up);
    void JustAccelerate();
    void Stop();
    void FlyTowardsReckless(const engine::Vector3& pos);
    void FlyTowards(const engine::Vector3& pos);
    void FlyTowards(const engine::Vector3& pos, const engine::Vector3& up, const engine::Vector3& forward);
    void FlyDirectionBrakeNear(const engine::Vector3& dir, const engine::Vector3& pos);
    void FlyDirectionBrakeNearUltraStrict(const engine::Vector3& dir, const engine::Vector3& pos);
    void DoAlign(const engine::Vector3& target, const engine::Vector3& velocityOfTarget, float toleranceDistance,
                 float getNearDist, const engine::Vector3& fwdOfTarget);
    void AimTowardsOrbit(const engine::Vector3& target, float orbitMin, float orbitMax, NavigationObject* noToOrbit,
                         bool strictY, const engine::Vector3& directionalHint, bool isAvoidOrbit);
    void DoRCSMoveTowards(const engine::Vector3& direction, const engine::Vector3& target);
    void DoEvasive(float amtPre, float amt);
    float GetEvasiveMovementPush() const { return m_evasiveMovementPush; }

    // Editor-set parts.
    engine::Handle<PilotStation> m_pilotStation;
    engine::Handle<ShipNavigationSystem> m_navigationSystem;
    engine::Handle<GenericShipMotionController> m_controller;
    float m_orbitYAlignDistanceMax = 200.0f;
    float m_orbitYAlignDistanceMin = 30.0f;
    float m_yDistForMinOrbitAlign = 20.0f;
    engine::AnimationCurve m_orbitSatisfactionCurve;
    engine::Handle<SoftCollider> m_softCollider;
    engine::Handle<ShipSystems> m_shipSystems;
    engine::Handle<InstructionRunner> m_shipMotionInstructionRunner;
    engine::Handle<ReactorDrivenSystem> m_shipMovementReactorSetting;
    float m_hyperspaceChargeRateMax = 0.33f;
    float m_hyperspaceChargeRateMaxOneFighter = 0.033f;
    float m_hyperspaceChargeRateMin = 0.017f;
    int m_fightersRequiredForMinChargeRate = 3;
    ComparableAsset* m_evasionSkill = nullptr;
    engine::Handle<ReactorDrivenSystem> m_hyperspaceReactorSystem;
    // Left engine first, then the right.
    std::vector<ShipEngineUpgradeValues> m_engineUpgrades;
    // The engines' upgrade slots, left first: at start their fitted items' figures replace the
    // authored ones above.
    std::vector<engine::Handle<ShipUpgradeSystemReference>> m_engineUpgradeSlots;
    std::vector<engine::Handle<ShipEngineNacelle>> m_engines;
    engine::AnimationCurve m_hyperjumpRumbleRamp;

    CurrentShipState m_currentShipState = CurrentShipState::Landed;
    HyperspaceState m_hyperspaceState = HyperspaceState::Off;

private:
    void ReadEngineUpgrades();
    void SetHyperspaceState(HyperspaceState state);
    void ReleaseHyperdrive();
    float EngineEffectiveness(int index) const;
    const ShipEngineUpgradeValues& Engine(int index) const;
    float Speed() const;
    void ChargeHyperspace(float dt);
    void UpdateSoftColliderSwitch();
    void UpdateEvasiveness();
    // The obstacle avoidance of the soft collider took over this step.
    bool DidAvoidOrbitOfSoftCollider(const engine::Vector3& forward);

    bool m_softColliderEnabled = false;
    float m_hyperspaceChargeProgress = 0.0f;
    bool m_hasAllocatedHyperspacePower = false;
    engine::Handle<JumpGate> m_currentHyperspaceWaypoint;
    std::shared_ptr<HyperspaceRequest> m_activeHyperspaceRequest;
    float m_cachedEvasiveness = 0.0f;
    float m_cachedEvasivenessDisplay = 0.0f;
    float m_hiddenEvasivenessBonus = 0.0f;
    float m_evasiveMovementPush = 0.0f;
    bool m_skipAvoidCheck = false;
};
