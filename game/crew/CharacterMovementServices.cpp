#include "game/crew/CharacterMovementServices.h"

namespace {
CharacterMovementServices s_default;
CharacterMovementServices* s_installed = nullptr;
}  // namespace

CharacterMovementServices& CharacterMovementServices::Get() { return s_installed ? *s_installed : s_default; }

CharacterMovementServices* CharacterMovementServices::Install(CharacterMovementServices* services) {
    CharacterMovementServices* previous = s_installed;
    s_installed = services;
    return previous;
}
