/*
 * Detaches the movement of a character that enters and then incapacitates it; a missing movement
 * controller or health state skips just that step, and a null character is ignored.
 */
#include "game/awayteam/AwayTeamExternalArea.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"

VX_REGISTER_COMPONENT(AwayTeamExternalArea);

void AwayTeamExternalArea::TriggerWithCharacter(CharacterAvatar* character) {
    if (!character) return;
    if (CharacterMovementController* movement = character->GetMovementController()) movement->ForceDetach();
    if (CharacterHealthState* health = character->GetHealthState()) health->InstantIncapacitate(true);
}
