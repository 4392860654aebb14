/*
 * Answers which airlock leads from one navigation area to another, by scanning the connections
 * visited as fields, and finds the mesh surface on the area's own object.
 */
#include "game/ship/navigation/NavMeshArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ship/doors/ShipTraversableAirlock.h"

VX_REGISTER_COMPONENT(NavMeshArea);

void NavMeshArea::Connection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_toNavMeshArea", m_toNavMeshArea);
    engine::Field(v, "m_airlockToArea", m_airlockToArea);
}

void NavMeshArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_airlockConnections", m_airlockConnections);
    engine::Field(v, "m_isExternal", m_isExternal);
    engine::Field(v, "m_isBattlestation", m_isBattlestation);
    engine::Field(v, "m_isAwayTeamArea", m_isAwayTeamArea);
}

engine::NavMeshSurface* NavMeshArea::GetNavMeshSurface() const {
    // An empty result is not remembered, so a surface added after a failed lookup is still found
    // on the next call.
    if (!m_surface) m_surface = GetGameObject().GetComponent<engine::NavMeshSurface>();
    return m_surface.Get();
}

ShipTraversableAirlock* NavMeshArea::GetAirLockToArea(const NavMeshArea* nma) const {
    if (!nma) return nullptr;
    // Connections are one-way: an area reached from here answers nothing for the way back unless
    // it lists its own.
    for (const Connection& c : m_airlockConnections)
        if (c.m_toNavMeshArea == nma) return c.m_airlockToArea.Get();
    return nullptr;
}
