// Flies at a point and brakes to a stop within 10 units of it.
#pragma once

#include "game/flight/navigation/NavigationInstructionBase.h"

// Flies to a world position copied at construction, so losing the related object does not end it.
// The begin, cancel and finish hooks are empty because the instruction registers nothing that
// would need undoing.
class NavigationInstructionAlignWithPositionStop : public NavigationInstructionBase {
public:
    // Compared strictly: a ship exactly 10 units away is still flying.
    static constexpr float c_stopDistance = 10.0f;

    NavigationInstructionAlignWithPositionStop(ShipSystems* playerShip, NavigationObject* relatedObject,
                                               const engine::Vector3& targetPosition,
                                               const engine::Vector3& extensionPosition, bool ultraStrict)
        : NavigationInstructionBase(playerShip, relatedObject),
          m_targetPosition(targetPosition),
          m_extensionPosition(extensionPosition),
          m_ultraStrict(ultraStrict) {}

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

private:
    engine::Vector3 m_targetPosition;
    engine::Vector3 m_extensionPosition;
    bool m_ultraStrict;
};
