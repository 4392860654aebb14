// Lies collapsed while the character is incapacitated; ends by itself on revival. New orders
// cannot push it aside while the character is down.
#pragma once

#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionIncapacitated : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    bool CanCancel() override;
    InstructionBaseRunResult Run() override;
};
