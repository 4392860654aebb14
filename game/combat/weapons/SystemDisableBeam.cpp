/*
 * Turns a beam emitter towards a ship system, seizes that system once the aim is close enough and
 * holds it until it can be finally disabled. Each Tick runs down the recharge, asks MayAct whether
 * the beam may work at all, picks a candidate and then seizes, keeps or drops it. The held system
 * is stored twice, as an interface pointer for calls and as a component handle that tells whether
 * it still exists, and the two must be set and cleared together. Release lets a living system go
 * and decides whether a pause follows.
 */
#include "game/combat/weapons/SystemDisableBeam.h"

#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/IBeamDisplay.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(SystemDisableBeam);

void SystemDisableBeam::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxRange", m_maxRange);
    engine::Field(v, "m_simpleBeamDisplay", m_simpleBeamDisplay);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_targetSelf", m_targetSelf);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_startEvent", m_startEvent);
    engine::Field(v, "m_endEvent", m_endEvent);
    engine::Field(v, "m_aimRotation", m_aimRotation);
    engine::Field(v, "m_aimRotationY", m_aimRotationY);
    engine::Field(v, "m_beamStartPosition", m_beamStartPosition);
    engine::Field(v, "m_aimRotateSpeed", m_aimRotateSpeed);
    engine::Field(v, "m_rechargeTime", m_rechargeTime);
    engine::Field(v, "m_doFleeAfterUses", m_doFleeAfterUses);
    engine::Field(v, "m_maxUses", m_maxUses);
    engine::Field(v, "m_toFlee", m_toFlee);
    engine::Field(v, "m_disableTypesAllowed", m_disableTypesAllowed);
    engine::Field(v, "m_alwaysSelectAtRandom", m_alwaysSelectAtRandom);
}

void SystemDisableBeam::SetShip(ShipSystems* ship) { m_ship = ship; }

// A ship given through SetShip takes precedence over the one from PositionConverter. With neither,
// the list is empty, and parts that do not implement the interface are passed over.
std::vector<IBeamDisableableSystem*> SystemDisableBeam::AllSystems() const {
    std::vector<IBeamDisableableSystem*> systems;
    const ShipSystems* ship = m_ship ? m_ship.Get() : PositionConverter::GetShipSystems();
    if (!ship) return systems;
    for (const ShipSystems::PartRef& part : ship->GetAllBeamDisableSystems())
        if (auto* system = dynamic_cast<IBeamDisableableSystem*>(part.Get())) systems.push_back(system);
    return systems;
}

void SystemDisableBeam::Post(const std::string& event) const {
    if (!event.empty()) engine::Audio::PostEvent(event, m_voice.Get());
}

void SystemDisableBeam::HideDisplay() {
    if (IBeamDisplay* display = m_simpleBeamDisplay.Get()) display->Hide();
}

// The system must be told before the pointer is cleared, or it would go on believing the beam is
// on it. withRecharge starts the pause that MayAct enforces; without it the beam may seize again
// on the next Tick.
void SystemDisableBeam::Release(bool withRecharge) {
    Post(m_endEvent);
    if (m_currentlyDisabledSystem) m_currentlyDisabledSystem->SetDisableBeamActive(false);
    m_currentlyDisabledSystem = nullptr;
    m_currentlyDisabledComponent.Reset();
    if (withRecharge) m_recharge = m_rechargeTime;
    HideDisplay();
}

bool SystemDisableBeam::MayAct() const {
    const ShipSystems* ship = m_ship ? m_ship.Get() : PositionConverter::GetShipSystems();
    // The recharge must be below zero, not just at it: a pause of 5 that has run for exactly 5
    // seconds reads 0 and still blocks.
    if (!ship || !m_enabled || !(m_recharge < 0.0f)) return false;
    const engine::Vector3 here = GetGameObject().GetTransform().GetPosition();
    if (!(engine::Vector3::Distance(here, ship->GetBaseTransform().GetPosition()) < m_maxRange)) return false;
    const TargetFinderBase* finder = m_targetFinder.Get();
    // The finder's best target only gates the beam, by existing and not being stealthed; which
    // system gets hit is chosen separately in GetBestSystemToDisable.
    const TargetIdentifier* best = finder ? finder->GetBestTarget() : nullptr;
    if (!best || best->IsStealthed()) return false;
    const TargetIdentifier* self = m_targetSelf.Get();
    return !(self && self->IsDisabledFromEMP());
}

IBeamDisableableSystem* SystemDisableBeam::GetBestSystemToDisable() {
    // An empty mask would match no system, so it is replaced for good with the Systems type.
    if (m_disableTypesAllowed == 0) m_disableTypesAllowed = IBeamDisableableSystem::Systems;
    // A held system is kept for as long as it can be disabled, even if another is nearer;
    // otherwise the beam would jump about as the ships move.
    if (m_currentlyDisabledSystem && m_currentlyDisabledSystem->CanDisable()) return m_currentlyDisabledSystem;
    const engine::Vector3 here = GetGameObject().GetTransform().GetPosition();
    IBeamDisableableSystem* nearest = nullptr;
    float nearestDistance = 0.0f;
    std::vector<IBeamDisableableSystem*> near;
    for (IBeamDisableableSystem* system : AllSystems()) {
        if (!system->CanDisable() || (system->GetDisableType() & m_disableTypesAllowed) == 0) continue;
        const float d = engine::Vector3::Distance(here, system->GetBeamPosition());
        if (!nearest || d < nearestDistance) {
            nearest = system;
            nearestDistance = d;
        }
        if (d < c_nearCandidateDistance) near.push_back(system);
    }
    // With two or more candidates close by, one is drawn at random, always if the flag is set and
    // about half the time if not. In the other cases the nearest wins.
    if (near.size() > 1 && (m_alwaysSelectAtRandom || engine::SharedRandom::Value() > 0.5f))
        return near[engine::SharedRandom::Range(0, static_cast<int32_t>(near.size()))];
    return nearest;
}

