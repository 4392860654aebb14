// A station in space the player ship lands at: the mission's start (the ship begins landed here),
// its end (landing here comes home), or a stop on the way, landable only while mission code
// allows it. It may let an away team out, and knows the beacon that brings the ship down.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/missions/areas/MissionObjectLocator.h"

class SimpleTractorBeamEffect;

class LandableStation : public ShipLandingPlace {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // A mission start also places the ship at its spawn point, when it has one.
    void Start() override;

    bool IsMissionStart() const { return m_isMissionStart; }
    bool IsMissionEnd() const { return m_isMissionEnd; }
    bool AllowAwayTeam() const { return m_allowAwayTeam; }
    bool IsCurrentlyLandable() const { return m_isLandable; }
    bool IsMarkedForDestroyByAwayTeam() const { return m_hasAwayTeamMarkedForDestroy; }
    MissionObjectLocator* GetObjectTracker() const { return m_objectTracker.Get(); }
    engine::GameObject* GetAwayTeamLevel() const { return m_awayTeamLevel.Get(); }

    void SetLandable(bool landable) { m_isLandable = landable; }
    void SetAwayTeamAllowed(bool allowed) { m_allowAwayTeam = allowed; }
    void SetAwayTeamLevel(engine::GameObject* level) { m_awayTeamLevel = level; }
    void SetMarkedForDestroyByAwayTeam(bool marked) { m_hasAwayTeamMarkedForDestroy = marked; }

    engine::Handle<MissionObjectLocator> m_objectTracker;
    // The station's own beams, which take cargo off the landed ship.
    std::vector<engine::Handle<SimpleTractorBeamEffect>> m_simpleTractorEffects;
    engine::Handle<engine::Transform> m_missionStartSpawnPosition;
    bool m_isLandable = false;
    // Run time: the level an away team enters here, and whether it set the station to blow.
    engine::Handle<engine::GameObject> m_awayTeamLevel;
    bool m_hasAwayTeamMarkedForDestroy = false;
};
