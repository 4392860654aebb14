/*
 * Draws a beam by turning three nodes along the line to a tracked transform and stretching the
 * middle one between the ends. TrackTransform sets the target, shows or hides the visual and lays
 * the nodes out at once; Update then repeats the layout as either end moves.
 */
#include "game/ship/tractorbeam/SimpleTractorBeamEffect.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SimpleTractorBeamEffect);

void SimpleTractorBeamEffect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enableHierachy", m_enableHierachy);
    engine::Field(v, "m_startNode", m_startNode);
    engine::Field(v, "m_midNode", m_midNode);
    engine::Field(v, "m_endNode", m_endNode);
}

// Applies whatever is tracked already, so a target set before Start is kept and the visual is
// hidden when there is none.
void SimpleTractorBeamEffect::Start() { TrackTransform(m_tracking.Get()); }

void SimpleTractorBeamEffect::TrackTransform(engine::Transform* toTrack) {
    m_tracking = toTrack;
    if (engine::GameObject* shown = m_enableHierachy.Get()) shown->SetActive(toTrack != nullptr);
    Update();
}

void SimpleTractorBeamEffect::Update() {
    engine::Transform* tracked = m_tracking.Get();
    engine::Transform* start = m_startNode.Get();
    if (!tracked || !start) return;
    const engine::Vector3 d = tracked->GetPosition() - start->GetPosition();
    const float a = d.Magnitude();
    // With both ends almost at one point the direction stays zero, which avoids dividing by a
    // length near zero.
    const engine::Vector3 direction = a > 1e-5f ? d / a : engine::Vector3{};
    const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
    start->SetRotation(look);
    if (engine::Transform* end = m_endNode.Get()) {
        end->SetRotation(look);
        end->SetPosition(tracked->GetPosition());
    }
    if (engine::Transform* mid = m_midNode.Get()) {
        mid->SetRotation(look);
        // For a length of 4 the middle node sits 1.5 from the start and is 3.5 long.
        mid->SetPosition(start->GetPosition() + direction * (0.5f * a - 0.5f));
        mid->SetLocalScale({1.0f, 1.0f, a - 0.5f});
    }
}
