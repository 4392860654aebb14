/*
 * Keeps the character as a handle and resolves it on each GetAvatar call, so callers must test for
 * null.
 */
#include "game/crew/instructions/CharacterInstructionBase.h"

#include "game/crew/hub/CharacterAvatar.h"

CharacterInstructionBase::CharacterInstructionBase(CharacterAvatar* characterAvatar)
    : m_characterAvatar(characterAvatar) {}

CharacterAvatar* CharacterInstructionBase::GetAvatar() const { return m_characterAvatar.Get(); }
