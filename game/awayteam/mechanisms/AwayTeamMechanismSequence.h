// Steps of on and off signals, each after its own delay of the away team's unpaused wait, run by a
// routine on the sequence's level object (it ends with that object). By default a run waits for
// the one before it and only one run happens in the level's life.
#pragma once

#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismSequence : public AwayTeamMechanism {
public:
    struct AwayTeamMechanismSequenceStep {
        void VisitFields(engine::FieldVisitor& v);
        float m_preDelay = 0.0f;
        AwayTeamMechanismList m_mechanismsOn;
        AwayTeamMechanismList m_mechanismsOff;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool IsRunning() const { return m_isRunning; }
    bool HasFired() const { return m_hasFired; }

    std::vector<AwayTeamMechanismSequenceStep> m_steps;
    bool m_enforceSequential = true;
    bool m_enforceOneRunOnly = true;

private:
    engine::Routine Run();

    bool m_hasFired = false;
    bool m_isRunning = false;
};
