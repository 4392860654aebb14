// The commander speaks a line over the away team's radio, by default once per level.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanismTopBarLine.h"

class AwayTeamMechanismShowCommanderSpeech : public AwayTeamMechanismTopBarLine {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    bool m_onceOnly = true;
    bool m_turnOffWhenSwitchedOff = false;
    float m_showTime = 15.0f;

protected:
    std::shared_ptr<TopBarRequest> Build() const override;
    bool IsOnceOnly() const override { return m_onceOnly; }
    bool TurnsOffWhenSwitchedOff() const override { return m_turnOffWhenSwitchedOff; }
};
