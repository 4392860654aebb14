// Arms or disarms the level's turrets on a signal: on arms them (disarms when flipped), off the
// opposite; either signal can be ignored.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamEnemyTurret;

class AwayTeamMechanismActivateTurret : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override {
        if (!m_switchOffOnly) SetAll(!m_flipLogic);
    }
    void DoSwitchOff() override {
        if (!m_switchOnOnly) SetAll(m_flipLogic);
    }

    std::vector<engine::Handle<AwayTeamEnemyTurret>> m_turrets;
    bool m_flipLogic = false;
    bool m_switchOnOnly = false;
    bool m_switchOffOnly = false;

private:
    void SetAll(bool enabled);
};
