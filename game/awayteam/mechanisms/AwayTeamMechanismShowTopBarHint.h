// A hint on the top bar while switched on; with a time-out it also goes by itself after that many
// seconds of game time. A hint without one stays until switched off or its level object goes.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismTopBarLine.h"

class AwayTeamMechanismShowTopBarHint : public AwayTeamMechanismTopBarLine {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    bool m_onceOnly = false;
    float m_timeOutOptional = 0.0f;
    bool m_turnOffWhenSwitchedOff = true;

protected:
    std::shared_ptr<TopBarRequest> Build() const override;
    bool IsOnceOnly() const override { return m_onceOnly; }
    bool TurnsOffWhenSwitchedOff() const override { return m_turnOffWhenSwitchedOff; }
    void OnShown() override;

private:
    engine::Routine TimeOut();

    engine::RoutineId m_timeOut = 0;
};
