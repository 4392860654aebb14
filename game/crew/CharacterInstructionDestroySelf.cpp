/*
 * Destroys the character's game object through the current runtime, or does nothing without an
 * avatar or runtime. It reports itself still running either way.
 */
#include "game/crew/CharacterInstructionDestroySelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/CharacterAnimation.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterHealthState.h"

InstructionBaseRunResult CharacterInstructionDestroySelf::Run() {
    CharacterAvatar* c = GetAvatar();
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    if (c && rt) rt->Destroy(&c->GetGameObject());
    return InstructionBaseRunResult::IsStillRunning;
}
