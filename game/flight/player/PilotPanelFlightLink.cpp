/*
 * Passes the pilot panel's questions and commands on to the flight controller and navigation
 * system of the same object. Both are looked up once in Awake and read through handles on each
 * call. When one is gone, commands do nothing and questions get a neutral answer, so the panel
 * needs no checks of its own.
 */
#include "game/flight/player/PilotPanelFlightLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/ShipLandingPlace.h"

VX_REGISTER_COMPONENT(PilotPanelFlightLink);

void PilotPanelFlightLink::Awake() {
    m_flight = GetGameObject().GetComponent<PlayerShipMotionControl>();
    m_navigation = GetGameObject().GetComponent<ShipNavigationSystem>();
}

// Without a flight controller the ship counts as landed, so the panel does not treat it as flying.
CurrentShipState PilotPanelFlightLink::GetCurrentShipState() const {
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight ? flight->GetCurrentState() : CurrentShipState::Landed;
}

HyperspaceState PilotPanelFlightLink::GetHyperspaceState() const {
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight ? flight->GetHyperspaceState() : HyperspaceState::Off;
}

void PilotPanelFlightLink::StartTakeOff() {
    if (PlayerShipMotionControl* flight = m_flight.Get()) flight->StartTakeOff();
}

// A ship that begins its mission parked at a mission-end place does not count, because it has not
// taken off yet. In flight there is no landing place, which also gives false.
bool PilotPanelFlightLink::IsLandedAtMissionEndAfterTakeOff() const {
    const ShipNavigationSystem* navigation = m_navigation.Get();
    const ShipLandingPlace* place = navigation ? navigation->GetLandedAt() : nullptr;
    return navigation && navigation->HasEverTakenOff() && place && place->m_isMissionEnd;
}

// Both flags are cleared before the controller is asked, so the caller reads defined values even
// when there is no controller.
bool PilotPanelFlightLink::CanStartHyperspaceCharge(bool& isOrbiting, bool& canAllocatePower) const {
    isOrbiting = false;
    canAllocatePower = false;
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight && flight->CanStartHyperspaceCharge(isOrbiting, canAllocatePower);
}

void PilotPanelFlightLink::ChargeHyperspaceAtTaggedGate() {
    // Refused without a tagged gate in orbit, so a late press never starts a charge without one.
    if (PlayerShipMotionControl* flight = m_flight.Get()) flight->RequestHyperspaceCharge();
}

void PilotPanelFlightLink::InitiateHyperSpace() {
    if (PlayerShipMotionControl* flight = m_flight.Get()) flight->InitiateHyperSpace();
}

void PilotPanelFlightLink::CancelHyperSpace() {
    if (PlayerShipMotionControl* flight = m_flight.Get()) flight->CancelHyperSpace();
}

float PilotPanelFlightLink::GetHyperspaceChargeProgress() const {
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight ? flight->GetHyperspaceProgress() : 0.0f;
}

// The fallback is -1 because 0 would read as a charge about to finish.
float PilotPanelFlightLink::GetEstimatedJumpChargeTimeRemaining() const {
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight ? flight->GetEstimatedJumpChargeTimeRemaining() : -1.0f;
}

float PilotPanelFlightLink::GetEvasivenessForDisplay() const {
    const PlayerShipMotionControl* flight = m_flight.Get();
    return flight ? flight->GetEvasivenessForDisplay() : 0.0f;
}
