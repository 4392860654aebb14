/*
 * Passes a switch signal on to each linked turret that still exists, once the flip and ignore
 * settings have decided its value.
 */
#include "game/awayteam/enemies/AwayTeamMechanismActivateTurret.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/enemies/AwayTeamEnemyTurret.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismActivateTurret);

void AwayTeamMechanismActivateTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_turrets", m_turrets);
    engine::Field(v, "m_flipLogic", m_flipLogic);
    engine::Field(v, "m_switchOnOnly", m_switchOnOnly);
    engine::Field(v, "m_switchOffOnly", m_switchOffOnly);
}

// Sets only the flag; each turret combines it with its power source in its own Tick.
void AwayTeamMechanismActivateTurret::SetAll(bool enabled) {
    for (const auto& handle : m_turrets)
        if (AwayTeamEnemyTurret* turret = handle.Get()) turret->SetEnabled(enabled);
}
