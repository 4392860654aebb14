/*
 * Counts the beams on a system or station and times how long they hold it. SetDisableBeamActive
 * changes the count, Update turns it into held time, and GetCurrentT and CanFinaliseDestroy read
 * that time. The caller decides when to call FinaliseDestroy; nothing here calls it.
 */
#include "game/combat/damage/BeamDisableableSystem.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(BeamDisableableSystem);

void BeamDisableableSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_beamPosition", m_beamPosition);
    engine::Field(v, "m_timeToFullDestroy", m_timeToFullDestroy);
    engine::Field(v, "m_health", m_health);
    engine::Field(v, "m_station", m_station);
}

IBeamDisableableSystem::DisableType BeamDisableableSystem::GetDisableType() const {
    return m_health ? Systems : Stations;
}

engine::Vector3 BeamDisableableSystem::GetBeamPosition() const { return GetBeamPositionTarget()->GetPosition(); }

engine::Transform* BeamDisableableSystem::GetBeamPositionTarget() const {
    engine::Transform* target = m_beamPosition.Get();
    return target ? target : &const_cast<BeamDisableableSystem*>(this)->GetTransform();
}

void BeamDisableableSystem::SetDisableBeamActive(bool active) {
    // A beam leaving that never arrived must not leave the count below zero.
    m_disableBeamCount = std::max(0, m_disableBeamCount + (active ? 1 : -1));
}

float BeamDisableableSystem::GetCurrentT() const {
    // A time of zero or less counts as fully held and avoids the division; otherwise 2.5 s held of
    // 10 gives 0.25.
    if (!(m_timeToFullDestroy > 0.0f)) return 1.0f;
    return engine::Mathf::Clamp01(m_disabledForTime / m_timeToFullDestroy);
}

// A system health takes precedence over a station, as in GetDisableType and FinaliseDestroy; with
// neither there is nothing to disable.
bool BeamDisableableSystem::CanDisable() const {
    if (const ShipSystemHealth* health = m_health.Get()) return !health->IsDestroyed();
    const Station* station = m_station.Get();
    return station && !station->IsDisabledByHack();
}

void BeamDisableableSystem::FinaliseDestroy() {
    if (ShipSystemHealth* health = m_health.Get())
        health->ForceDestroy();
    else if (Station* station = m_station.Get())
        station->SetDisabledByHack();
}

// Two beams fill the timer no faster than one, and a single frame without beams drops all of it.
void BeamDisableableSystem::Update() {
    if (m_disableBeamCount > 0)
        m_disabledForTime += static_cast<float>(engine::Time::DeltaTime());
    else
        m_disabledForTime = 0.0f;
}
