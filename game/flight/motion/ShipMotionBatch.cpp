#include "game/flight/motion/ShipMotionBatch.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/jobs/JobSystem.h"

VX_REGISTER_COMPONENT_ORDER(ShipMotionBatch, "ShipMotionBatch", ShipMotionBatch::c_executionOrder);

void ShipMotionBatch::RegisterShip(GenericShipMotionController* gs) {
    if (gs) m_allGenericShips.push_back(gs);
}

void ShipMotionBatch::RemoveShip(GenericShipMotionController* gs) {
    auto it = std::find(m_allGenericShips.begin(), m_allGenericShips.end(), gs);
    if (it != m_allGenericShips.end()) m_allGenericShips.erase(it);
}

void ShipMotionBatch::FixedUpdate() { Tick(); }

void ShipMotionBatch::RebuildArrays(int count) {
    const size_t n = static_cast<size_t>(count);
    m_currentArraySize = count;
    ++m_arrayBuildCount;
    // Fresh storage of the new size, so a shrunk fleet gives its memory back too.
    std::vector<engine::Transform*>(n).swap(m_transformsArray);
    std::vector<GenericShipMotionController::ShipInfoConstant>(n).swap(m_constantInfoNative);
    std::vector<GenericShipMotionController::ShipInfo>(n).swap(m_infoNative);
    m_transformAccessArray = engine::TransformAccessArray(m_transformsArray);
}

namespace {

// The motion step with each ship's hand-over around it, so that copying the records in and out
// runs on the workers too: the main thread waits for the job and touches no ship meanwhile.
struct CopyingRegularUpdateJob {
    GenericShipMotionController* const* ships;
    GenericShipMotionController::ShipInfo* info;
    GenericShipMotionController::ShipInfoConstant* constantInfo;
    GenericShipMotionController::DoRegularUpdateJob step;

    void Execute(size_t index, engine::TransformAccess& transform) const {
        GenericShipMotionController* ship = ships[index];
        constantInfo[index] = ship->GetConstantInfo();
        info[index] = ship->GetShipInfo();
        step.Execute(index, transform);
        ship->SetShipInfoPost(info[index]);
    }
};

bool ShareOneRoot(const std::vector<engine::Transform*>& transforms) {
    const engine::Transform* root = transforms.front()->GetRoot();
    for (size_t i = 1; i < transforms.size(); ++i)
        if (transforms[i]->GetRoot() != root) return false;
    return true;
}

}  // namespace

void ShipMotionBatch::Tick() {
    const int n = static_cast<int>(m_allGenericShips.size());
    if (n == 0) return;
    if (n != m_currentArraySize) RebuildArrays(n);
    const float dt = static_cast<float>(engine::Time::DeltaTime());

    for (size_t i = 0; i < m_allGenericShips.size(); ++i) {
        engine::Transform* transform = &m_allGenericShips[i]->GetTransform();
        if (m_transformsArray[i] == transform && m_transformAccessArray.Get(i) == transform) continue;
        m_transformsArray[i] = transform;
        m_transformAccessArray.Set(i, transform);
    }

    const CopyingRegularUpdateJob job{m_allGenericShips.data(),
                                      m_infoNative.data(),
                                      m_constantInfoNative.data(),
                                      {m_infoNative.data(), m_constantInfoNative.data(), dt}};
    // Ships under one hierarchy root would all step on one thread in index order anyway: doing
    // that here spares waking a worker the main thread would only wait for.
    if (ShareOneRoot(m_transformsArray)) {
        for (size_t i = 0; i < m_transformsArray.size(); ++i) {
            engine::TransformAccess access(m_transformsArray[i]);
            job.Execute(i, access);
        }
        return;
    }
    engine::ScheduleTransformJob(engine::JobSystem::Of(engine::Runtime::Current()), job, m_transformAccessArray)
        .Complete();
}
