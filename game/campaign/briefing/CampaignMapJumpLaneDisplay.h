// One jump lane on a sector map: a two-point line between two area nodes, hidden until set up.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class CampaignMapJumpLaneDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUp(const engine::Transform& start, const engine::Transform& end);
    void DrawLines();
    void HideLines();
    const std::array<engine::Vector3, 2>& GetLinePositions() const { return m_linePositions; }

    engine::Handle<engine::LineRenderer> m_lineRenderer;

private:
    std::array<engine::Vector3, 2> m_linePositions{};
};
