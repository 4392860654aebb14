// A weapon's order: while there are enemies, go for them (aboard the nearest boarder; on an away
// level any enemy the member can find).
#pragma once

#include "game/control/panels/CarryableItemActionButton.h"

class AttackEnemiesButton : public CarryableItemActionButton {
public:
    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void AttackEnemies() { OnClick(); }
};
