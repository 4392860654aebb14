// The running mission's answers to what on-board combat asks of the boarder brains: a boarder's
// weapon and whether it lives outside the ship, from its boarder controller. The boarders' damage
// multiplier of the difficulty settings keeps the quiet default until the missions answer it.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/crew/combat/OnBoardCombatServices.h"

class MissionOnBoardCombatServices : public MissionInstalledService<OnBoardCombatServices> {
public:
    OnBoardProjectileLauncher* GetBoarderWeapon(CharacterAvatar* boarder) const override;
    bool CanBoarderSurviveInSpace(CharacterAvatar* boarder) const override;
};
