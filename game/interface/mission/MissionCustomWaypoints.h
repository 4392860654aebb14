// What the interface asks of the player ship's custom waypoint manager (mission control implements
// it; reached through MissionInputState::GetCustomWaypointManager).
#pragma once

class MissionCustomWaypoints {
public:
    virtual ~MissionCustomWaypoints() = default;

    // Destroys the current waypoint; with onlyIfIncomplete only one not yet fully tagged.
    virtual void CancelCurrentWaypoint(bool onlyIfIncomplete) = 0;
    // Places the waypoint ahead of the tagging camera, creating it when there is none.
    virtual void CreateOrUpdateCurrentWaypoint() = 0;
    // Marks the current waypoint as being tagged this step.
    virtual void TickWP() = 0;
    // Some point ahead of the tagging camera may take the waypoint.
    virtual bool IsWithinBounds() const { return false; }
    virtual bool DoesCustomWaypointExist() const { return false; }
};
