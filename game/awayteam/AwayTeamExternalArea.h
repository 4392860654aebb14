// The volume outside an away-team station: a character that walks into it is cut loose and dies
// at once, whatever its health.
#pragma once

#include "game/ship/doors/CharacterTriggerable.h"

class AwayTeamExternalArea : public CharacterTriggerable {
public:
    void TriggerWithCharacter(CharacterAvatar* character) override;
    void UntriggerWithCharacter(CharacterAvatar*) override {}
};
