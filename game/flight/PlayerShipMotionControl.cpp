/*
 * Runs the player ship's flight state, its hyperdrive charge and its evasiveness. Tick drives it
 * all: it passes engine limits to the motion controller, keeps the instruction runner supplied,
 * advances the charge and refreshes the cached evasiveness. Commands such as StartEvasive or
 * RequestHyperspaceCharge mostly queue an instruction or change a state that later ticks act on. A
 * jump goes from booking a gate's waypoint through charging and charged to the jump request, and
 * ends in ReleaseHyperdrive, which hands power back and clears the progress. References to other
 * components may be unset, and most methods then fall back or do nothing.
 */
#include "game/flight/PlayerShipMotionControl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/flight/PlayerShipFlightServices.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionChargeHyperSpace.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartHyperSpace.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/systems/ShipEngineNacelle.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(PlayerShipMotionControl);

using engine::Vector3;

namespace {

constexpr const char* kChargeStart = "HYPERJUMP_CHARGE_START";
constexpr const char* kChargeStop = "HYPERJUMP_CHARGE_STOP";
constexpr const char* kChargeComplete = "HYPERJUMP_CHARGE_COMPLETE";
// ChargeHyperspace keeps this between 0 and 1, and StartHyperspaceCharge sets it back to 0.
constexpr const char* kProgressParameter = "HYPERJUMP_PROGRESS";
// A charge with fighters about takes no longer than this with the fast-charge skill running.
constexpr float kFastChargeRateFloor = 0.05f;

const ShipEngineUpgradeValues& NoEngine() {
    // Static because Engine returns a reference, which must outlive the call.
    static const ShipEngineUpgradeValues none{};
    return none;
}

}  // namespace

// The charge state, its progress and the cached evasiveness are not visited, so they start from
// their defaults. The ship state is visited and can be given a starting value.
void PlayerShipMotionControl::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pilotStation", m_pilotStation);
    engine::Field(v, "m_navigationSystem", m_navigationSystem);
    engine::Field(v, "m_controller", m_controller);
    engine::Field(v, "m_orbitYAlignDistanceMax", m_orbitYAlignDistanceMax);
    engine::Field(v, "m_orbitYAlignDistanceMin", m_orbitYAlignDistanceMin);
    engine::Field(v, "m_yDistForMinOrbitAlign", m_yDistForMinOrbitAlign);
    engine::Field(v, "m_orbitSatisfactionCurve", m_orbitSatisfactionCurve);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_shipMotionInstructionRunner", m_shipMotionInstructionRunner);
    engine::Field(v, "m_shipMovementReactorSetting", m_shipMovementReactorSetting);
    engine::Field(v, "m_hyperspaceChargeRateMax", m_hyperspaceChargeRateMax);
    engine::Field(v, "m_hyperspaceChargeRateMaxOneFighter", m_hyperspaceChargeRateMaxOneFighter);
    engine::Field(v, "m_hyperspaceChargeRateMin", m_hyperspaceChargeRateMin);
    engine::Field(v, "m_fightersRequiredForMinChargeRate", m_fightersRequiredForMinChargeRate);
    engine::Field(v, "m_evasionSkill", m_evasionSkill);
    engine::Field(v, "m_hyperspaceReactorSystem", m_hyperspaceReactorSystem);
    engine::Field(v, "m_engineUpgrades", m_engineUpgrades);
    engine::Field(v, "m_engineUpgradeSlots", m_engineUpgradeSlots);
    engine::Field(v, "m_engines", m_engines);
    engine::Field(v, "m_hyperjumpRumbleRamp", m_hyperjumpRumbleRamp);
    engine::Field(v, "m_currentShipState", m_currentShipState);
}

void PlayerShipMotionControl::Start() {
    if (SoftCollider* soft = m_softCollider.Get()) soft->GetGameObject().SetActive(false);
    // Upgrades are read here and not in Tick, so equipment fitted later has no effect on the
    // values until this is called again.
    ReadEngineUpgrades();
}

