// An extinguisher's order: while a fire burns on the ship's grid, go and fight fires.
#pragma once

#include "game/control/panels/CarryableItemActionButton.h"

class ExtinguishFireButton : public CarryableItemActionButton {
public:
    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void StartExtinguishBehaviour() { OnClick(); }
};
