/*
 * Adds the station's own fields to those of ShipLandingPlace and, for a mission start with a spawn
 * point, puts the player ship there when the station starts.
 */
#include "game/missions/stations/LandableStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/SimpleTractorBeamEffect.h"

VX_REGISTER_COMPONENT(LandableStation);

void LandableStation::VisitFields(engine::FieldVisitor& v) {
    ShipLandingPlace::VisitFields(v);
    engine::Field(v, "m_objectTracker", m_objectTracker);
    engine::Field(v, "m_simpleTractorEffects", m_simpleTractorEffects);
    engine::Field(v, "m_missionStartSpawnPosition", m_missionStartSpawnPosition);
    engine::Field(v, "m_isLandable", m_isLandable);
}

void LandableStation::Start() {
    if (m_isMissionStart)
        if (const engine::Transform* spawn = m_missionStartSpawnPosition.Get()) {
            // With no hub, ship source or ship, the placing is skipped and the start goes on.
            const ContextControl* hub = ContextControl::Instance();
            const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
            if (ShipSystems* ship = source ? source->GetShipSystems() : nullptr)
                ship->GetTransform().SetPositionAndRotation(spawn->GetPosition(), spawn->GetRotation());
        }
    // The base start comes after the move, so it finds the ship already at the spawn point.
    ShipLandingPlace::Start();
}
