/*
 * Asks the runtime to destroy the character's object on the first run, and reports that it is
 * still running so that no later order follows.
 */
#include "game/crew/health/CharacterInstructionDestroySelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"

InstructionBaseRunResult CharacterInstructionDestroySelf::Run() {
    CharacterAvatar* c = GetAvatar();
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    if (c && rt) rt->Destroy(&c->GetGameObject());
    return InstructionBaseRunResult::IsStillRunning;
}
