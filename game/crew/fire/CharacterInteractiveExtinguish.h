// The use every character offers while it burns: a crew member with an extinguisher in hand can
// be ordered to put it out.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/interaction/InteractiveItem.h"

class CharacterAvatar;

class CharacterInteractiveExtinguish : public InteractiveItem {
public:
    CharacterInteractiveExtinguish();
    void VisitFields(engine::FieldVisitor& v) override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;

    engine::Handle<CharacterAvatar> m_characterSelf;
    InteractionOption m_interaction;
};
