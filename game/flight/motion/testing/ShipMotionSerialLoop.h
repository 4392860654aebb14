// Test and benchmark support: the motion batch's step as a plain loop on the calling thread, with
// the same copies in and out. The batched step must equal it bit for bit.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/jobs/TransformAccess.h"
#include "game/flight/motion/GenericShipMotionController.h"

class ShipMotionSerialLoop {
public:
    void Step(const std::vector<GenericShipMotionController*>& ships, float dt) {
        m_info.resize(ships.size());
        m_constants.resize(ships.size());
        for (size_t i = 0; i < ships.size(); ++i) {
            m_info[i] = ships[i]->GetShipInfo();
            m_constants[i] = ships[i]->GetConstantInfo();
        }
        const GenericShipMotionController::DoRegularUpdateJob job{m_info.data(), m_constants.data(), dt};
        for (size_t i = 0; i < ships.size(); ++i) {
            engine::TransformAccess access(&ships[i]->GetTransform());
            job.Execute(i, access);
        }
        for (size_t i = 0; i < ships.size(); ++i) ships[i]->SetShipInfoPost(m_info[i]);
    }

    // One ship alone.
    void Step(GenericShipMotionController& ship, float dt) {
        Step(std::vector<GenericShipMotionController*>{&ship}, dt);
    }

private:
    std::vector<GenericShipMotionController::ShipInfo> m_info;
    std::vector<GenericShipMotionController::ShipInfoConstant> m_constants;
};
