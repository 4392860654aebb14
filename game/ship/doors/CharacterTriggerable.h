// Base of the volumes that react to characters walking into them (internal doors, the away-team
// triggers). The character's own trigger tells them; ship doors implement it, so it lives with them.
#pragma once

#include "engine/core/Component.h"

class CharacterAvatar;

class CharacterTriggerable : public engine::Component {
public:
    virtual void TriggerWithCharacter(CharacterAvatar* character) = 0;
    virtual void UntriggerWithCharacter(CharacterAvatar* character) = 0;
};
