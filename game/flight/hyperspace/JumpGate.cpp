/*
 * Runs a jump gate: each tick it gathers what the mission, the repair state and the ship queue say
 * into one state, then shows that state through the animators, the soft collider and the tag
 * marker. The queue is updated first and the outputs come last, so that they reflect the same
 * tick's changes. The lock is kept apart from the state, so unlocking brings back whatever the
 * gate was doing. Tagging the gate makes it the player's navigation target, and the tag is dropped
 * once the ship no longer heads for it or jumps at it.
 */
#include "game/flight/hyperspace/JumpGate.h"

#include <cstdio>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/flight/tagging/TaggableNavigationObject.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(JumpGate);

using engine::Vector3;

// The queue just keeps the pointer here; it is first used when a ship books.
JumpGate::JumpGate() : m_queue(this) {}

void JumpGate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enabledHierarchy", m_enabledHierarchy);
    engine::Field(v, "m_directionAlignment", m_directionAlignment);
    engine::Field(v, "m_overrideAlignDirection", m_overrideAlignDirection);
    engine::Field(v, "m_shipLocatorEnterHyperspace", m_shipLocatorEnterHyperspace);
    engine::Field(v, "m_shipLocatorExitHyperspace", m_shipLocatorExitHyperspace);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_animators", m_animators);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_repairable", m_repairable);
}

void JumpGate::Awake() {
    NavigationObject::Awake();
    TaggableItem* item = m_taggableItem.Get();
    if (!item) return;
    m_tagSubscription = item->OnTagComplete().Subscribe(this, &JumpGate::OnNavigationTagged);
    // Remembered apart from m_taggableItem, so that OnDestroy unsubscribes from the very item
    // subscribed to, even if the field has been set to another since.
    m_subscribedItem = item;
}

void JumpGate::OnDestroy() {
    if (TaggableItem* item = m_subscribedItem.Get()) item->OnTagComplete().Unsubscribe(m_tagSubscription);
    m_tagSubscription = 0;
    m_subscribedItem.Reset();
}

void JumpGate::OnNavigationTagged() {
    ShipNavigationSystem* navigation = TaggableNavigationObject::PlayerNavigation();
    // Headless runs follow the player's flight by this line, as they do a beacon's.
    const engine::Vector3 at = GetTransform().GetPosition();
    // snprintf cuts the text to fit, so very large coordinates shorten the log line instead of
    // overrunning the buffer.
    char where[64];
    std::snprintf(where, sizeof(where), "(%.0f, %.0f, %.0f)", at.x, at.y, at.z);
    DebugLogWrapper::Log("[NAVIGATION] Tagged the jump gate " + GetGameObject().GetName() + " at " + where);
    if (navigation) navigation->SetNavigationObject(this);
    if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
        speech->DoExternalTrigger(SpeechExternalTrigger::NavigationBeaconTagged, nullptr, nullptr);
}

// A full tag stays while the ship heads for this gate, or charges and jumps at it.
void JumpGate::ReleaseTag() {
    TaggableItem* item = m_taggableItem.Get();
    if (!item || !item->IsTagComplete()) return;
    ShipNavigationSystem* navigation = TaggableNavigationObject::PlayerNavigation();
    // Without a player navigation system there is nothing to judge by, so the tag stays.
    if (!navigation || navigation->GetCurrentlyTaggedNavigationOption() == this) return;
    const ShipSystems* ship = navigation->m_shipSystems.Get();
    // A ship with another kind of motion controller, or no ship at all, gives null here; both
    // tests below then come out true and the tag is cleared.
    const auto* flight = ship ? dynamic_cast<const PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    const bool hyperdriveOff = !flight || flight->GetHyperspaceState() == HyperspaceState::Off;
    const bool otherGate = !flight || flight->GetChargedHyperspaceWaypoint() != this;
    if (hyperdriveOff || otherGate) item->ClearTag();
}

void JumpGate::Start() {
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    const HyperspaceArea target = mission.GetTargetArea(*this);
    // A gate leading to a hidden area is switched off whole, and the rest of the set-up is
    // skipped.
    if (target && mission.IsHiddenArea(target)) {
        GetGameObject().SetActive(false);
        return;
    }
    // The tag reads where the gate leads.
    if (TaggableItem* item = m_taggableItem.Get(); item && target) item->SetText(mission.GetAreaName(target));
    // An arrival may already have opened the gate before its first frame.
    if (std::optional<bool> open = mission.IsGateOpenInMission(*this);
        open && *open && m_currentState == State::Disabled)
        SetState(State::Available);
    // Set even when unlocked: it also brings the enabled hierarchy into line with the current
    // state, which Tick does only on a change.
    SetTemporaryLock(mission.IsGateLockedInMission(*this));
}