void PlayerShipMotionControl::ReadEngineUpgrades() {
    const ShipInteriorServices& services = ShipInteriorServices::Get();
    // Slot i feeds engine i. An unset slot is skipped, leaving that engine's values as they were.
    for (size_t i = 0; i < m_engineUpgradeSlots.size(); ++i) {
        const ShipUpgradeSystemReference* slot = m_engineUpgradeSlots[i].Get();
        if (!slot) continue;
        const ShipUpgradeStats fitted = services.GetEquippedUpgrade(slot);
        // With one engine listed and two slots, slot 1 grows the list to two, and the new entry
        // starts from default values.
        if (i >= m_engineUpgrades.size()) m_engineUpgrades.resize(i + 1);
        ShipEngineUpgradeValues& engine = m_engineUpgrades[i];
        // A stat the fitted upgrade does not carry keeps the engine's present value, so an upgrade
        // may override just one of the four.
        engine.m_engineMaxSpeed = fitted.m_engineMaxSpeed.value_or(engine.m_engineMaxSpeed);
        engine.m_rotateAcceleration = fitted.m_rotateAcceleration.value_or(engine.m_rotateAcceleration);
        engine.m_evasionRateMax = fitted.m_evasionRateMax.value_or(engine.m_evasionRateMax);
        engine.m_effectivenessWhenDamagedMultiplier =
            fitted.m_effectivenessWhenDamagedMultiplier.value_or(engine.m_effectivenessWhenDamagedMultiplier);
    }
}

// Registration hands over a plain pointer to this component, so OnDisable must take it out again.
void PlayerShipMotionControl::OnEnable() { UpdateList::RegisterFixedUpdate(this); }

void PlayerShipMotionControl::OnDisable() { UpdateList::DeregisterFixedUpdate(this); }

// The ship that moves is the controller's object, which may differ from this component's own. Both
// warps go through here so that they move the right one.
engine::Transform& PlayerShipMotionControl::GetShipTransform() const {
    if (const GenericShipMotionController* model = m_controller.Get()) return model->GetTransform();
    return GetTransform();
}

bool PlayerShipMotionControl::IsPilotSeated() const {
    const PilotStation* pilot = m_pilotStation.Get();
    return pilot && pilot->GetOccupiedBy() != nullptr;
}

// Evasive and stealth flight count as in flight. Any other state, such as Landed, does not, and
// DoAvoidIfNecessary then does nothing.
bool PlayerShipMotionControl::IsInFlight() const {
    return m_currentShipState == CurrentShipState::NormalFlight || m_currentShipState == CurrentShipState::EvasiveMan ||
           m_currentShipState == CurrentShipState::Stealth;
}

ReactorDrivenSystem* PlayerShipMotionControl::GetHyperdriveReactorSystem() const {
    return m_hyperspaceReactorSystem.Get();
}

namespace {
bool HasFunctionalPower(const ReactorDrivenSystem* system) {
    return system && system->GetCurrentFunctionalPowerUnits() > 0;
}
}  // namespace

bool PlayerShipMotionControl::IsEffectiveEvasiveManoeuvre() const {
    // Evasive flight with no functional engine power has no effect. CalculateEvasiveness applies
    // the same rule and returns 0 for it.
    return m_currentShipState == CurrentShipState::EvasiveMan && HasFunctionalPower(m_shipMovementReactorSetting.Get());
}

Vector3 PlayerShipMotionControl::GetVelocity() const {
    const GenericShipMotionController* model = m_controller.Get();
    return model ? model->GetVelocity() : Vector3::Zero;
}

float PlayerShipMotionControl::Speed() const { return GetVelocity().Magnitude(); }

const ShipEngineUpgradeValues& PlayerShipMotionControl::Engine(int index) const {
    // A ship authored with fewer than two engines flies on what it has.
    return index < static_cast<int>(m_engineUpgrades.size()) ? m_engineUpgrades[static_cast<size_t>(index)]
                                                             : NoEngine();
}

// Nacelles and upgrade values are separate lists paired by index. A missing nacelle counts as
// undamaged and gives 1.
float PlayerShipMotionControl::EngineEffectiveness(int index) const {
    const ShipEngineNacelle* nacelle =
        index < static_cast<int>(m_engines.size()) ? m_engines[static_cast<size_t>(index)].Get() : nullptr;
    return nacelle && nacelle->IsDamaged() ? Engine(index).m_effectivenessWhenDamagedMultiplier : 1.0f;
}

