// A burning character without an extinguisher runs from square to square of the tactical grid,
// away from fire (to cover with no fire within two squares, else anywhere it can see), yelping at
// each choice, until its fire goes out.
#pragma once

#include <optional>

#include "engine/math/Vector2Int.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class OnBoardCombatShipTacticalGrid;
class OnBoardFireManager;
struct ShipGridSquare;

class CharacterInstructionDoRunAwayFromFire : public CharacterInstructionBase {
public:
    static constexpr int c_fireFreeRadius = 2;
    static constexpr float c_walkThreshold = 0.2f;

    explicit CharacterInstructionDoRunAwayFromFire(CharacterAvatar* characterAvatar,
                                                   OnBoardFireManager* manager = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    // A new square to run to (none when nowhere will do); each choice yelps.
    void ChooseTarget();
    // The square to run to, looked up in the grid (none when there is no target or no grid).
    ShipGridSquare* GetTargetSquare() const;

    // By position: the grid's squares are its own and go with it.
    std::optional<engine::Vector2Int> m_target;

private:
    OnBoardFireManager* GetManager() const;
    OnBoardCombatShipTacticalGrid* GetGrid() const;
    // The character as the grid's occupant, when it stands on squares as a target.
    bool IsBurning() const;

    mutable engine::Handle<OnBoardFireManager> m_manager;
    CharacterMovementController::WalkPath m_walkPath;
};
