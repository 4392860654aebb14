/*
 * Presents the player's ship as a target: it registers itself with the TargetManager and answers
 * questions about stealth and velocity from the motion controller. Without a controller the ship
 * counts as visible and at rest.
 */
#include "game/combat/targets/PlayerShipTargetIdentifier.h"

#include <cstdio>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PlayerShipTargetIdentifier);

void PlayerShipTargetIdentifier::VisitFields(engine::FieldVisitor& v) {
    // The base class's fields have to be visited here too, since this override replaces its
    // version.
    TargetIdentifier::VisitFields(v);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_shipMotionController", m_shipMotionController);
    engine::Field(v, "m_debugOverrideEvasiveness", m_debugOverrideEvasiveness);
}

void PlayerShipTargetIdentifier::OnEnable() {
    if (TargetManager* manager = TargetManager::Instance()) manager->RegisterPlayerShip(this);
}

// Second chance to register, for when no manager existed yet at OnEnable. The comparison avoids
// registering the same ship twice.
void PlayerShipTargetIdentifier::Start() {
    TargetManager* manager = TargetManager::Instance();
    if (manager && manager->GetPlayerShip() != this) manager->RegisterPlayerShip(this);
}

// A negative override means none, so 0 is a valid override that happens to give the same result.
float PlayerShipTargetIdentifier::GetEvasiveness() const {
    // The flight controller has no evasiveness of its own yet: without an override the ship is not evasive.
    return m_debugOverrideEvasiveness >= 0.0f ? m_debugOverrideEvasiveness : 0.0f;
}

bool PlayerShipTargetIdentifier::IsStealthed() const {
    const PlayerShipMotionControl* motion = m_shipMotionController.Get();
    if (!motion) return false;
    const CurrentShipState state = motion->GetCurrentShipState();
    // A landed ship counts as stealthed too.
    return state == CurrentShipState::Stealth || state == CurrentShipState::Landed;
}

engine::Vector3 PlayerShipTargetIdentifier::GetVelocity() const {
    const PlayerShipMotionControl* motion = m_shipMotionController.Get();
    return motion ? motion->GetVelocity() : engine::Vector3{};
}

engine::Vector3 PlayerShipTargetIdentifier::GetPosition() const { return GetTransform().GetPosition(); }

// Steps from no override through 0, 0.25, 0.5, 0.75 and 1, then back to none: 1 + 0.25 exceeds 1
// and becomes -1. Quarters are exact in a float, so the step at 1 is not lost to rounding.
std::string PlayerShipTargetIdentifier::CycleEvasivenessOverride() {
    m_debugOverrideEvasiveness = m_debugOverrideEvasiveness < 0.0f ? 0.0f : m_debugOverrideEvasiveness + 0.25f;
    if (m_debugOverrideEvasiveness > 1.0f) m_debugOverrideEvasiveness = -1.0f;
    if (m_debugOverrideEvasiveness < 0.0f) return "Evasiveness: no override";
    // The label takes 13 characters and %g stays short, so 32 bytes hold the text and its
    // terminator.
    char text[32];
    std::snprintf(text, sizeof text, "Evasiveness: %g", m_debugOverrideEvasiveness);
    return text;
}
