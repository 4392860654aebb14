// Flies to a point (the custom waypoint) and ends within 30 units of it, or once it is gone.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class NavigationInstructionReachPosition : public NavigationInstructionBase {
public:
    static constexpr float c_reachedDistance = 30.0f;

    NavigationInstructionReachPosition(ShipSystems* playerShip, NavigationObject* relatedObject,
                                       engine::Transform* targetPosition)
        : NavigationInstructionBase(playerShip, relatedObject), m_targetPosition(targetPosition) {}

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<engine::Transform> m_targetPosition;
};
