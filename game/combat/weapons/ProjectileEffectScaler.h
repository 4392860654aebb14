// Sizes and brightens a shot's visuals by the power scale of the turret that fired it: a scale
// node grown between a least and a largest size per weighted axis, and the renderers given the
// brightness material that matches the scale (dimmest first).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

class ProjectileEffectScaler : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // `inScale` is read within 0..1.
    void SetEffectScale(float inScale);

    engine::Handle<engine::Transform> m_scaleNode;
    float m_minScale = 0.75f;
    float m_maxScale = 1.25f;
    engine::Vector3 m_scaleOnAxes{1.0f, 1.0f, 1.0f};
    bool m_doScale = false;
    std::vector<engine::Material*> m_brightnessMaterials;
    std::vector<engine::Handle<engine::Renderer>> m_materialsToUpdate;
    float m_lastScale = 0.0f;
};
