// Heals the character with the medical kit in its own hand: it works for the healing time, then
// takes the kit's healing and uses one of its charges. The kit must stay in hand throughout;
// without it the instruction ends and nothing is healed.
#pragma once

#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionHealSelf : public CharacterInstructionBase {
public:
    // The crew panel's heal button asks for this long.
    static constexpr float c_panelHealTime = 3.0f;

    CharacterInstructionHealSelf(CharacterAvatar* characterAvatar, float time);

    bool CanCancel() override { return true; }
    void DoBegin() override { m_currentTime = 0.0f; }
    InstructionBaseRunResult Run() override;

    float m_timeToHeal = c_panelHealTime;
    float m_currentTime = 0.0f;
};
