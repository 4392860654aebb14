/*
 * Keeps a dead character collapsed: each run sets the pose again when there is an avatar with an
 * animation, and never reports itself finished.
 */
#include "game/crew/CharacterInstructionDead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/CharacterAnimation.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterHealthState.h"

InstructionBaseRunResult CharacterInstructionDead::Run() {
    CharacterAvatar* c = GetAvatar();
    if (CharacterAnimation* a = c ? c->GetAnimation() : nullptr) a->SetCollapsed();
    return InstructionBaseRunResult::IsStillRunning;
}
