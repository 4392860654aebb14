// Lets a defeat-enemies objective complete, a short while after the on signal (each on signal
// starts its own wait); an off does nothing.
#pragma once

#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class MissionObjectiveAwayTeamDefeatEnemies;

class AwayTeamMechanismSetClearEnemiesObjectiveCompletable : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { StartRoutine(Allow()); }
    void DoSwitchOff() override {}

    float m_delay = 2.5f;
    engine::Handle<MissionObjectiveAwayTeamDefeatEnemies> m_objective;

private:
    engine::Routine Allow();
};
