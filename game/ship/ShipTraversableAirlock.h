// An airlock between the interior's walkable area and an outside area of the hull. So far its
// two sides; the passage itself comes with the walking instructions.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/ship/InteractiveItem.h"

class ShipTraversableAirlock : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    NavMeshArea* GetInternalNavMeshArea() const { return m_navMeshAreaInternal.Get(); }
    NavMeshArea* GetExternalNavMeshArea() const { return m_navMeshAreaExternal.Get(); }
    engine::Transform* GetInternalTransform() const { return m_internalPosition.Get(); }
    engine::Transform* GetExternalTransform() const { return m_externalPosition.Get(); }
    const std::string& GetEnterAirlockAnim() const { return m_enterAirlockAnimName; }
    const std::string& GetExitAirlockAnim() const { return m_exitAirlockAnimName; }
    // The area on the other side for a character coming from `fromArea`, and where it comes out.
    NavMeshArea* GetNavMeshArea(const NavMeshArea* fromArea, engine::Transform*& traversePosition) const;

    engine::Handle<NavMeshArea> m_navMeshAreaInternal;
    engine::Handle<NavMeshArea> m_navMeshAreaExternal;
    engine::Handle<engine::Transform> m_internalPosition;
    engine::Handle<engine::Transform> m_externalPosition;
    std::string m_enterAirlockAnimName = "EnterShipAirlockL";
    std::string m_exitAirlockAnimName = "ExitShipAirlockL";
};
