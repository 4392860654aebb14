// The one waypoint the player can place in tagging mode, on the player ship: put on the tagging
// camera's view line (500 units ahead, else 300, else 100) where that point lies within the
// area's bounds, moved with the view while the create input is held, and removed on request.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/interface/mission/MissionCustomWaypoints.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class CustomNavigationWaypoint;

class CustomWaypointManager : public engine::Component, public MissionCustomWaypoints {
public:
    static constexpr float c_originRadius = 1500.0f;
    static constexpr float c_singleCentreRadius = 1750.0f;
    static constexpr float c_multiCentreRadius = 1250.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Within 1500 of the origin, else strictly within reach of one of the area's central points.
    static bool TryPosition(const engine::Vector3& p, const std::vector<engine::Vector3>& centralPoints);
    bool TryPosition(const engine::Vector3& p) const;
    bool IsWithinBounds() const override;
    bool IsPositionValid() const { return IsWithinBounds(); }
    // The first of the three points ahead of the view that passes, if any.
    bool FindPosition(engine::Vector3& out) const;
    bool DoesCustomWaypointExist() const override { return m_currentCustomWaypoint.IsAlive(); }
    engine::GameObject* GetCustomWaypoint() const { return m_currentCustomWaypoint.Get(); }
    void CancelCurrentWaypoint(bool onlyIfIncomplete) override;
    void CreateOrUpdateCurrentWaypoint() override;
    void TickWP() override;

    engine::Template* m_customWaypointPrefab = nullptr;
    engine::Handle<engine::Transform> m_taggingCameraForward;
    float m_normalDistance = 500.0f;
    float m_backupDistance1 = 300.0f;
    float m_backupDistance2 = 100.0f;
    bool m_hasCustomWaypoint = false;
    engine::Handle<engine::GameObject> m_currentCustomWaypoint;

private:
    CustomNavigationWaypoint* Waypoint() const;
    void DestroyWaypoint();
};