engine::Transform* JumpGate::GetShipLocatorEnterHyperspace() const { return m_shipLocatorEnterHyperspace.Get(); }

engine::Transform* JumpGate::GetShipLocatorExitHyperspace() const { return m_shipLocatorExitHyperspace.Get(); }

void JumpGate::StartNavigateUsing(ShipSystems& sns) {
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(sns.GetNavigationSystem()))
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionOrbit>(&sns, this, c_orbitMin, c_orbitMax, false), true);
}

void JumpGate::SetState(State s) {
    // Only SetBroken leads out of Broken, so queue signals and the mission's switch cannot revive
    // a damaged gate.
    if (m_currentState == State::Broken) return;
    m_currentState = s;
    ShowEnabledHierarchy(s != State::Disabled && !m_temporaryLock);
}

void JumpGate::SetTemporaryLock(bool locked) {
    m_temporaryLock = locked;
    ShowEnabledHierarchy(m_currentState != State::Disabled && !locked);
}

// Acts only on a change, so Tick can call it every time: repeating false on a gate that is
// Charging leaves it Charging. A repaired gate comes back as Available, whatever it was before the
// damage.
void JumpGate::SetBroken(bool broken) {
    if (broken && m_currentState != State::Broken) {
        m_currentState = State::Broken;
        ShowEnabledHierarchy(false);
    } else if (!broken && m_currentState == State::Broken) {
        m_currentState = State::Available;
        ShowEnabledHierarchy(!m_temporaryLock);
    }
}

RepairStateSource* JumpGate::GetRepairableObject() const { return m_repairableCast.Get(m_repairable); }

void JumpGate::ShowEnabledHierarchy(bool show) {
    if (engine::GameObject* hierarchy = m_enabledHierarchy.Get()) hierarchy->SetActive(show);
}

// Map positions are flat, so map y becomes world z: home at (1, -1) and target at (1, 0) give the
// direction (0, 0, 1). Without an alignment, or with either area off the map, nothing is turned.
void JumpGate::TurnToMapDirection() {
    if (m_overrideAlignDirection) return;
    engine::Transform* alignment = m_directionAlignment.Get();
    if (!alignment) return;
    const HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    const std::optional<engine::Vector2> from = mission.GetMapPosition(mission.GetHomeArea(*this));
    const std::optional<engine::Vector2> to = mission.GetMapPosition(mission.GetTargetArea(*this));
    if (!from || !to) return;
    const Vector3 flat(to->x - from->x, 0.0f, to->y - from->y);
    // Two areas at the same map point give no direction, and a zero vector cannot be normalised.
    if (flat.SqrMagnitude() < 1e-8f) return;
    if (!m_alignedFlat || !engine::SameBits(*m_alignedFlat, flat)) {
        m_alignedFlat = flat;
        m_alignedRotation = engine::Quaternion::LookRotation(flat.Normalized(), Vector3::Up);
    }
    // Set even when the direction is unchanged, so a turn made by something else lasts no longer
    // than the next tick.
    alignment->SetRotation(m_alignedRotation);
}

Vector3 JumpGate::GetForwardDirection() {
    // A caller may ask before the first tick has turned the gate. The flag is shared with
    // GetIncomingSpawnPosition, so whichever is called first does the turn.
    if (!m_hasInitialised) {
        TurnToMapDirection();
        m_hasInitialised = true;
    }
    const engine::Transform* alignment = m_directionAlignment.Get();
    return alignment ? alignment->GetForward() : GetTransform().GetForward();
}

Vector3 JumpGate::GetIncomingSpawnPosition() {
    if (!m_hasInitialised) {
        // Turned before the locator is read: if the exit locator hangs below the alignment, the
        // turn moves it.
        TurnToMapDirection();
        m_hasInitialised = true;
    }
    const engine::Transform* exit = m_shipLocatorExitHyperspace.Get();
    return exit ? exit->GetPosition() : GetTransform().GetPosition();
}

// Filled in place: the animator update runs every tick for every gate.
const std::vector<engine::Animator*>& JumpGate::LiveAnimators() {
    // Refills the one shared buffer, so a list returned earlier changes with the next call and
    // should not be kept.
    m_liveAnimators.clear();
    for (const auto& animator : m_animators)
        if (engine::Animator* a = animator.Get()) m_liveAnimators.push_back(a);
    return m_liveAnimators;
}

