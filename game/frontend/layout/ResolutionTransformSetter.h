// Lays its object out once for the screen's shape (at start, when enabled if asked, or when a
// scrollable area refreshes): two or more authored settings are bracketed and interpolated, a
// single one is applied as it is. The box-collider variant sizes its collider instead.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/frontend/layout/ResolutionLerpTransform.h"

namespace engine {
class BoxCollider;
}

class ResolutionTransformSetter : public engine::Component {
public:
    using TransformSettings = ResolutionLerpTransform::TransformSettings;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { UpdateTransform(); }
    void OnEnable() override;

    void UpdateTransform();
    virtual void ApplyTransform(const TransformSettings& setting);
    virtual void ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper, float t);
    float GetAspectRatio() const;

    bool m_shouldUpdateTransformOnEnable = false;
    std::vector<TransformSettings> m_resolutionList;
    bool useDebugAspectRatio = false;
    float debugAspectRatio = 1.0f;
};

class ResolutionBoxColliderSizeSetter : public ResolutionTransformSetter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void ApplyTransform(const TransformSettings& setting) override;
    void ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper, float t) override;

    engine::Handle<engine::BoxCollider> m_boxcollider;

private:
    engine::BoxCollider* Collider();
};
