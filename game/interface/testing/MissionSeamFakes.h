// Test stand-ins for the mission's control hub, tag manager, custom waypoints and game speed
// controls: each records what it is asked and installs itself as the one the interface finds for
// as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "game/interface/mission/MissionCustomWaypoints.h"
#include "game/interface/mission/MissionGameSpeedControls.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/mission/MissionTagManager.h"

namespace mission_fakes {

// Has no finder of its own: code under test reaches it through FakeHub::GetTagManager, once a test
// has put its address in the hub's tagManager.
class FakeTagManager : public MissionTagManager {
public:
    void TriggerManualPriorityTarget() override { ++priorityTriggers; }
    int priorityTriggers = 0;
};

class FakeWaypoints : public MissionCustomWaypoints {
public:
    void CancelCurrentWaypoint(bool onlyIfIncomplete) override {
        // The three calls share one log, so a test can check their order as well as their number.
        // The flag survives only in the choice of string.
        calls.push_back(onlyIfIncomplete ? "CancelIfIncomplete" : "Cancel");
    }
    void CreateOrUpdateCurrentWaypoint() override { calls.push_back("CreateOrUpdate"); }
    void TickWP() override { calls.push_back("Tick"); }
    std::vector<std::string> calls;
};

class FakeHub : public MissionInputState {
public:
    // Swaps in the finder first and keeps the one it replaced for the destructor to put back.
    // Current() is a single slot, so keep one hub alive at a time: destroying a second would empty
    // the slot while the first still lives.
    FakeHub() : m_previous(MissionInputState::SetFinder(&FindCurrent)) { Current() = this; }
    ~FakeHub() override {
        Current() = nullptr;
        MissionInputState::SetFinder(m_previous);
    }
    // A copy's destructor would clear Current() and put the old finder back while the original was
    // still in use.
    FakeHub(const FakeHub&) = delete;
    FakeHub& operator=(const FakeHub&) = delete;

    // Needs both flags: dragging set to true with taggingMode false still reports no drag.
    bool IsTaggingModeDrag() const override { return taggingMode && dragging; }
    bool HasSelectedCrewMember() const override { return false; }
    bool IsInTaggingMode() const override { return taggingMode; }
    int GetGameControlBlockRequests() const override { return blockRequests; }
    int GetLockTaggingRequests() const override { return lockRequests; }
    bool IsInCinematicMode() const override { return cinematic; }
    void ClearCrewSelection() override { ++clearSelectionCalls; }
    void SetTaggingMode(bool on) override {
        taggingMode = on;
        // Counts calls, not changes: setting true twice adds 2. ToggleTaggingMode comes through
        // here too, so a toggle adds 1.
        ++setTaggingModeCalls;
    }
    void ToggleTaggingMode() override { SetTaggingMode(!taggingMode); }
    void SetDragging(bool on) override {
        dragging = on;
        ++setDraggingCalls;
    }
    MissionTagManager* GetTagManager() const override { return tagManager; }
    MissionCustomWaypoints* GetCustomWaypointManager() const override { return waypoints; }
    engine::GameObject* GetPlayerShipSystemsObject() const override { return shipSystems; }

    bool taggingMode = false;
    bool dragging = false;
    int blockRequests = 0;
    int lockRequests = 0;
    bool cinematic = false;
    int setTaggingModeCalls = 0;
    int setDraggingCalls = 0;
    int clearSelectionCalls = 0;
    // These three pointers are borrowed, not owned. They stay null until a test sets them, and the
    // getters hand that null on.
    MissionTagManager* tagManager = nullptr;
    MissionCustomWaypoints* waypoints = nullptr;
    engine::GameObject* shipSystems = nullptr;

private:
    // Returns a reference to the function's static pointer so that the constructor and destructor
    // can assign through it; this also avoids an out-of-class definition.
    static FakeHub*& Current() {
        static FakeHub* current = nullptr;
        return current;
    }
    static MissionInputState* FindCurrent() { return Current(); }
    MissionInputState::Finder m_previous;
};

// Keeps its own slot and finder, separate from FakeHub's, so the two can be created and destroyed
// in either order. Within this type the same limit of one live object applies.
class FakeSpeedControls : public MissionGameSpeedControls {
public:
    FakeSpeedControls() : m_previous(MissionGameSpeedControls::SetFinder(&FindCurrent)) { Current() = this; }
    ~FakeSpeedControls() override {
        Current() = nullptr;
        MissionGameSpeedControls::SetFinder(m_previous);
    }
    FakeSpeedControls(const FakeSpeedControls&) = delete;
    FakeSpeedControls& operator=(const FakeSpeedControls&) = delete;

    void SlowHeld() override { calls.push_back("SlowHeld"); }
    void FastForwardPressed() override { calls.push_back("FastForwardPressed"); }
    std::vector<std::string> calls;

private:
    static FakeSpeedControls*& Current() {
        static FakeSpeedControls* current = nullptr;
        return current;
    }
    static MissionGameSpeedControls* FindCurrent() { return Current(); }
    MissionGameSpeedControls::Finder m_previous;
};

}  // namespace mission_fakes
