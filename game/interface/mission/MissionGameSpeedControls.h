// What the interface asks of the mission's game speed controls (mission control implements it and
// installs the lookup). Outside a mission there are none.
#pragma once

class MissionGameSpeedControls {
public:
    virtual ~MissionGameSpeedControls() = default;

    // Releases a held slow-down, or holds one when it can (ending fast forward).
    virtual void SlowHeld() = 0;
    // Toggles fast forward.
    virtual void FastForwardPressed() = 0;

    static MissionGameSpeedControls* Find();

    using Finder = MissionGameSpeedControls* (*)();
    // Answers the lookup it replaces.
    static Finder SetFinder(Finder finder);
};
