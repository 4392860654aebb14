// Switches objects on only while the player ship is within a band of distance from each of them:
// at least the minimum, below the maximum. Only objects whose state changes are touched.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class SetActiveWrapper;

class SetActiveAtPlayerDistance : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    bool InBand(const engine::Transform& object) const;

    std::vector<engine::Handle<SetActiveWrapper>> m_objects;
    float m_minDistance = 0.0f;
    float m_maxDistance = 500.0f;

private:
    engine::Handle<engine::Transform> m_playerTransform;
};
