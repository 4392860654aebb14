// Whether a campaign mission is being played, for the achievement checks that run on every frame of
// a mission (the missions subsystem implements it on its mission manager; the frame never names
// the manager). There is none outside the mission scene.
#pragma once

class AchievementMissionState {
public:
    virtual ~AchievementMissionState() = default;

    // The manager's current mission is set.
    virtual bool HasCurrentMission() const = 0;

    // The mission manager as found without searching for one; nullptr when there is none.
    static const AchievementMissionState* Find();

    using Finder = const AchievementMissionState* (*)();
    // The missions subsystem installs its lookup when the program starts.
    static void SetFinder(Finder finder);
};
