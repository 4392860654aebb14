// A passenger leaves the landed ship: it walks to the external door, which opens once it is close,
// and is handed to the landing place on arrival. Told to go while the ship flies, it stays.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class ShipSystems;

class CharacterInstructionDisembarkShip : public CharacterInstructionBase {
public:
    static constexpr float c_doorOpenDistance = 2.0f;
    static constexpr float c_walkThreshold = 0.2f;

    // Without a ship the scene's own is used.
    CharacterInstructionDisembarkShip(CharacterAvatar* avatar, std::function<void()> onDone,
                                      ShipSystems* ship = nullptr);

    bool CanCancel() override { return true; }
    void DoCancel() override;
    InstructionBaseRunResult Run() override;

    std::function<void()> m_onDone;
    bool m_openedDoor = false;

private:
    ShipSystems* GetShip() const;
    void CloseDoor();

    mutable engine::Handle<ShipSystems> m_ship;
    CharacterMovementController::WalkPath m_walkPath;
};
