/*
 * Runs the handover as a small state machine spread over frames. PerformAction checks that it may
 * start, takes the cargo out of the bay and raises the hold and the beams; Update feeds frame time
 * to Step, which moves the cargo and ends in SetDown. SetDown gives the scene back and leaves one
 * last task, hiding the object, to the following Step. OnDisable enters the same SetDown early, so
 * both endings share one path.
 */
#include "game/missions/passengers/MissionEventActionDisembarkCargoAtStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/SimpleTractorBeamEffect.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionEventActionDisembarkCargoAtStation);

void MissionEventActionDisembarkCargoAtStation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lerpTime", m_lerpTime);
    engine::Field(v, "m_lerpToTargetTransform", m_lerpToTargetTransform);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogate", m_stationSurrogate);
}

void MissionEventActionDisembarkCargoAtStation::CheckContent(std::vector<std::string>& problems) const {
    // Either reference is enough; if both are missing, the problem is reported under `m_station`.
    ObjectiveQueries::RequireSet(m_station || m_stationSurrogate, "m_station", problems);
    ObjectiveQueries::RequireSet(!!m_lerpToTargetTransform, "m_lerpToTargetTransform", problems);
}

void MissionEventActionDisembarkCargoAtStation::PerformAction() {
    // A second call in mid-glide is ignored, so it cannot restart the clock or raise the hold
    // again.
    if (IsHandingOver() || !m_lerpToTargetTransform) return;
    // Only the station the ship is down at can take the cargo; in flight it stays in the bay.
    const LandableStation* station = LandableStationSurrogate::Resolve(m_station.Get(), m_stationSurrogate.Get());
    // Compared by address as components: being landed at another station is refused just as flight
    // is.
    if (!station || ObjectiveQueries::LandedAt() != static_cast<const engine::Component*>(station)) return;
    const ShipSystems* ship = MissionSceneParts::Ship();
    TractorBeam* beam = ship ? ship->GetTractorBeam() : nullptr;
    TractorBeamGrabbableObject* cargo = beam ? beam->GetBlockingItem() : nullptr;
    if (!cargo) return;
    m_hold.Hold();
    m_cargo = cargo;
    m_handedOver = false;
    // The handles are copied, so StopBeams does not need the station again, and an effect
    // destroyed meanwhile is skipped.
    m_beams = station->m_simpleTractorEffects;
    engine::Transform* root = cargo->GetBaseTransform();
    for (const auto& handle : m_beams)
        if (SimpleTractorBeamEffect* effect = handle.Get()) effect->TrackTransform(root);
    // The bay is empty from here on, so the glide must always end in SetDown: the beam no longer
    // keeps this cargo.
    beam->SetBlockingItem(nullptr);
    m_time = 0.0f;
    m_startPosition = root->GetPosition();
    // A zero or negative time sets the cargo down at once, which also keeps Step from reaching its
    // division by `m_lerpTime`.
    if (m_lerpTime <= 0.0f) SetDown();
}

void MissionEventActionDisembarkCargoAtStation::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void MissionEventActionDisembarkCargoAtStation::Step(float seconds) {
    TractorBeamGrabbableObject* cargo = m_cargo.Get();
    if (!cargo) return;
    // Tested before `m_handedOver`, because both flags are true at this point; the other way round
    // the object would never be put away.
    if (m_putAwayNextFrame) {
        m_putAwayNextFrame = false;
        cargo->GetBaseTransform()->GetGameObject().SetActive(false);
        m_cargo = nullptr;
        return;
    }
    if (m_handedOver) return;
    const engine::Transform* target = m_lerpToTargetTransform.Get();
    // If the receiving point is destroyed during the glide, the cargo is set down where it is and
    // the hold still ends.
    if (!target) {
        SetDown();
        return;
    }
    m_time += seconds;
    // With `m_lerpTime` 2 and 0.5 seconds gone the fraction is 0.25, a quarter of the way. The
    // target is read anew each step, so a moving one is followed. The last step may pass 1, but
    // SetDown then fixes the exact place.
    cargo->GetBaseTransform()->SetPosition(
        engine::Vector3::Lerp(m_startPosition, target->GetPosition(), m_time / m_lerpTime));
    if (m_time >= m_lerpTime) SetDown();
}

void MissionEventActionDisembarkCargoAtStation::SetDown() {
    TractorBeamGrabbableObject* cargo = m_cargo.Get();
    if (!cargo || m_handedOver) return;
    // Set first, so a later call, such as the one from OnDisable, does nothing more.
    m_handedOver = true;
    engine::Transform* root = cargo->GetBaseTransform();
    if (engine::Transform* target = m_lerpToTargetTransform.Get()) {
        // Parented and then zeroed, the cargo sits exactly on the receiving point and moves along
        // with it.
        root->SetParent(target, false);
        root->SetLocalPosition(engine::Vector3{});
    }
    StopBeams();
    m_hold.Release();
    m_putAwayNextFrame = true;
}

void MissionEventActionDisembarkCargoAtStation::StopBeams() {
    for (const auto& handle : m_beams)
        if (SimpleTractorBeamEffect* effect = handle.Get()) effect->StopTracking();
    m_beams.clear();
}

// Cut off mid-glide, the cargo (already out of the bay) is set down where it was going, and the
// hold is given back: no controls, camera or door stay taken.
void MissionEventActionDisembarkCargoAtStation::OnDisable() {
    // SetDown returns early if the cargo was destroyed in mid-glide, so the two calls after it are
    // what stop the beams and end the hold in that case.
    SetDown();
    StopBeams();
    m_hold.Release();
}
