// Brings the mission's player ship in: the ship's parts registry is scene data here, and the
// spawner makes it the ship that ship-local positions are measured in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/ship/systems/ShipSystems.h"

class PlayerShipSpawner : public engine::Component, public PlayerShipSource {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    ShipSystems* GetShipSystems() const override { return m_shipSystemTMP.Get(); }

    engine::Handle<ShipSystems> m_shipSystemTMP;
};
