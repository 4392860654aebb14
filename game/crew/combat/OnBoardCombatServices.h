// What on-board combat asks of the subsystems above the crew (missions) and of
// the boarder brains, through one narrow interface. The mission installs its implementation for as
// long as it runs; without one the answers are the quiet ones below (no boarder damage bonus, no
// boarder weapon, no boarder that lives outside), which is what headless tests of the crew want.
#pragma once

#include "engine/core/InstallableService.h"

class CharacterAvatar;
class OnBoardProjectileLauncher;

class OnBoardCombatServices : public engine::InstallableService<OnBoardCombatServices> {
public:
    virtual ~OnBoardCombatServices() = default;

    // Missions: the multiplier on boarders' damage.
    virtual float GetBoarderDamageMultiplier() const { return 1.0f; }
    // Boarder controllers: the weapon of a boarder's controller.
    virtual OnBoardProjectileLauncher* GetBoarderWeapon(CharacterAvatar* boarder) const { return nullptr; }
    // Boarder controllers: the boarder can live outside the ship (an android on the hull).
    virtual bool CanBoarderSurviveInSpace(CharacterAvatar* boarder) const { return false; }
};
