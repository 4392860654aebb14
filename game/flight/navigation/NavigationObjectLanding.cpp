/*
 * Turns a request to land into an instruction on the ship's motion controller. The same controller
 * reports the hyperdrive state, so a charge under way or complete is cancelled before the landing
 * is queued.
 */
#include "game/flight/navigation/NavigationObjectLanding.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/flight/player/PlayerShipMotionInstructionDoLanding.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NavigationObjectLanding);

void NavigationObjectLanding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landingPositions", m_landingPositions);
    engine::Field(v, "m_alignments", m_alignments);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_orbitSize", m_orbitSize);
    engine::Field(v, "m_triggerName", m_triggerName);
}

void NavigationObjectLanding::StartNavigateUsing(ShipSystems& sns) {
    auto* motion = dynamic_cast<PlayerShipMotionControl*>(sns.GetMotionController());
    // Without a player motion controller the request ends here and no charge is touched.
    if (!motion) return;
    const HyperspaceState charge = motion->GetHyperspaceState();
    if (charge == HyperspaceState::Charging || charge == HyperspaceState::Charged) motion->CancelHyperspaceCharge();
    std::vector<engine::Transform*> positions;
    // Handles whose transform is gone are skipped, so the instruction gets no null positions,
    // though the list may be empty.
    for (const auto& p : m_landingPositions)
        if (engine::Transform* t = p.Get()) positions.push_back(t);
    motion->AddInstruction(std::make_shared<PlayerShipMotionInstructionDoLanding>(
                               &sns, positions, m_alignments, this, m_station.Get(), m_orbitSize, m_triggerName),
                           true);
}
