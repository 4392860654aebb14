// Holds station at a moving transform, matching its velocity averaged over the last 30 fixed
// steps (steps not yet sampled count as standing still). The sampling runs in the fixed-step set
// while the instruction is the head of the queue, and stops by itself once the transform is gone.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/flight/navigation/NavigationInstructionBase.h"
#include "game/frame/core/UpdateList.h"

class NavigationInstructionAlignToTransform : public NavigationInstructionBase, public UpdateList::ManualUpdateable {
public:
    static constexpr int c_maxFrames = 30;

    NavigationInstructionAlignToTransform(ShipSystems* playerShip, NavigationObject* relatedObject,
                                          engine::Transform* alignTransform);

    bool CanCancel() override { return true; }
    void DoBegin() override { UpdateList::RegisterFixedUpdate(this); }
    void DoCancel() override { UpdateList::DeregisterFixedUpdate(this); }
    void DoFinish() override { UpdateList::DeregisterFixedUpdate(this); }
    void OnRunnerDisabled() override { UpdateList::DeregisterFixedUpdate(this); }
    InstructionBaseRunResult Run() override;
    // One velocity sample.
    void Tick() override;

    engine::Vector3 GetAveragedVelocity() const;

private:
    engine::Handle<engine::Transform> m_transform;
    engine::Vector3 m_lastPosition;
    std::vector<engine::Vector3> m_velocityFrames;
    int m_maxFrames = c_maxFrames;
    int m_currFrame = 0;
};
