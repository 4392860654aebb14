// A capital ship's music layer: its trigger is raised while the component is enabled, and a
// global audio parameter rises to 1 over a second once none of the watched parts stands (at once
// with none listed) and falls back while any does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DamageableHierarchy;

class MothershipMusic : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of `dt` seconds.
    void TickFor(float dt);
    float GetValue() const { return m_t; }

    std::string m_triggerName;
    std::vector<engine::Handle<DamageableHierarchy>> m_damageablesToMonitor;
    std::string m_serialisedParameter;

    float m_t = 0.0f;
};
