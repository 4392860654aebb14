/*
 * Registers the scene's ship with the position converter on Awake and hides the cargo-bay blocker
 * on Start. Both handles come from content, and an empty one skips its step.
 */
#include "game/missions/PlayerShipSpawner.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(PlayerShipSpawner);

void PlayerShipSpawner::Awake() {
    if (ShipSystems* ship = m_shipSystemTMP.Get()) PositionConverter::SetShipSystems(ship);
}

void PlayerShipSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipSystemTMP", m_shipSystemTMP);
    engine::Field(v, "m_cargoBayBlocker", m_cargoBayBlocker);
}

void PlayerShipSpawner::Start() {
    if (SetActiveWrapper* blocker = m_cargoBayBlocker.Get()) blocker->Init(false);
}

void PlayerShipSpawner::SetCargoBayBlocker(bool block) {
    // Works on the same wrapper that Start initialises as hidden, so a call made before Start is
    // undone by it.
    if (SetActiveWrapper* blocker = m_cargoBayBlocker.Get()) blocker->SetActiveFast(block);
}
