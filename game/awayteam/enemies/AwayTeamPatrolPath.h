// A patrol route on an away level: the children of its object are the nodes, walked in order and
// round from the last to the first. Each walker takes its own offset from the nodes so a group
// does not stack on one point; a path hands out each offset once until it is given back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class AwayTeamPatrolPath : public engine::Component {
public:
    // The walker's nearest node wins over the next one only when the next lies further on and
    // not this much further away than the nearest.
    static constexpr float c_directionalBiasSlack = 20.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    int GetNumNodes() const;
    engine::Transform* GetNode(int index) const;
    // The node's position as walkers read it (ship-local).
    engine::Vector3 GetNodePosition(int index) const;
    // 0 when the path has no wait times.
    float GetWaitTimeForIndex(int index) const;
    // The first free offset index, taken off the free list; -1 when every offset is out.
    int RegisterPatrolIndex();
    // Indices the path never handed out (-1 included) are not taken back.
    void ReturnPatrolIndex(int index);
    // The zero offset for -1 or an index out of range.
    engine::Vector3 GetOffset(int index) const;
    // -1 without nodes.
    int GetNearestIndex(const engine::Vector3& position) const;
    int GetNearestIndexDirectionalBias(const engine::Vector3& position) const;

    // The 13 offsets a path starts with (the alarm's route uses them too).
    static const std::vector<engine::Vector3>& DefaultOffsets();

    std::vector<engine::Vector3> m_pathOffsetByIndex = DefaultOffsets();
    std::vector<float> m_waitTime;
    std::vector<int> m_patrollerIndex;

private:
    void Prepare();
    bool m_prepared = false;
};
