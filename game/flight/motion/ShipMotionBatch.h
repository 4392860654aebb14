// Integrates every registered ship's motion with one parallel job per fixed step: copies the
// ships' records into arrays kept from step to step (rebuilt only when the ship count changes),
// runs GenericShipMotionController::DoRegularUpdateJob over their transforms grouped by hierarchy
// root, waits for it and hands each ship its record back. The copies in and out run inside the job,
// each ship's on the thread that steps it: the main thread only waits. A fleet under one root
// (a lone ship) is stepped on the main thread, as one thread would step it anyway.
//
// It steps after every fixed tick set and every ordinary fixed call (its execution order), so the
// steering requests a controller makes in a fixed step act in that same step, whatever order the
// controllers and the batch were enabled in.
#pragma once

#include <vector>

#include "engine/jobs/TransformAccess.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/core/Singleton.h"

class ShipMotionBatch : public OstervaineCommon::Singleton<ShipMotionBatch> {
public:
    static constexpr int c_executionOrder = 500;

    void RegisterShip(GenericShipMotionController* gs);
    void RemoveShip(GenericShipMotionController* gs);

    void FixedUpdate() override;
    // One step of every registered ship by the current step's time.
    void Tick();

    const std::vector<GenericShipMotionController*>& GetShips() const { return m_allGenericShips; }
    // Ship count the arrays were built for (-1 before the first step with ships), and how often
    // they were built.
    int GetCurrentArraySize() const { return m_currentArraySize; }
    int GetArrayBuildCount() const { return m_arrayBuildCount; }

private:
    void RebuildArrays(int count);

    std::vector<GenericShipMotionController*> m_allGenericShips;
    int m_currentArraySize = -1;
    int m_arrayBuildCount = 0;
    std::vector<engine::Transform*> m_transformsArray;
    std::vector<GenericShipMotionController::ShipInfoConstant> m_constantInfoNative;
    std::vector<GenericShipMotionController::ShipInfo> m_infoNative;
    engine::TransformAccessArray m_transformAccessArray;
};
