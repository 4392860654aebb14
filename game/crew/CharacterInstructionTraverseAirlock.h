// Takes a character through an airlock to the walkable area on its other side. So far the
// instruction and the airlock it crosses; the crossing itself comes with the walking instructions.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/CharacterInstructionBase.h"

class ShipTraversableAirlock;

class CharacterInstructionTraverseAirlock : public CharacterInstructionBase {
public:
    CharacterInstructionTraverseAirlock(CharacterAvatar* characterAvatar, ShipTraversableAirlock* airlock);

    ShipTraversableAirlock* GetAirlock() const;

private:
    engine::Handle<ShipTraversableAirlock> m_airlock;
};
