/*
 * Runs the locker's door and its occupant's hiding from the enter and exit events of the station,
 * and stops the tractor beam when its console is left empty. The locker acts only on events
 * subscribed in Start, while the beam station looks at its occupant every frame.
 */
#include "game/ship/stations/LockerStation.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/tractorbeam/TractorBeam.h"

VX_REGISTER_COMPONENT(LockerStation);
VX_REGISTER_COMPONENT(PassengerSeatStation);
VX_REGISTER_COMPONENT(TractorBeamStation);

LockerStation::LockerStation() { m_stationType = ShipStations::StationType::AwayTeamLocker; }

void LockerStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

void LockerStation::SetOpen(bool open) {
    if (engine::Animator* door = m_animator.Get()) door->SetBool("IsOpen", open);
}

// The door opens for each passage and shuts behind it. The occupant counts as hidden only from the
// end of getting in to the start of getting out, so nobody is hidden while the door stands open.
void LockerStation::Start() {
    SetOpen(false);
    OnStartEnterStation.Subscribe([this] { SetOpen(true); });
    OnFinishEnterStation.Subscribe([this] {
        SetOpen(false);
        if (InteractiveItemUser* occupant = GetReservedBy()) GetCrewServices().SetInEscapePod(occupant, true);
    });
    OnStartExitStation.Subscribe([this] {
        SetOpen(true);
        if (InteractiveItemUser* occupant = GetReservedBy()) GetCrewServices().SetInEscapePod(occupant, false);
    });
    OnFinishExitStation.Subscribe([this] { SetOpen(false); });
}

PassengerSeatStation::PassengerSeatStation() { m_stationType = ShipStations::StationType::PassengerSeat; }

TractorBeamStation::TractorBeamStation() { m_stationType = ShipStations::StationType::CargoBay; }

void TractorBeamStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_tractorBeam", m_tractorBeam);
}

TractorBeam* TractorBeamStation::GetTractorBeam() const { return m_tractorBeam.Get(); }

void TractorBeamStation::Update() {
    TractorBeam* beam = m_tractorBeam.Get();
    // An idle beam ends the update here, so an operator who merely sits is not shown as working.
    if (!beam || !beam->IsTractorBeamActive()) return;
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().SetAtStationSittingActive(occupant);
    else
        beam->Cancel();
}
