// Lies collapsed for good.
#pragma once

#include "game/crew/instructions/CharacterInstructionBase.h"

// Run ignores the health state, so a return to Normal does not end it.
class CharacterInstructionDead : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    bool CanCancel() override { return false; }
    InstructionBaseRunResult Run() override;
};
