// On while any player-controlled character is in its area: an on when the first comes in (only
// once the team is out on the level), an off whenever the last leaves.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/doors/CharacterTriggerable.h"

class AwayTeamAreaTriggerMechanism : public CharacterTriggerable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void TriggerWithCharacter(CharacterAvatar* character) override { AddToTrigger(character); }
    void UntriggerWithCharacter(CharacterAvatar* character) override { RemoveFromTrigger(character); }
    void AddToTrigger(CharacterAvatar* character);
    void RemoveFromTrigger(CharacterAvatar* character);

    AwayTeamMechanismList m_connectedMechanisms;

private:
    std::vector<engine::Handle<CharacterAvatar>> m_characters;
};
