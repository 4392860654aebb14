/*
 * Both answers start from the boarder's controller, looked up anew on each call.
 */
#include "game/control/services/MissionOnBoardCombatServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/EnemyBoarderController.h"

VX_REGISTER_COMPONENT(MissionOnBoardCombatServices);

OnBoardProjectileLauncher* MissionOnBoardCombatServices::GetBoarderWeapon(CharacterAvatar* boarder) const {
    const EnemyBoarderController* controller = boarder ? EnemyBoarderController::Of(boarder) : nullptr;
    // A null boarder, or one without a controller, has no weapon.
    return controller ? controller->GetWeapon() : nullptr;
}

bool MissionOnBoardCombatServices::CanBoarderSurviveInSpace(CharacterAvatar* boarder) const {
    const EnemyBoarderController* controller = boarder ? EnemyBoarderController::Of(boarder) : nullptr;
    // Without a controller the boarder counts as unable to survive outside, the same as a
    // controller that says no.
    return controller && controller->CanSurviveInSpace();
}
