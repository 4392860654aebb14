// The holder through which mission code reaches the player ship: the ship's parts registry is
// scene data here, and the spawner makes it the ship that ship-local positions are measured in.
// It also owns the cargo-bay blocker, hidden at start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/ship/systems/ShipSystems.h"

class SetActiveWrapper;

class PlayerShipSpawner : public engine::Component, public PlayerShipSource {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    ShipSystems* GetShipSystems() const override { return m_shipSystemTMP.Get(); }

    // The ship is part of the scene: nothing to bring in (the control hub still asks at its start).
    void Spawn() {}
    void SetCargoBayBlocker(bool block);

    engine::Handle<ShipSystems> m_shipSystemTMP;
    engine::Handle<SetActiveWrapper> m_cargoBayBlocker;
};
