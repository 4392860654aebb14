// What the interface's touch roads read of the running mission's control hub (mission control
// implements it; the interface never names the hub). Outside a mission there is none.
#pragma once

class MissionInputState {
public:
    virtual ~MissionInputState() = default;

    // Tagging mode is on and one of its drags is in progress: a second finger then does the touching.
    virtual bool IsTaggingModeDrag() const = 0;
    virtual bool HasSelectedCrewMember() const = 0;

    // The hub as found without searching; nullptr when there is none.
    static const MissionInputState* Find();

    using Finder = const MissionInputState* (*)();
    // Mission control installs its lookup when the program starts.
    static void SetFinder(Finder finder);
};
