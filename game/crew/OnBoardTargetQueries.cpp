/*
 * Keeps the one installed set of answers and falls back to a shared default object when none is
 * installed. Install takes no ownership: whoever replaces an instance gets the previous pointer
 * back to restore.
 */
#include "game/crew/OnBoardTargetQueries.h"

#include <limits>

namespace {
OnBoardTargetQueries*& Installed() {
    static OnBoardTargetQueries* installed = nullptr;
    return installed;
}
}  // namespace

OnBoardTargetQueries& OnBoardTargetQueries::Get() {
    static OnBoardTargetQueries quiet;
    return Installed() ? *Installed() : quiet;
}

OnBoardTargetQueries* OnBoardTargetQueries::Install(OnBoardTargetQueries* queries) {
    OnBoardTargetQueries* previous = Installed();
    Installed() = queries;
    return previous;
}

float OnBoardTargetQueries::GetTimeSinceLastAttackedOnBoardTarget(const CharacterAvatar&) const {
    return std::numeric_limits<float>::max();
}
