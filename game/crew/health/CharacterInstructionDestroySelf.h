// Removes the character's object at once (a recruit's character leaving the screen).
#pragma once

#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionDestroySelf : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    bool CanCancel() override { return false; }
    InstructionBaseRunResult Run() override;
};
