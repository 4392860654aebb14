// Approaches a landing point and circles it until the ship lies on one of its allowed bearings
// (directions in the point's own frame, as seen from the point toward the ship's side).
#pragma once

#include <vector>

#include "game/flight/navigation/NavigationInstructionBase.h"

class NavigationInstructionOrbitToAlignment : public NavigationInstructionBase {
public:
    static constexpr float c_alignedDot = 0.995f;

    NavigationInstructionOrbitToAlignment(ShipSystems* playerShip, NavigationObject* relatedObject, float minOrbit,
                                          float maxOrbit, std::vector<engine::Vector3> validAlignments)
        : NavigationInstructionBase(playerShip, relatedObject),
          m_minOrbit(minOrbit),
          m_maxOrbit(maxOrbit),
          m_validAlignments(std::move(validAlignments)) {}

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

private:
    float m_minOrbit;
    float m_maxOrbit;
    std::vector<engine::Vector3> m_validAlignments;
};
