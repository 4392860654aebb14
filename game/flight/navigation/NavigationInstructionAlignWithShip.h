// Holds station at a transform, usually a point beside another ship, matching that ship's velocity
// and heading. Ends once the point is gone, or the ship it was given.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/flight/navigation/INavigationTargetShip.h"
#include "game/flight/navigation/NavigationInstructionBase.h"

class NavigationInstructionAlignWithShip : public NavigationInstructionBase {
public:
    // `targetShip` is a component that answers INavigationTargetShip, or none.
    NavigationInstructionAlignWithShip(ShipSystems* playerShip, NavigationObject* relatedObject,
                                       engine::Transform* targetPosition, engine::Component* targetShip,
                                       float toleranceDistance = 35.0f, float getNearDistance = 125.0f);

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<engine::Transform> m_targetPosition;
    engine::Handle<engine::Component> m_targetShip;
    bool m_wasAligningToShip;
    float m_toleranceDistance;
    float m_getNearDistance;
};