// Leaves m_currentState alone. The next tick sets the charged flag from the state again, so the
// gate goes on showing charged only if its state is Charged. Calling it again restarts the
// countdown.
void JumpGate::InstantOpen() {
    m_isCharged.SetValue(true);
    const std::vector<engine::Animator*>& animators = LiveAnimators();
    m_isCharged.Update(animators);
    for (engine::Animator* animator : animators) animator->SetTrigger("OpenChargedInstant");
    m_autoClose = true;
    m_autoCloseCountdown = c_instantOpenSeconds;
}

void JumpGate::Tick() {
    NavigationObject::Tick();
    // Before the soft collider is decided below, so that a queue emptied here counts as empty in
    // the same tick.
    m_queue.UpdateQueue();
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    // The mission's switch and lock: it opens and shuts gates, the queue moves them on between.
    if (std::optional<bool> open = mission.IsGateOpenInMission(*this)) {
        // No answer from the mission leaves the state as it is. An open gate is only ever raised
        // from Disabled, so a charge in progress is not reset each tick.
        if (!*open && m_currentState != State::Disabled) {
            SetState(State::Disabled);
        } else if (*open && m_currentState == State::Disabled) {
            SetState(State::Available);
        }
    }
    if (const bool locked = mission.IsGateLockedInMission(*this); locked != m_temporaryLock) SetTemporaryLock(locked);
    // A gate given a repair state is broken exactly while a module it needs is missing or damaged.
    if (const RepairStateSource* repair = GetRepairableObject()) SetBroken(!repair->IsFullyRepaired());
    if (m_autoClose) {
        m_autoCloseCountdown -= static_cast<float>(engine::Time::DeltaTime());
        // Strictly below zero: at 30 ticks a second the five seconds take about 150 ticks, and
        // landing exactly on zero costs one more.
        if (m_autoCloseCountdown < 0.0f) {
            m_autoClose = false;
            SetState(State::Available);
        }
    }
    // Ships are pushed off only while no one has booked; a booked ship has to be able to come
    // close, even before it starts charging.
    const bool softOn = m_queue.IsEmpty() && (m_currentState == State::Disabled || m_currentState == State::Available);
    // The collider is told only of changes; the remembered value starts as off.
    if (softOn != m_softColliderOn) {
        m_softColliderOn = softOn;
        if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(softOn);
    }
    UpdateAnimators();
    TurnToMapDirection();
    ReleaseTag();
    UpdateRouteHint();
    if (TaggableItem* item = m_taggableItem.Get()) item->SetToggleDisplayIndex(m_toggleDisplayIndex);
}

void JumpGate::UpdateAnimators() {
    m_isDisabled.SetValue(m_currentState == State::Disabled || m_temporaryLock);
    // Stays on through Charged, so a charged gate has both flags set.
    m_isCharging.SetValue(m_currentState == State::Charging || m_currentState == State::Charged);
    m_isCharged.SetValue(m_currentState == State::Charged);
    m_isBroken.SetValue(m_currentState == State::Broken);
    const std::vector<engine::Animator*>& animators = LiveAnimators();
    m_isDisabled.Update(animators);
    m_isCharging.Update(animators);
    m_isCharged.Update(animators);
    m_isBroken.Update(animators);
}

void JumpGate::UpdateRouteHint() {
    const HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    if (m_currentState == State::Disabled || !mission.IsCommsStationManned()) {
        // Forgetting the target makes the hint be worked out again once the station is manned,
        // even if the objective has not moved.
        m_hasRouteTarget = false;
        m_currentMissionTargetArea = nullptr;
        m_toggleDisplayIndex = NoHint;
        return;
    }
    const HyperspaceArea target = mission.GetObjectiveTargetArea();
    // The separate flag is needed because the target itself may be null: a null target already
    // worked out must differ from none worked out yet.
    if (m_hasRouteTarget && target == m_currentMissionTargetArea) return;
    m_hasRouteTarget = true;
    m_currentMissionTargetArea = target;
    const HyperspaceArea here = mission.GetCurrentArea();
    const HyperspaceArea through = mission.GetTargetArea(*this);
    // Checks that this gate leads somewhere first; otherwise a missing route, also null, would
    // match its missing target.
    const bool safest = through && mission.GetSafestRouteNext(here, target) == through;
    const bool fastest = through && mission.GetFastestRouteNext(here, target) == through;
    if (!safest && !fastest) {
        m_toggleDisplayIndex = NoHint;
    } else if (safest && fastest) {
        m_toggleDisplayIndex = mission.HasReturnToBaseObjective() ? FastestAndSafestHome : FastestAndSafest;
    } else {
        m_toggleDisplayIndex = safest ? Safest : Fastest;
    }
}
