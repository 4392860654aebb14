// The --soak-run road through a mission: the player takes off, the weapons' soak run then takes the
// ship to the mission's target area and fights there, and once the fight is won and the way home
// is listed the ship is brought back to the start area as a ship arriving through its first gate,
// and the home station's landing beacon is tagged, which brings it down. A mission the player
// aborts (the pilot's abort, once the way home is listed) is brought home the same way as soon as
// the abort stands, its fight given up, so a road can lose it. The gates on the way are not taken: the run is about the fight
// and the mission's end.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Runtime;
}
class AutoTestFullWeapons;

class MissionSoakRun {
public:
    enum class Stage { WaitingForTakeOff, Fighting, ComingHome, Landing };

    // One look at the mission after a frame: starts the soak run, or brings the ship home.
    void Update(engine::Runtime& runtime);
    Stage GetStage() const { return m_stage; }

private:
    void StartFight(engine::Runtime& runtime);
    void ReturnHome();
    void TagTheBeacon(engine::Runtime& runtime);

    Stage m_stage = Stage::WaitingForTakeOff;
    engine::Handle<AutoTestFullWeapons> m_soak;
};
