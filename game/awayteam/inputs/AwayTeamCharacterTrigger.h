// Latches on the first player-controlled character in (an on, or an off when so set); with
// m_undoWhenVacant it sends the opposite when the last one leaves.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/doors/CharacterTriggerable.h"

class AwayTeamCharacterTrigger : public CharacterTriggerable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void TriggerWithCharacter(CharacterAvatar* character) override;
    void UntriggerWithCharacter(CharacterAvatar* character) override;
    bool IsPressed() const { return m_isPressed; }

    AwayTeamMechanismList m_mechanisms;
    bool m_shouldActivateMechanism = true;
    bool m_undoWhenVacant = false;

private:
    void Send();

    bool m_isPressed = false;
    std::vector<engine::Handle<CharacterAvatar>> m_characters;
};