float PlayerShipMotionControl::GetMaxSpeed() const {
    // Averages the two engines after damage. With speeds of 100 and 80 and a damaged left engine
    // whose multiplier is 0.5, the result is (50 + 80) * 0.5 = 65.
    return (Engine(0).m_engineMaxSpeed * GetLeftEngineEffectiveness() +
            Engine(1).m_engineMaxSpeed * GetRightEngineEffectiveness()) *
           0.5f;
}

// Progress gained per second, where 1 is a full charge. Without fighters the full rate applies.
// From the first fighter on, the rate moves from the one-fighter value to the minimum, and the
// square root makes the early fighters weigh most.
float PlayerShipMotionControl::GetChargeRate() const {
    const int n = PlayerShipFlightServices::Get().GetNumEnemyFightersNonDroneOrTurret();
    if (n <= 0) return m_hyperspaceChargeRateMax;
    // With the minimum reached at one fighter already there is no range to cover: the minimum.
    const int span = m_fightersRequiredForMinChargeRate - 1;
    // If the minimum is reached at 5 fighters, 2 fighters give t = 1 / 4, whose root is 0.5:
    // already halfway to the minimum. More than 5 are clamped to 1.
    const float t = span > 0 ? engine::Mathf::Clamp01(static_cast<float>(n - 1) / static_cast<float>(span)) : 1.0f;
    float rate = m_hyperspaceChargeRateMaxOneFighter +
                 (m_hyperspaceChargeRateMin - m_hyperspaceChargeRateMaxOneFighter) * std::sqrt(t);
    PilotStation* pilot = m_pilotStation.Get();
    // The skill can only raise the rate. At the floor of 0.05 a full charge takes 20 seconds.
    if (pilot && pilot->GetFastChargeSkill().GetCurrentState() == SystemTimedSkill::SkillState::Running)
        rate = std::max(rate, kFastChargeRateFloor);
    return rate;
}

float PlayerShipMotionControl::GetEstimatedJumpChargeTimeRemaining() const {
    const float rate = GetChargeRate();
    // A negative result means the charge would never finish at the present rate. Otherwise it is
    // seconds: progress 0.4 at a rate of 0.02 leaves 30.
    return rate == 0.0f ? -1.0f : (1.0f - m_hyperspaceChargeProgress) / rate;
}

// Gives the unsmoothed value for the present moment, which UpdateEvasiveness then blends and
// clamps. The order of the checks matters: a ship without top speed gets 0 even in stealth, and
// stealth gives 1 without looking at engine power.
float PlayerShipMotionControl::CalculateEvasiveness() const {
    const GenericShipMotionController* model = m_controller.Get();
    const float maxSpeed = model ? model->GetMaxSpeed() : 0.0f;
    if (maxSpeed == 0.0f) return 0.0f;
    if (m_currentShipState == CurrentShipState::Stealth) return 1.0f;
    const ReactorDrivenSystem* engines = m_shipMovementReactorSetting.Get();
    if (m_currentShipState == CurrentShipState::EvasiveMan) return HasFunctionalPower(engines) ? 1.0f : 0.0f;
    // Movement is a switch, not a scale: at a tenth of top speed or less the ship gets nothing,
    // above it the full rate.
    const float moving = Speed() / maxSpeed > 0.1f ? 1.0f : 0.0f;
    float rate = (Engine(0).m_evasionRateMax + Engine(1).m_evasionRateMax) * 0.5f;
    if (const PilotStation* pilot = m_pilotStation.Get()) {
        // The boost comes from whoever sits at the pilot station. An empty seat leaves the
        // engines' average as it is.
        if (InteractiveItemUser* seated = pilot->GetOccupiedBy())
            rate *= 1.0f + pilot->GetCrewServices().GetBoostForSkill(seated, m_evasionSkill);
    }
    float power = 0.0f;
    if (engines && engines->GetMaxUnits() > 0)
        power = engine::Mathf::Clamp01(static_cast<float>(engines->GetCurrentFunctionalPowerUnits()) /
                                       static_cast<float>(engines->GetMaxUnits()));
    // With engine rates of 0.4 and 0.6, a boost of 0.2 and 3 of 4 power units, a moving ship gets
    // 0.5 * 1.2 * 0.75 = 0.45. Without a reactor system, power and so the result are 0.
    return moving * power * rate;
}

