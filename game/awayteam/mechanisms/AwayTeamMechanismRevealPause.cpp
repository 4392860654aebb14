/*
 * Gives the same flag to the context control and to the manager's cutscene pause; either may be
 * absent without holding up the other.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismRevealPause.h"

#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/control/hub/ContextControl.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismRevealPause);

void AwayTeamMechanismRevealPause::Pause(bool on) {
    if (ContextControl* control = ContextControl::Instance()) control->SetBlockControls(on);
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->DoCutscenePause(on);
}
