// What the interface reads of the running mission's control hub and asks of it (mission control
// implements it; the interface never names the hub). Outside a mission there is none.
#pragma once

namespace engine {
class GameObject;
}
class MissionTagManager;
class MissionCustomWaypoints;

class MissionInputState {
public:
    virtual ~MissionInputState() = default;

    // Tagging mode is on and one of its drags is in progress: a second finger then does the touching.
    virtual bool IsTaggingModeDrag() const = 0;
    virtual bool HasSelectedCrewMember() const = 0;
    virtual bool IsInTaggingMode() const = 0;
    // Counts of the requests that block game control and that lock tagging mode.
    virtual int GetGameControlBlockRequests() const = 0;
    virtual int GetLockTaggingRequests() const = 0;
    virtual bool IsInCinematicMode() const = 0;

    // No crew member is selected afterwards.
    virtual void ClearCrewSelection() = 0;
    virtual void SetTaggingMode(bool on) = 0;
    virtual void ToggleTaggingMode() = 0;
    // The touch camera drag source reports the end of its drag here.
    virtual void SetDragging(bool dragging) = 0;

    // Each nullptr while the mission has none.
    virtual MissionTagManager* GetTagManager() const = 0;
    virtual MissionCustomWaypoints* GetCustomWaypointManager() const = 0;
    // The player ship's systems object, under which its touchable selectables live.
    virtual engine::GameObject* GetPlayerShipSystemsObject() const = 0;

    // The hub as found without searching; nullptr when there is none.
    static MissionInputState* Find();

    using Finder = MissionInputState* (*)();
    // Mission control installs its lookup when the program starts; answers the one it replaces.
    static Finder SetFinder(Finder finder);
};
