/*
 * Keeps a dead character collapsed by asking for the pose again on every run, and never finishes,
 * so it does not give way to later orders.
 */
#include "game/crew/health/CharacterInstructionDead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"

InstructionBaseRunResult CharacterInstructionDead::Run() {
    CharacterAvatar* c = GetAvatar();
    if (CharacterAnimation* a = c ? c->GetAnimation() : nullptr) a->SetCollapsed();
    return InstructionBaseRunResult::IsStillRunning;
}
