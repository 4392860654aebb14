// Starts or stops a level's forced-return timer on each signal, as set per signal.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamForcedReturnTimer;

class AwayTeamMechanismForcedReturnTimer : public AwayTeamMechanism {
public:
    enum class Effect { DoNothing = 0, StartTimer = 1, StopTimer = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Apply(m_onSwitchOn); }
    void DoSwitchOff() override { Apply(m_onSwitchOff); }

    Effect m_onSwitchOn = Effect::StartTimer;
    Effect m_onSwitchOff = Effect::DoNothing;
    engine::Handle<AwayTeamForcedReturnTimer> m_returnTimer;

private:
    void Apply(Effect effect) const;
};
