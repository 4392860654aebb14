/*
 * Gives an enemy in an away level its tap order. GetInteraction decides whether the order is on
 * offer, and FinishContractInternal later carries it out through the member's target finder and
 * instruction runner. Both read the m_thisTarget handle afresh, so an enemy that is gone gives
 * neither an offer nor an attack.
 */
#include "game/awayteam/enemies/AwayTeamReravidInteractive.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(AwayTeamReravidInteractive);

void AwayTeamReravidInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_thisTarget", m_thisTarget);
}

const InteractiveItem::InteractionOption* AwayTeamReravidInteractive::GetInteraction(InteractiveItemUser*) {
    const CharacterAvatar* enemy = m_thisTarget.Get();
    const CharacterHealthState* health = enemy ? enemy->GetHealthState() : nullptr;
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal ? &m_interaction
                                                                                               : nullptr;
}

void AwayTeamReravidInteractive::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    auto* member = dynamic_cast<CharacterAvatar*>(ic.m_forCharacter.Get());
    const CharacterAvatar* enemy = m_thisTarget.Get();
    // IsContractStillValid never withdraws a contract, so the enemy may have vanished by now; the
    // user may also be something other than a CharacterAvatar.
    if (!member || !enemy) return;
    if (OnBoardTargetFinder* finder = member->GetTargetFinder()) finder->SetCurrentTarget(enemy->GetSelfTarget());
    if (InstructionRunner* runner = member->GetInstructionRunner())
        runner->QueueAction(std::make_shared<CharacterInstructionAwayTeamAttackEnemy>(member, false), true);
}
