/*
 * Makes a fire square usable by whoever holds an extinguisher. The same carrying test decides both
 * whether the use is offered and whether a running contract stays valid, so putting the
 * extinguisher away ends both. Finishing the contract queues the extinguish instruction on that
 * character's runner.
 */
#include "game/crew/fire/FireInteractive.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(FireInteractive);

FireInteractive::FireInteractive() : m_interaction(true) {}

void FireInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_firePiece", m_firePiece);
}

namespace {
// A user that is not a character counts as carrying nothing.
bool CarriesExtinguisher(InteractiveItemUser* user) {
    CharacterAvatar* c = CharacterAvatar::From(user);
    return c && FireExtinguisher::GetCarried(*c);
}
}  // namespace

const InteractiveItem::InteractionOption* FireInteractive::GetInteraction(InteractiveItemUser* forCharacter) {
    return CarriesExtinguisher(forCharacter) ? &m_interaction : nullptr;
}

bool FireInteractive::IsContractStillValid(const InteractionContract& ic) const {
    return CarriesExtinguisher(ic.m_forCharacter.Get());
}

void FireInteractive::FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    CharacterAvatar* c = CharacterAvatar::From(ic.m_forCharacter.Get());
    InstructionRunner* runner = c ? c->GetInstructionRunner() : nullptr;
    // Both ends are needed: a runner to take the order and a fire piece to aim it at. If either is
    // absent, the contract finishes without queuing anything.
    if (!runner || !m_firePiece) return;
    runner->QueueAction(MakeInstruction<CharacterInstructionExtinguishFire>(c, static_cast<IFire*>(m_firePiece.Get())),
                        false);
}
