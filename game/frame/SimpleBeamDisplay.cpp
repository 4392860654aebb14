/*
 * Spans two world points with a beam by placing, turning and stretching transforms. SetUp works
 * out direction and length once, then either shapes the display's own object or hands the shape to
 * the separate parts. Both paths end in Show, which Hide also uses, so the flag and the visual
 * object change together.
 */
#include "game/frame/SimpleBeamDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

VX_REGISTER_COMPONENT(SimpleBeamDisplay);

void SimpleBeamDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_beamLengthTransform", m_beamLengthTransform);
    engine::Field(v, "m_thicknessScale", m_thicknessScale);
    engine::Field(v, "m_startTransform", m_startTransform);
    engine::Field(v, "m_endTransform", m_endTransform);
    engine::Field(v, "m_rotateBeamEnds", m_rotateBeamEnds);
    engine::Field(v, "m_thicknessScaleEnds", m_thicknessScaleEnds);
    engine::Field(v, "m_doThicknessScaleEnds", m_doThicknessScaleEnds);
    engine::Field(v, "m_extraScaleCopyFrom", m_extraScaleCopyFrom);
    engine::Field(v, "m_extraScaleCopyTo", m_extraScaleCopyTo);
    engine::Field(v, "m_doThicknessCopyScale", m_doThicknessCopyScale);
    engine::Field(v, "m_showHieararchy", m_showHieararchy);
}

void SimpleBeamDisplay::SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) {
    const engine::Vector3 d = end - start;
    const float length = d.Magnitude();
    // LookRotation of a zero direction is the identity: a beam of no length points nowhere in particular.
    const engine::Quaternion r = engine::Quaternion::LookRotation(d);
    engine::Transform* body = m_beamLengthTransform.Get();
    if (!body) {
        engine::Transform& t = GetTransform();
        // At 1e-5 or shorter the object keeps its earlier rotation instead of snapping to the
        // identity.
        if (length > 1e-5f) t.SetRotation(r);
        t.SetPosition(start);
        t.SetLocalScale({thickness, thickness, length});
        Show(true);
        return;
    }
    // Centred, so stretching reaches both ways: from z 2 to z 6 the body sits at 4 with z scale 4.
    body->SetPositionAndRotation((start + end) * 0.5f, r);
    body->SetLocalScale({1.0f, 1.0f, length});
    if (engine::Transform* across = m_thicknessScale.Get()) across->SetLocalScale({thickness, thickness, 1.0f});
    engine::Transform* first = m_startTransform.Get();
    engine::Transform* last = m_endTransform.Get();
    if (m_rotateBeamEnds) {
        if (first) first->SetRotation(r);
        // Built from the reversed direction, so the two ends face each other.
        if (last) last->SetRotation(engine::Quaternion::LookRotation(start - end));
    }
    if (m_doThicknessScaleEnds)
        if (engine::Transform* ends = m_thicknessScaleEnds.Get()) ends->SetLocalScale({thickness, thickness, 1.0f});
    // Runs after the thickness writes, so a source scaled above passes on this call's thickness.
    if (m_doThicknessCopyScale) {
        engine::Transform* from = m_extraScaleCopyFrom.Get();
        engine::Transform* to = m_extraScaleCopyTo.Get();
        if (from && to) to->SetLocalScale(from->GetLocalScale());
    }
    // Ends are placed last, so moving or stretching a parent body cannot carry them off their
    // points.
    if (first) first->SetPosition(start);
    if (last) last->SetPosition(end);
    Show(true);
}

void SimpleBeamDisplay::Hide() { Show(false); }

void SimpleBeamDisplay::Show(bool shown) {
    m_shown = shown;
    if (engine::GameObject* visual = m_showHieararchy.Get()) visual->SetActive(shown);
}
