/*
 * Sends a burning character running from one grid square to the next. Beginning the order takes
 * the character off its station and chooses a first square; each run then walks towards it,
 * chooses again when the square fills up or is reached, and finishes once the character no longer
 * burns. The target is kept as a grid position and the path as a cache, and choosing a target
 * resets both together. The fire manager and the grid are looked up when needed, and either may be
 * absent.
 */
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/Station.h"

CharacterInstructionDoRunAwayFromFire::CharacterInstructionDoRunAwayFromFire(CharacterAvatar* characterAvatar,
                                                                             OnBoardFireManager* manager)
    : CharacterInstructionBase(characterAvatar), m_manager(manager) {}

// Caches the manager in a handle and looks it up again when the handle no longer resolves. The
// result can still be null, so callers check it.
OnBoardFireManager* CharacterInstructionDoRunAwayFromFire::GetManager() const {
    if (OnBoardFireManager* m = m_manager.Get()) return m;
    m_manager = OnBoardFireManager::FromShip(PositionConverter::GetShipSystems());
    return m_manager.Get();
}

// The manager's own grid comes first, so that squares and fires are looked up on the same grid;
// the shared instance is the fallback.
OnBoardCombatShipTacticalGrid* CharacterInstructionDoRunAwayFromFire::GetGrid() const {
    OnBoardFireManager* manager = GetManager();
    if (manager && manager->m_onBoardGrid) return manager->m_onBoardGrid.Get();
    return OnBoardCombatShipTacticalGrid::Instance();
}

bool CharacterInstructionDoRunAwayFromFire::IsBurning() const {
    CharacterAvatar* self = GetAvatar();
    CharacterFireController* fire = self ? self->GetFireController() : nullptr;
    return fire && fire->IsOnFire();
}

void CharacterInstructionDoRunAwayFromFire::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    CharacterInMissionController* controller = self ? self->GetInMissionController() : nullptr;
    if (Station* station = controller ? controller->GetCurrentStation() : nullptr)
        controller->LeaveStation(station, false, false);
    ChooseTarget();
}

ShipGridSquare* CharacterInstructionDoRunAwayFromFire::GetTargetSquare() const {
    OnBoardCombatShipTacticalGrid* grid = m_target ? GetGrid() : nullptr;
    return grid ? grid->GetGridSquare(m_target->x, m_target->y) : nullptr;
}

// The old target and path go first, so an early return leaves no target instead of a stale one.
void CharacterInstructionDoRunAwayFromFire::ChooseTarget() {
    m_target.reset();
    m_walkPath.Clear();
    CharacterAvatar* self = GetAvatar();
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    PositionConverter* pc = self ? self->GetPositionConverter() : nullptr;
    if (!grid || !pc) return;
    // The square the character occupies as a target wins; its position is used only when it
    // occupies none.
    ShipGridSquare* here = grid->GetSquareOf(self->GetSelfTarget());
    if (!here) here = grid->GetGridSquare(pc->GetShipLocalPosition());
    if (!here) return;
    OnBoardFireManager* manager = GetManager();
    ShipGridSquare* choice =
        grid->GetFreeSquareRandom(here->m_goodCoverFromThisPositions, [manager](ShipGridSquare* s) {
            // With a radius of 2, a fire at x = 2 rules out cover at 0 and 1 but not at 8. Without
            // a manager no square is ruled out.
            return !manager || !manager->IsAreaOnFire(s->m_gridX, s->m_gridZ, c_fireFreeRadius);
        });
    // The fallback does not look for fire nearby, so the square may lie close to one. If this
    // fails too, the target stays empty.
    if (!choice) choice = grid->GetFreeSquareRandom(here->m_lineOfSightToThisPositions);
    if (choice) m_target = choice->GetPos();
    if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance()) {
        const auto& pain = StaticSpeechSets::CrewmanPain;
        speech->RequestNewSpeechYelp(
            pain[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(pain.size())))], self);
    }
}

InstructionBaseRunResult CharacterInstructionDoRunAwayFromFire::Run() {
    CharacterAvatar* self = GetAvatar();
    OnBoardCombatShipTacticalGrid* grid = GetGrid();
    if (!self) return InstructionBaseRunResult::IsFinished;
    // A target square can only come from an existing grid, so the grid needs no null check here.
    if (ShipGridSquare* target = GetTargetSquare(); target && grid->IsSquareFull(target, self->GetSelfTarget()))
        ChooseTarget();
    if (!IsBurning()) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController* movement = self->GetMovementController();
    // Looked up again, because ChooseTarget may have moved or cleared the target.
    ShipGridSquare* target = GetTargetSquare();
    // With nowhere to run the order stays active and the character stays put until its fire is
    // out.
    if (!target || !movement) return InstructionBaseRunResult::IsStillRunning;
    CharacterMovementController::WalkPath& path = movement->GetWalkPath(target->m_shipLocalCentrePosition, m_walkPath);
    if (movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false)) {
        CharacterFireController* fire = self->GetFireController();
        // On arrival the character runs on, unless someone is spraying it: then it holds still so
        // that the spray can work.
        if (!fire || !fire->GetBeingExtinguished()) ChooseTarget();
    }
    return InstructionBaseRunResult::IsStillRunning;
}
