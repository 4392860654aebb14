/*
 * Holds a character down for as long as its health state reads incapacitated; one check decides
 * both when the instruction ends and when it may be cancelled.
 */
#include "game/crew/health/CharacterInstructionIncapacitated.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"

namespace {
// A missing avatar or health state counts as not incapacitated, so Run may use its avatar
// unchecked afterwards.
bool IsIncapacitated(CharacterAvatar* c) {
    CharacterHealthState* h = c ? c->GetHealthState() : nullptr;
    return h && h->GetCurrentState() == CharacterHealthState::CharacterState::Incapacitated;
}
}  // namespace

bool CharacterInstructionIncapacitated::CanCancel() { return !IsIncapacitated(GetAvatar()); }

InstructionBaseRunResult CharacterInstructionIncapacitated::Run() {
    CharacterAvatar* c = GetAvatar();
    if (!IsIncapacitated(c)) return InstructionBaseRunResult::IsFinished;
    if (CharacterAnimation* a = c->GetAnimation()) a->SetCollapsed();
    return InstructionBaseRunResult::IsStillRunning;
}