void PlayerShipMotionControl::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    GenericShipMotionController* model = m_controller.Get();
    // Limits are refreshed before the runner updates, so instructions fly with this tick's engine
    // damage already counted.
    if (model)
        model->SetManeuverValues(GetMaxSpeed(), (Engine(0).m_rotateAcceleration * GetLeftEngineEffectiveness() +
                                                 Engine(1).m_rotateAcceleration * GetRightEngineEffectiveness()) *
                                                    0.5f);
    if (InstructionRunner* runner = m_shipMotionInstructionRunner.Get()) {
        // The choice between navigation and idling is made only when the runner has run dry. A
        // pilot sitting down or leaving does not by itself replace an instruction that is still
        // running.
        if (runner->IsIdle()) {
            ShipSystems* ship = m_shipSystems.Get();
            if (IsPilotSeated()) {
                runner->QueueAction(std::make_shared<PlayerShipMotionInstructionDoCurrentNavigation>(ship), true);
            } else {
                runner->QueueAction(std::make_shared<PlayerShipMotionInstructionDoIdle>(ship), true);
            }
        }
        runner->DoUpdate();
    }
    // Both conditions are needed: the state alone does not charge unless StartHyperspaceCharge has
    // also claimed the power.
    if (m_hasAllocatedHyperspacePower && m_hyperspaceState == HyperspaceState::Charging) ChargeHyperspace(dt);
    UpdateSoftColliderSwitch();
    UpdateEvasiveness();
}

void PlayerShipMotionControl::ChargeHyperspace(float dt) {
    ReactorDrivenSystem* hyperdrive = m_hyperspaceReactorSystem.Get();
    // When full power is not to be had the charge pauses and keeps the progress it has made.
    if (!hyperdrive || !hyperdrive->IsFullReallocateIfPossible()) return;
    m_hyperspaceChargeProgress += GetChargeRate() * dt;
    // A step can overshoot, for example from 0.98 to 1.03, so the audio value is clamped before
    // the progress itself is corrected below.
    engine::Audio::SetGlobalParameter(kProgressParameter, engine::Mathf::Clamp01(m_hyperspaceChargeProgress));
    if (m_hyperspaceChargeProgress > 1.0f) {
        m_hyperspaceChargeProgress = 1.0f;
        if (m_hyperspaceState != HyperspaceState::Charged) {
            engine::Audio::PostEvent(kChargeComplete);
            // The queue's request hears of the full charge before the state listeners do. After
            // the change to Charged, Tick stops calling this method.
            if (m_activeHyperspaceRequest) m_activeHyperspaceRequest->SignalCharged();
            SetHyperspaceState(HyperspaceState::Charged);
        }
    }
}

void PlayerShipMotionControl::SetHyperspaceState(HyperspaceState state) {
    // Setting the same state again raises no event. The new state is stored before the listeners
    // run, so they read it and not the old one.
    if (state == m_hyperspaceState) return;
    m_hyperspaceState = state;
    OnHyperspaceStateChanged.Invoke(state);
}

void PlayerShipMotionControl::UpdateSoftColliderSwitch() {
    // Evasive and stealth flight leave the collider as it was. Normal flight turns it on and the
    // remaining states turn it off.
    if (m_currentShipState == CurrentShipState::EvasiveMan || m_currentShipState == CurrentShipState::Stealth) return;
    const bool wanted = m_currentShipState == CurrentShipState::NormalFlight;
    // The remembered value limits calls to the collider to real changes.
    if (wanted == m_softColliderEnabled) return;
    m_softColliderEnabled = wanted;
    if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(wanted);
}

