// The ship's and the crew's difficulty questions answered by the running mission's manager: the
// enemies' health multipliers (the difficulty option's and the tier's) and the boarders' damage;
// and the state of a linked objective, which the missions' objectives answer themselves.
#pragma once

#include "game/combat/services/MissionCombatShipInteriorServices.h"
#include "game/control/services/MissionOnBoardCombatServices.h"

class MissionDifficultyShipInteriorServices : public MissionCombatShipInteriorServices {
public:
    float GetEnemyHealthMultiplier(bool useDockerMultiplier) const override;
    float GetDifficultyEnemyHealthMultiplier() const override;
    bool IsObjectiveComplete(const engine::Component* objective) const override;
};

class MissionDifficultyOnBoardCombatServices : public MissionOnBoardCombatServices {
public:
    float GetBoarderDamageMultiplier() const override;
};
