/*
 * Watches the seat and turns each change of occupancy into on and off signals for the occupied
 * mechanisms, and into news for the hack consoles. Two flags decide what goes out: mechanisms are
 * driven only while the station is both occupied and active, so Update handles changes of the
 * first and SetStationActive changes of the second. Both send signals only on a change, which
 * keeps mechanisms that count their signals in step.
 */
#include "game/awayteam/objects/AwayTeamStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(AwayTeamStation);

void AwayTeamStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_lighting", m_lighting);
    engine::Field(v, "m_disabledEmissiveColor", m_disabledEmissiveColor);
    engine::Field(v, "m_buttons", m_buttons);
    engine::Field(v, "m_hackables", m_hackables);
    engine::Field(v, "m_shouldDisableWhenVacant", m_shouldDisableWhenVacant);
    engine::Field(v, "m_occupiedMechanisms", m_occupiedMechanisms);
    engine::Field(v, "m_setStationActiveAtStart", m_setStationActiveAtStart);
    engine::Field(v, "m_disabledStationPanelReference", m_disabledStationPanelReference);
}

void AwayTeamStation::Start() {
    Station::Start();
    // Read once here; later changes go through SetStationActive.
    m_stationActive = m_setStationActiveAtStart;
}

void AwayTeamStation::Update() {
    Station::Update();
    InteractiveItemUser* occupant = GetOccupiedBy();
    const bool occupied = occupant != nullptr;
    if (occupied == m_isOccupied) return;
    // Recorded even while inactive, because SetStationActive relies on it to know whether to
    // switch the mechanisms.
    m_isOccupied = occupied;
    if (occupied) {
        if (m_stationActive) AwayTeamMechanism::SwitchOnAll(m_occupiedMechanisms);
    } else if (m_stationActive) {
        if (m_shouldDisableWhenVacant) DisableControls();
        AwayTeamMechanism::SwitchOffAll(m_occupiedMechanisms);
    }
    // Outside the active check, so an inactive station still passes on the hack speed and still
    // breaks off a running hack when the seat empties. It follows DisableControls, which resets
    // only a completed hack.
    Notify(occupant);
}

void AwayTeamStation::Notify(InteractiveItemUser* occupant) {
    for (const auto& h : m_hackables)
        if (AwayTeamStationHackable* console = h.Get()) console->NotifyOccupiedBy(occupant, &GetCrewServices());
}

void AwayTeamStation::DisableControls() {
    for (const auto& h : m_buttons)
        if (AwayTeamStationButton* b = h.Get()) b->SetDisabled();
    for (const auto& h : m_hackables)
        if (AwayTeamStationHackable* c = h.Get()) c->SetDisabled();
}

void AwayTeamStation::SetStationActive(bool active) {
    if (active == m_stationActive) return;
    m_stationActive = active;
    if (AwayTeamLightingObject* lighting = m_lighting.Get()) {
        if (active)
            lighting->ResetEmissiveColor();
        else
            lighting->SetEmissiveColor(m_disabledEmissiveColor);
    }
    // With the seat empty the mechanisms are already off; the next occupant brings the on signal
    // through Update.
    if (!m_isOccupied) return;
    if (active) {
        AwayTeamMechanism::SwitchOnAll(m_occupiedMechanisms);
    } else {
        // Despite its name, the flag also applies when the station is made inactive under a seated
        // occupant.
        if (m_shouldDisableWhenVacant) DisableControls();
        AwayTeamMechanism::SwitchOffAll(m_occupiedMechanisms);
    }
}

std::string AwayTeamStation::GetUIPanelReference() const {
    return m_stationActive ? Station::GetUIPanelReference() : m_disabledStationPanelReference;
}
