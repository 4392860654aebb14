// Marching extras: every rank moves along its local z at the march speed and, on reaching the loop
// point, starts again at the start point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class NpcMarchingRankAnimator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    // One step of `seconds` (the frame's time in play).
    void March(float seconds);

    float m_marchSpeed = 1.0f;  // units per second
    std::vector<engine::Handle<engine::GameObject>> m_rankRoots;
    engine::Handle<engine::GameObject> m_startPos;
    engine::Handle<engine::GameObject> m_loopPos;
};