// Turns yaw and pitch by at most one step and returns the cosine of the yaw error left: 1 when
// facing the target, 0.5 at 60 degrees off. Pitch does not enter the result, so a beam can count
// as aimed while still tilting.
float SystemDisableBeam::AimTowards(const engine::Vector3& position, float dt) {
    engine::Transform* yaw = m_aimRotation.Get();
    if (!yaw) return 0.0f;
    engine::Vector3 d = position - yaw->GetPosition();
    // The rotations set below are local, so the direction has to be in the parent's frame as well.
    if (const engine::Transform* parent = yaw->GetParent()) d = parent->InverseTransformDirection(d);
    const engine::Vector3 flat{d.x, 0.0f, d.z};
    const float step = m_aimRotateSpeed * dt;
    if (flat.SqrMagnitude() > 0.0f)
        yaw->SetLocalRotation(
            engine::Quaternion::RotateTowards(yaw->GetLocalRotation(), engine::Quaternion::LookRotation(flat), step));
    if (engine::Transform* pitch = m_aimRotationY.Get()) {
        // Height against horizontal distance, with no sideways part, so this joint only tilts. An
        // offset of (3, 4, 4) has a flat length of 5 and becomes (0, 4, 5).
        const engine::Vector3 up{0.0f, d.y, flat.Magnitude()};
        if (up.SqrMagnitude() > 0.0f)
            pitch->SetLocalRotation(engine::Quaternion::RotateTowards(pitch->GetLocalRotation(),
                                                                      engine::Quaternion::LookRotation(up), step));
    }
    // A target straight above or below has no heading to compare with, and normalising a zero
    // vector would be meaningless.
    if (flat.SqrMagnitude() <= 0.0f) return 0.0f;
    return engine::Vector3::Dot(yaw->GetLocalRotation() * engine::Vector3::Forward, flat.Normalized());
}

void SystemDisableBeam::DrawBeam() {
    if (!m_currentlyDisabledSystem) return;
    // Progress t also drives the display value: 0.1 at t = 0, about 0.6 at 0.5 and about 0.91 at
    // 1, with the sine adding a slight swell.
    const float t = m_currentlyDisabledSystem->GetCurrentT();
    const engine::Transform* start = m_beamStartPosition.Get();
    const engine::Vector3 from = start ? start->GetPosition() : GetGameObject().GetTransform().GetPosition();
    if (IBeamDisplay* display = m_simpleBeamDisplay.Get())
        display->SetUp(from, m_currentlyDisabledSystem->GetBeamPosition(), t * 0.8f + 0.1f + std::sin(3.0f * t) * 0.1f);
    engine::Audio::SetVoiceParameter("BEAM_PROGRESS", t, m_voice.Get());
}

void SystemDisableBeam::Tick() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_recharge -= dt;
    // A held system that was destroyed is simply gone.
    if (m_currentlyDisabledSystem && !m_currentlyDisabledComponent) m_currentlyDisabledSystem = nullptr;

    // Going out of range, losing the target or being hit by EMP drops a held system without
    // starting a recharge.
    if (!MayAct()) {
        if (m_currentlyDisabledSystem) Release(false);
        return;
    }
    IBeamDisableableSystem* candidate = GetBestSystemToDisable();
    if (candidate != m_currentlyDisabledSystem) {
        // Reached when the held system can no longer be disabled, since otherwise it would be the
        // candidate itself. This release does start the recharge, and the next system is not
        // looked at in the same frame.
        if (m_currentlyDisabledSystem) {
            Release(true);
            OnTargetChange.Invoke();
            return;
        }
        if (!candidate) {
            HideDisplay();
            return;
        }
        // Until the aim is good enough, each frame only turns the emitter. The start event is
        // posted once per hold, on the frame of the seizure.
        if (AimTowards(candidate->GetBeamPosition(), dt) > c_seizeAlignment) {
            Post(m_startEvent);
            candidate->SetDisableBeamActive(true);
            m_currentlyDisabledSystem = candidate;
            // The system must be an engine component: if this cast gave null, the next Tick would
            // take the system for destroyed and forget it.
            m_currentlyDisabledComponent = dynamic_cast<engine::Component*>(candidate);
            DrawBeam();
        }
        return;
    }
    // Here the candidate equals the held system, so null means that nothing is held and nothing
    // can be taken.
    if (!candidate) return;
    if (AimTowards(candidate->GetBeamPosition(), dt) > c_seizeAlignment) {
        DrawBeam();
        // The system itself decides when it is ready. With m_maxUses at 2 the first use only
        // counts and the second orders the flight.
        if (candidate->CanFinaliseDestroy()) {
            candidate->FinaliseDestroy();
            ++m_currentUses;
            if (m_doFleeAfterUses && m_currentUses >= m_maxUses)
                if (auto* flee = dynamic_cast<IShipFleeOrder*>(m_toFlee.Get())) flee->Flee();
        }
        return;
    }
    // Aim lost: let go at once, no pause.
    Release(false);
}

void SystemDisableBeam::OnDisable() {
    // A destroyed system must not be called, so Release runs only while the handle still finds it;
    // the raw pointer is cleared either way.
    if (m_currentlyDisabledSystem && m_currentlyDisabledComponent) Release(false);
    m_currentlyDisabledSystem = nullptr;
    UpdateList::DeregisterUpdate(this);
}
