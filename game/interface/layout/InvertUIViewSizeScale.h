// Undoes part of the small-interface zoom for one branch (e.g. text that must stay readable):
// scales its transform to 1.5 while the option shrinks the interface, 1 otherwise. The scale is
// set only when it changes.
#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class InvertUIViewSizeScale : public engine::Component {
public:
    // Deliberately more than the zoom's reciprocal (1.333).
    static constexpr float c_smallInterfaceScale = 1.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

    void SetScaleTransform(engine::Transform* transform) { m_scaleTransform = transform; }

private:
    void Apply();

    engine::Handle<engine::Transform> m_scaleTransform;
    float m_lastScaleSet = std::numeric_limits<float>::max();
};
