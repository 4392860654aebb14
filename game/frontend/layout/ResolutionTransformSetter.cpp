/*
 * Turns a list of authored settings and the current aspect ratio into one layout, written either
 * to the object's transform or to a box collider. UpdateTransform picks the settings and hands
 * them to one of two virtual apply methods, which is where the collider variant changes the
 * destination. The values written are absolute, so repeating an update does not accumulate.
 */
#include "game/frontend/layout/ResolutionTransformSetter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "game/frontend/layout/AspectBracket.h"

VX_REGISTER_COMPONENT(ResolutionTransformSetter);
VX_REGISTER_COMPONENT(ResolutionBoxColliderSizeSetter);

namespace {
// Does not clamp t, so callers do. Euler angles passed through here are blended as plain numbers:
// halfway from 350 to 10 is 180, not 0.
engine::Vector3 Lerp3(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

void ResolutionTransformSetter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shouldUpdateTransformOnEnable", m_shouldUpdateTransformOnEnable);
    engine::Field(v, "m_resolutionList", m_resolutionList);
    engine::Field(v, "useDebugAspectRatio", useDebugAspectRatio);
    engine::Field(v, "debugAspectRatio", debugAspectRatio);
}

void ResolutionTransformSetter::OnEnable() {
    // The flag governs enabling only; Start updates whatever its value.
    if (m_shouldUpdateTransformOnEnable) UpdateTransform();
}

float ResolutionTransformSetter::GetAspectRatio() const {
    if (useDebugAspectRatio) return debugAspectRatio;
    // Both sides are cast before dividing, so 1920 by 1080 gives about 1.78 and not the whole
    // number 1.
    return static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
}

void ResolutionTransformSetter::UpdateTransform() {
    // An empty list matches neither branch and leaves the layout untouched. The bracket holds
    // indices into the list, not copies of its entries.
    if (m_resolutionList.size() >= 2) {
        const AspectBracket b = AspectBracket::Find(m_resolutionList, GetAspectRatio());
        ApplyTransformLerp(m_resolutionList[b.lower], m_resolutionList[b.upper], b.t);
    } else if (m_resolutionList.size() == 1) {
        ApplyTransform(m_resolutionList.front());
    }
}

void ResolutionTransformSetter::ApplyTransform(const TransformSettings& setting) {
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(setting.position);
    t.SetLocalScale(setting.scale);
    t.SetLocalEulerAngles(setting.rotation);
}

void ResolutionTransformSetter::ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper,
                                                   float t) {
    t = engine::Mathf::Clamp01(t);
    engine::Transform& tr = GetTransform();
    tr.SetLocalPosition(Lerp3(lower.position, upper.position, t));
    tr.SetLocalScale(Lerp3(lower.scale, upper.scale, t));
    tr.SetLocalEulerAngles(Lerp3(lower.rotation, upper.rotation, t));
}

void ResolutionBoxColliderSizeSetter::VisitFields(engine::FieldVisitor& v) {
    // The override replaces the base visit, so without this call the list and the debug fields
    // would not be visited for this type.
    ResolutionTransformSetter::VisitFields(v);
    engine::Field(v, "m_boxcollider", m_boxcollider);
}

engine::BoxCollider* ResolutionBoxColliderSizeSetter::Collider() {
    // A live handle, assigned in content or found earlier, is kept; the object's own components
    // are searched only when it is dead. The result can be null, and both apply methods then do
    // nothing.
    if (!m_boxcollider.IsAlive()) m_boxcollider = GetComponent<engine::BoxCollider>();
    return m_boxcollider.Get();
}

// Reads the setting differently from the base class: position becomes the box's centre, scale its
// size, and rotation is unused.
void ResolutionBoxColliderSizeSetter::ApplyTransform(const TransformSettings& setting) {
    if (engine::BoxCollider* box = Collider()) {
        box->SetCenter(setting.position);
        box->SetSize(setting.scale);
    }
}

void ResolutionBoxColliderSizeSetter::ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper,
                                                         float t) {
    t = engine::Mathf::Clamp01(t);
    if (engine::BoxCollider* box = Collider()) {
        box->SetCenter(Lerp3(lower.position, upper.position, t));
        box->SetSize(Lerp3(lower.scale, upper.scale, t));
    }
}
