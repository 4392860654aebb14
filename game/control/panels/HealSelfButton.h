// A medical kit's order: while hurt, heal oneself for 3 s.
#pragma once

#include "game/control/panels/CarryableItemActionButton.h"

class HealSelfButton : public CarryableItemActionButton {
public:
    static constexpr float c_healingTime = 3.0f;

    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void StartHealBehaviour() { OnClick(); }
};
