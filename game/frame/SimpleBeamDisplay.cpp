#include "game/frame/SimpleBeamDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

VX_REGISTER_COMPONENT(SimpleBeamDisplay);

void SimpleBeamDisplay::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_beamHierarchy", m_beamHierarchy); }

void SimpleBeamDisplay::SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) {
    const engine::Vector3 d = end - start;
    const float length = d.Magnitude();
    engine::Transform& t = GetTransform();
    // A beam of no length keeps its last heading.
    if (length > 1e-5f) t.SetRotation(engine::Quaternion::LookRotation(d / length));
    t.SetPosition(start);
    t.SetLocalScale({thickness, thickness, length});
    Show(true);
}

void SimpleBeamDisplay::Hide() { Show(false); }

void SimpleBeamDisplay::Show(bool shown) {
    m_shown = shown;
    if (engine::GameObject* visual = m_beamHierarchy.Get()) visual->SetActive(shown);
}