void PlayerShipMotionControl::UpdateEvasiveness() {
    // Averaging with the previous result smooths jumps over several ticks. If the raw value goes
    // from 0 to 1 and stays there, the cached one follows with 0.5, 0.75, 0.875.
    const float a = (CalculateEvasiveness() + m_cachedEvasiveness) * 0.5f;
    m_cachedEvasivenessDisplay = a;
    const GenericShipMotionController* model = m_controller.Get();
    const float maxSpeed = model ? model->GetMaxSpeed() : 0.0f;
    // A ship without top speed is not moving, whatever its velocity.
    const float m = maxSpeed > 0.0f && Speed() / maxSpeed > 0.1f ? 1.0f : 0.0f;
    // The hidden bonus counts only while moving and is added after the display value is taken. It
    // still reaches the display a tick later at half strength, through the average.
    m_cachedEvasiveness = engine::Mathf::Clamp01(a + m_hiddenEvasivenessBonus * m);
    // The bonus lasts one tick, so whoever grants it has to set it again for the next.
    m_hiddenEvasivenessBonus = 0.0f;
}

void PlayerShipMotionControl::StartEvasive() {
    if (m_currentShipState != CurrentShipState::NormalFlight) return;
    // Clearing the queue makes the manoeuvre replace the current instruction instead of waiting
    // behind it.
    AddInstruction(std::make_shared<PlayerShipMotionInstructionDoEvasive>(m_shipSystems.Get()), true);
    m_currentShipState = CurrentShipState::EvasiveMan;
}

void PlayerShipMotionControl::StopEvasive() {
    if (m_currentShipState != CurrentShipState::EvasiveMan) return;
    // Once the runner reports idle, Tick queues navigation or idling again, so nothing needs to be
    // queued here.
    if (InstructionRunner* runner = m_shipMotionInstructionRunner.Get()) runner->CancelAll();
    m_currentShipState = CurrentShipState::NormalFlight;
}

// Stealth can be entered only from normal flight and left only back to it. A request made in
// another state, evasive flight included, is dropped and not remembered.
void PlayerShipMotionControl::SetStealthMode(bool stealth) {
    if (stealth && m_currentShipState == CurrentShipState::NormalFlight) {
        m_currentShipState = CurrentShipState::Stealth;
    } else if (!stealth && m_currentShipState == CurrentShipState::Stealth) {
        m_currentShipState = CurrentShipState::NormalFlight;
    }
}

void PlayerShipMotionControl::StartTakeOff() {
    if (m_currentShipState != CurrentShipState::Landed) return;
    ShipNavigationSystem* navigation = m_navigationSystem.Get();
    ShipLandingPlace* place = navigation ? navigation->GetLandedAt() : nullptr;
    // The landing place carries out the take-off, and this method does not change the ship state
    // itself. Nothing happens when the ship is not landed at a known place.
    if (ShipSystems* ship = m_shipSystems.Get(); place && ship) place->DoTakeOff(*ship);
}

void PlayerShipMotionControl::AddInstruction(std::shared_ptr<InstructionBase> instruction, bool andClearAll) {
    // Without a runner the instruction is discarded.
    if (InstructionRunner* runner = m_shipMotionInstructionRunner.Get())
        runner->QueueAction(std::move(instruction), andClearAll);
}

void PlayerShipMotionControl::Kick(const Vector3& worldDir, const Vector3& worldPos) {
    if (GenericShipMotionController* model = m_controller.Get()) model->Kick(worldDir, worldPos);
    // The rumble does not depend on the motion controller, so the player feels the shock even when
    // there is no model to push.
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->GetRumbleMixerShock().Kick();
}

void PlayerShipMotionControl::EnterParentedMode(engine::Transform* parent) {
    GenericShipMotionController* model = m_controller.Get();
    if (!model) return;
    // A ship already parented leaves its old parent first, so that a change of parent is a full
    // exit followed by a fresh entry.
    if (model->IsInParentedMode()) model->ExitParentedModePlayerShip();
    model->EnterParentedMode(parent, Vector3::Zero);
}

void PlayerShipMotionControl::ExitParentedMode() {
    if (GenericShipMotionController* model = m_controller.Get()) model->ExitParentedModePlayerShip();
}

// Places the ship level with world up and facing along forward. Velocity is not touched here. The
// overload below copies a node's full rotation instead, roll included.
void PlayerShipMotionControl::WarpToPosition(const Vector3& pos, const Vector3& forward) {
    engine::Transform& ship = GetShipTransform();
    ship.SetPosition(pos);
    ship.SetRotation(engine::Quaternion::LookRotation(forward, Vector3::Up));
}

