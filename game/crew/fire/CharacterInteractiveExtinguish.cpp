/*
 * Offers a burning character as something to extinguish and turns an accepted offer into an order.
 * The offer looks at two characters: the one in m_characterSelf, whose fire controller must be
 * burning, and the asking one, who must hold an extinguisher. Starting the contract queues the
 * instruction on the asking character's runner, with the burning one's controller as its target.
 */
#include "game/crew/fire/CharacterInteractiveExtinguish.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(CharacterInteractiveExtinguish);

CharacterInteractiveExtinguish::CharacterInteractiveExtinguish() : m_interaction(true) {}

void CharacterInteractiveExtinguish::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_characterSelf", m_characterSelf);
}

namespace {
CharacterFireController* FireOf(CharacterAvatar* c) { return c ? c->GetFireController() : nullptr; }
}  // namespace

const InteractiveItem::InteractionOption* CharacterInteractiveExtinguish::GetInteraction(
    InteractiveItemUser* forCharacter) {
    CharacterFireController* fire = FireOf(m_characterSelf.Get());
    CharacterAvatar* asking = CharacterAvatar::From(forCharacter);
    // The asking character is tested before GetCarried because that call takes a reference.
    if (!fire || !fire->IsOnFire() || !asking || !FireExtinguisher::GetCarried(*asking)) return nullptr;
    return &m_interaction;
}

void CharacterInteractiveExtinguish::StartContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    CharacterAvatar* asking = CharacterAvatar::From(ic.m_forCharacter.Get());
    CharacterFireController* fire = FireOf(m_characterSelf.Get());
    InstructionRunner* runner = asking ? asking->GetInstructionRunner() : nullptr;
    if (!runner || !fire) return;
    // The cast passes the controller as an IFire, the same type FireInteractive passes for a fire
    // square.
    runner->QueueAction(MakeInstruction<CharacterInstructionExtinguishFire>(asking, static_cast<IFire*>(fire)), true);
}
