// Tapping an away level's enemy orders the selected member to attack it: the member's target
// finder takes this enemy and it fights it whether or not the enemy is engaging anyone. A downed
// enemy offers no order.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/interaction/InteractiveItem.h"

class CharacterAvatar;

class AwayTeamReravidInteractive : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool IsContractStillValid(const InteractionContract&) const override { return true; }

    engine::Handle<CharacterAvatar> m_thisTarget;

private:
    InteractionOption m_interaction{true};
};