void PlayerShipMotionControl::WarpToPosition(const engine::Transform& node) {
    engine::Transform& ship = GetShipTransform();
    ship.SetPosition(node.GetPosition());
    ship.SetRotation(node.GetRotation());
}

bool PlayerShipMotionControl::DoAvoidIfNecessary() {
    if (!IsInFlight() || m_skipAvoidCheck) return false;
    GenericShipMotionController* model = m_controller.Get();
    // Uses the smoothed value from the last Tick, hidden bonus included, not the one kept for
    // display.
    return model && model->DoAvoidIfNecessary(m_cachedEvasiveness);
}

void PlayerShipMotionControl::StopHyperspace(float amt) {
    // The amount is a share of the present top speed: with 80 and an amount of 0.5 the model is
    // told to accelerate by -40.
    if (GenericShipMotionController* model = m_controller.Get()) model->Accelerate(-(GetMaxSpeed() * amt));
}

void PlayerShipMotionControl::SetCurrentHyperspaceWaypoint(JumpGate* from) {
    // A request still held from an earlier charge leaves its queue first.
    if (m_activeHyperspaceRequest) m_activeHyperspaceRequest->SignalCancelled();
    m_currentHyperspaceWaypoint = from;
    // Each gate has its own queue, and booking gives the request that later receives the charging,
    // charged and completion signals. Passing null clears both waypoint and request.
    m_activeHyperspaceRequest = from ? from->GetQueue().BookWaypoint() : nullptr;
}

// Returns the gate last set, whatever the charge's state. Finishing or cancelling a charge drops
// the request but leaves this gate in place.
JumpGate* PlayerShipMotionControl::GetChargedHyperspaceWaypoint() const { return m_currentHyperspaceWaypoint.Get(); }

bool PlayerShipMotionControl::IsWaitingInHyperspaceQueue() const {
    return m_hyperspaceState == HyperspaceState::ChargeRequested && m_activeHyperspaceRequest &&
           m_activeHyperspaceRequest->GetState() == HyperspaceRequest::State::Queued;
}

bool PlayerShipMotionControl::CanStartHyperspaceCharge() const {
    bool orbiting = false;
    bool power = false;
    return CanStartHyperspaceCharge(orbiting, power);
}

// Tells the caller which condition failed. Power is tested only while a jump gate is being
// orbited, so canAllocatePower says nothing about the reactor when isOrbiting is false.
bool PlayerShipMotionControl::CanStartHyperspaceCharge(bool& isOrbiting, bool& canAllocatePower) const {
    isOrbiting = false;
    canAllocatePower = false;
    const ShipNavigationSystem* navigation = m_navigationSystem.Get();
    NavigationObject* tagged = navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
    isOrbiting = tagged && tagged->IsBeingOrbited() && dynamic_cast<JumpGate*>(tagged) != nullptr;
    if (isOrbiting) {
        const ReactorDrivenSystem* hyperdrive = m_hyperspaceReactorSystem.Get();
        canAllocatePower = hyperdrive && hyperdrive->CanAllocateFull();
    }
    return isOrbiting && canAllocatePower;
}

bool PlayerShipMotionControl::RequestHyperspaceCharge() {
    // The same command serves twice: the first request starts the charge, and one made when the
    // drive is charged makes the jump.
    if (m_hyperspaceState == HyperspaceState::Charged) {
        InitiateHyperSpace();
        return true;
    }
    if (!CanStartHyperspaceCharge()) return false;
    const ShipNavigationSystem* navigation = m_navigationSystem.Get();
    // The check above has already proved that navigation exists and that the tagged object is a
    // jump gate, so neither pointer is null here.
    auto* gate = dynamic_cast<JumpGate*>(navigation->GetCurrentlyTaggedNavigationOption());
    AddInstruction(std::make_shared<PlayerShipMotionInstructionChargeHyperSpace>(m_shipSystems.Get(), gate), true);
    return true;
}

bool PlayerShipMotionControl::IsHyperspaceChargePowerMissing() const {
    ReactorDrivenSystem* hyperdrive = m_hyperspaceReactorSystem.Get();
    // The same test that pauses ChargeHyperspace, so during a charge true means it is standing
    // still. A ship without a hyperdrive system counts as lacking power.
    return !hyperdrive || !hyperdrive->IsFullReallocateIfPossible();
}

