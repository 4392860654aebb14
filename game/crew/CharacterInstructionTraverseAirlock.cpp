#include "game/crew/CharacterInstructionTraverseAirlock.h"

#include "game/ship/ShipTraversableAirlock.h"

CharacterInstructionTraverseAirlock::CharacterInstructionTraverseAirlock(CharacterAvatar* characterAvatar,
                                                                         ShipTraversableAirlock* airlock)
    : CharacterInstructionBase(characterAvatar), m_airlock(airlock) {}

ShipTraversableAirlock* CharacterInstructionTraverseAirlock::GetAirlock() const { return m_airlock.Get(); }
