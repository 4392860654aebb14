// A weapon's order: while an enemy is aboard, seek out the nearest one.
#pragma once

#include "game/control/panels/CarryableItemActionButton.h"

class AttackEnemiesButton : public CarryableItemActionButton {
public:
    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void AttackEnemies() { OnClick(); }
};
