// One navigation mesh of the ship or a level (the interior, the hull outside an engine, a battle
// station, an away-team level) and, for every other area reachable from it, the airlock to go
// through first. Ship parts name their areas in scene data, so it lives with them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ShipTraversableAirlock;
namespace engine {
class NavMeshSurface;
}

class NavMeshArea : public engine::Component {
public:
    struct Connection {
        engine::Handle<NavMeshArea> m_toNavMeshArea;
        engine::Handle<ShipTraversableAirlock> m_airlockToArea;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    bool IsExternalToShip() const { return m_isExternal; }
    bool IsBattleStation() const { return m_isBattlestation; }
    bool IsAwayTeamArea() const { return m_isAwayTeamArea; }
    // The airlock of the first connection that leads to `nma`; nullptr when none does.
    ShipTraversableAirlock* GetAirLockToArea(const NavMeshArea* nma) const;
    const std::vector<Connection>& GetAirlockConnections() const { return m_airlockConnections; }
    // The navigation mesh this area marks: the surface on its own object; nullptr when none.
    engine::NavMeshSurface* GetNavMeshSurface() const;

    std::vector<Connection> m_airlockConnections;
    bool m_isExternal = false;
    bool m_isBattlestation = false;
    bool m_isAwayTeamArea = false;

private:
    // Asked by every walking character each frame: found once, again only once it is gone.
    mutable engine::Handle<engine::NavMeshSurface> m_surface;
};
