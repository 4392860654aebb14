/*
 * Ties a landing place to the ship: at a mission start it records itself with the ship's
 * navigation system, and later it passes take-off on to its navigation object. The rig and the
 * orbit are only handed out to callers.
 */
#include "game/flight/navigation/ShipLandingPlace.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipLandingPlace);

void ShipLandingPlace::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landingAnimation", m_landingAnimation);
    engine::Field(v, "m_takeOffNavigation", m_takeOffNavigation);
    engine::Field(v, "m_getStandardOrbitNavigation", m_getStandardOrbitNavigation);
    engine::Field(v, "m_isMissionStart", m_isMissionStart);
    engine::Field(v, "m_isMissionEnd", m_isMissionEnd);
    engine::Field(v, "m_allowAwayTeam", m_allowAwayTeam);
}

void ShipLandingPlace::Start() {
    if (!m_isMissionStart) return;
    ContextControl* hub = ContextControl::Instance();
    // Each link from hub to navigation system may be missing; a null is carried along and the
    // landing is then not recorded.
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    if (auto* navigation = ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr)
        navigation->SetLandedAt(this);
    // Depends on the hub alone, so tagging is locked even when no ship was found to record the
    // landing on.
    if (hub) hub->LockTaggingMode(true, c_lockSource);
}

void ShipLandingPlace::DoTakeOff(ShipSystems& ship) {
    // Without a take-off object the call does nothing.
    if (NavigationObject* takeOff = m_takeOffNavigation.Get()) takeOff->StartNavigateUsing(ship);
}

PlayerShipTrackingAnimation* ShipLandingPlace::GetLandingAnimation() const { return m_landingAnimation.Get(); }

NavigationObject* ShipLandingPlace::GetStandardOrbitNavigation() const { return m_getStandardOrbitNavigation.Get(); }
