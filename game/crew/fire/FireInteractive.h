// The use a fire square offers: to a character with an extinguisher in hand, an instant order
// that queues an extinguish instruction aimed at this fire.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/interaction/InteractiveItem.h"

class OnBoardFirePiece;

class FireInteractive : public InteractiveItem {
public:
    FireInteractive();
    void VisitFields(engine::FieldVisitor& v) override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool IsContractStillValid(const InteractionContract& ic) const override;

    engine::Handle<OnBoardFirePiece> m_firePiece;
    InteractionOption m_interaction;
};
