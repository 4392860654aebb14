// The home-base dog roams: after an occasional pause it trots to a free walk node, sniffing about
// on arrival now and then. It holds one node at a time.
#pragma once

#include "game/crew/idle/CharacterInstructionHomeBaseRoam.h"

class CharacterInstructionDoDogIdle : public CharacterInstructionHomeBaseRoam {
public:
    using CharacterInstructionHomeBaseRoam::CharacterInstructionHomeBaseRoam;

    InstructionBaseRunResult Run() override;
};
