// The floor of a room still under fog: instead of walking into the unexplored room, a touch sends
// the selected crew to the nearest usable doorway on this room's side. It takes touches only while
// its region is fully fogged and one of its doorways is usable.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/interface/interaction/UISelectable.h"

class NavMeshArea;

class AwayTeamWalkColliderFogged : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessInput() override {}
    int32_t GetTouchPriority() const override { return -10; }
    bool ExcludeFromDirectionalSearches() const override { return true; }
    bool OnTouch(const engine::Touch& touch) override;
    void Drag(const InteractionData& data) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void HoverOver(const InteractionData& data) override { SetCursorPos(data.m_worldRaycastHitPosition); }
    void Hovering(const InteractionData& data) override { SetCursorPos(data.m_worldRaycastHitPosition); }
    void Release() override;
    void HoverOff() override;

    // One doorway and the point on this room's side of it; it starts unusable.
    void AddConnector(engine::Component* connector, engine::Transform* entryPosition);
    void SetConnectorActiveOnOneSide(int index, bool enabled);
    // Touches are taken only while some doorway is usable.
    void SetAllConnectorsSet();
    void SetCanAllowHoverOrClick(bool allowed);
    bool IsAllowedInternally() const { return m_isAllowedInternally; }
    // The usable entry point nearest across the floor (the first of equals), else the origin.
    engine::Vector3 GetNearestPoint(const engine::Vector3& point) const;
    NavMeshArea* GetNavMeshArea() const;

private:
    void SetCursorPos(const engine::Vector3& point);

    bool m_isDown = false;
    bool m_isHover = false;
    bool m_isAllowedInternally = false;
    bool m_canAllowHoverOrClick = true;
    std::vector<engine::Handle<engine::Component>> m_connectorList;
    std::vector<bool> m_enabledList;
    std::vector<engine::Handle<engine::Transform>> m_entryPositions;
};
