/*
 * Keeps one process-wide lookup function, empty until SetFinder installs it, and asks it anew on
 * each Find, so no hub pointer is stored here.
 */
#include "game/ship/interaction/ShipInteractionHub.h"

#include "game/frame/startup/CurrentGameState.h"

namespace {
ShipInteractionHub::Finder& CurrentFinder() {
    static ShipInteractionHub::Finder finder = nullptr;
    return finder;
}
}  // namespace

ShipInteractionHub* ShipInteractionHub::Find() {
    Finder finder = CurrentFinder();
    return finder ? finder() : nullptr;
}

ShipInteractionHub* ShipInteractionHub::FindInMission() {
    const CurrentGameState* state = CurrentGameState::Instance();
    if (!state || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return nullptr;
    return Find();
}

// Passing the answer back in later restores the earlier lookup; null removes it, and Find then
// answers null.
ShipInteractionHub::Finder ShipInteractionHub::SetFinder(Finder finder) {
    Finder previous = CurrentFinder();
    CurrentFinder() = finder;
    return previous;
}
