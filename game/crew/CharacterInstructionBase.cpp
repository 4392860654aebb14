/*
 * Holds the character an instruction acts on; the instructions here check GetAvatar for null.
 */
#include "game/crew/CharacterInstructionBase.h"

#include "game/crew/CharacterAvatar.h"

CharacterInstructionBase::CharacterInstructionBase(CharacterAvatar* characterAvatar)
    : m_characterAvatar(characterAvatar) {}

CharacterAvatar* CharacterInstructionBase::GetAvatar() const { return m_characterAvatar.Get(); }
