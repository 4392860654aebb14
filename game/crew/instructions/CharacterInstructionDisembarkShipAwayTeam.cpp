/*
 * Walks a character off the mesh to an end transform supplied by the ship. DoBegin puts out the
 * fire and switches movement to the cut-scene, then Run polls the walk until it reports arrival.
 * Neither of them calls m_onDone: that is left to DoCancel, so a normal finish is silent.
 */
#include "game/crew/instructions/CharacterInstructionDisembarkShipAwayTeam.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

CharacterInstructionDisembarkShipAwayTeam::CharacterInstructionDisembarkShipAwayTeam(CharacterAvatar* avatar,
                                                                                     std::function<void()> onDone,
                                                                                     ShipSystems* ship)
    : CharacterInstructionBase(avatar), m_onDone(std::move(onDone)), m_ship(ship) {}

ShipSystems* CharacterInstructionDisembarkShipAwayTeam::GetShip() const {
    if (ShipSystems* s = m_ship.Get()) return s;
    // Reached when no ship was given or the handle has gone empty; the result is kept for later
    // calls.
    m_ship = PositionConverter::GetShipSystems();
    return m_ship.Get();
}

void CharacterInstructionDisembarkShipAwayTeam::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    if (!self) return;
    if (auto* fire = self->GetFireController()) fire->DoExtinguishImmediate();
    if (CharacterMovementController* movement = self->GetMovementController()) movement->SetAwayTeamCutsceneStart();
}

InstructionBaseRunResult CharacterInstructionDisembarkShipAwayTeam::Run() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    ShipSystems* ship = GetShip();
    engine::Transform* end = ship ? ship->GetAwayTeamDisembarkEndTransform() : nullptr;
    // Without an end transform there is nowhere to walk, so the instruction finishes where the
    // character stands.
    if (!movement || !end) return InstructionBaseRunResult::IsFinished;
    // The target is relative to the transform's parent, not a world position, so moving the parent
    // does not change it.
    return movement->WalkTowardsNonNavmeshPositionIsFinished(end->GetLocalPosition())
               ? InstructionBaseRunResult::IsFinished
               : InstructionBaseRunResult::IsStillRunning;
}