// Claims the reactor power and opens the charge. The stored progress is not reset here: the method
// relies on ReleaseHyperdrive having zeroed it after the previous one.
void PlayerShipMotionControl::StartHyperspaceCharge() {
    if (m_activeHyperspaceRequest) m_activeHyperspaceRequest->SignalCharging();
    m_hasAllocatedHyperspacePower = true;
    if (ReactorDrivenSystem* hyperdrive = m_hyperspaceReactorSystem.Get()) {
        hyperdrive->SetLocked(true);
        hyperdrive->AllocateFullWithBorrowing();
    }
    SetHyperspaceState(HyperspaceState::Charging);
    engine::Audio::PostEvent(kChargeStart);
    engine::Audio::SetGlobalParameter(kProgressParameter, 0.0f);
}

// Common end of a cancelled and a finished charge. The state changes last, so listeners to Off
// find the power returned and the progress at 0.
void PlayerShipMotionControl::ReleaseHyperdrive() {
    if (ReactorDrivenSystem* hyperdrive = m_hyperspaceReactorSystem.Get()) {
        hyperdrive->SetLocked(false);
        // Only power that was borrowed goes back.
        if (m_hasAllocatedHyperspacePower) hyperdrive->ReturnFullUnborrow();
    }
    // Cleared only after the test above has read it. Clearing it earlier would leave the borrowed
    // power with the hyperdrive.
    m_hasAllocatedHyperspacePower = false;
    m_hyperspaceChargeProgress = 0.0f;
    SetHyperspaceState(HyperspaceState::Off);
}

void PlayerShipMotionControl::CancelHyperspaceCharge() {
    // The request must hear of the cancellation before the pointer is dropped, or the gate's queue
    // would not be told.
    if (m_activeHyperspaceRequest) m_activeHyperspaceRequest->SignalCancelled();
    m_activeHyperspaceRequest.reset();
    ReleaseHyperdrive();
    engine::Audio::PostEvent(kChargeStop);
}

void PlayerShipMotionControl::FinishHyperspaceCharge() {
    // Completion is signalled in place of cancellation, and no stop sound is posted, which is what
    // sets this apart from CancelHyperspaceCharge.
    if (m_activeHyperspaceRequest) m_activeHyperspaceRequest->SignalJumpComplete();
    m_activeHyperspaceRequest.reset();
    ReleaseHyperdrive();
}

void PlayerShipMotionControl::InitiateHyperSpace() {
    if (m_hyperspaceState != HyperspaceState::Charged) return;
    // Leaving Charged first makes a second call stop at the check above, so the jump is not queued
    // twice.
    SetHyperspaceState(HyperspaceState::JumpRequested);
    ShipNavigationSystem* navigation = m_navigationSystem.Get();
    if (navigation) {
        if (InstructionRunner* runner = navigation->GetInstructionRunner()) runner->CancelAll();
    }
    JumpGate* gate = m_currentHyperspaceWaypoint.Get();
    ShipSystems* ship = m_shipSystems.Get();
    // The start instruction clears whatever was queued and the finish instruction is appended
    // behind it. Clearing in both would throw the start away. Without a gate the target area is
    // null.
    AddInstruction(std::make_shared<PlayerShipMotionInstructionStartHyperSpace>(ship, gate, m_hyperjumpRumbleRamp),
                   true);
    AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(
                       ship, gate ? HyperspaceJumpServices::Get().GetTargetArea(*gate) : nullptr),
                   false);
    if (navigation && navigation->GetIdleMode() != ShipIdleMode::Standard)
        navigation->SetIdleMode(ShipIdleMode::Standard);
}

void PlayerShipMotionControl::CancelHyperSpace() {
    JumpGate* gate = m_currentHyperspaceWaypoint.Get();
    // Sends the ship back to navigating by the gate before the charge is dropped. The charge is
    // cancelled even when there is no gate or ship.
    if (ShipSystems* ship = m_shipSystems.Get(); gate && ship) gate->StartNavigateUsing(*ship);
    CancelHyperspaceCharge();
}
