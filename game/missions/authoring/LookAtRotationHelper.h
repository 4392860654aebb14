// Turns a transform to face a target: once per request, or every frame while locked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LookAtRotationHelper : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::Transform> m_targetTransform;
    bool m_SetRotation = false;
    bool m_Lock = false;
};
