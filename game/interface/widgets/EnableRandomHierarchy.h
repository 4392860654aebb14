// Varies a scene at start: one of its alternative objects, picked uniformly, is made active; the
// others are left as the scene has them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class EnableRandomHierarchy : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void SetAlternatives(std::vector<engine::Handle<engine::GameObject>> toSelect) { m_toSelect = std::move(toSelect); }

private:
    std::vector<engine::Handle<engine::GameObject>> m_toSelect;
};
