// A target the mission's hint arrow can point at by name. The hint-arrow manager that points
// does not exist yet, so renaming only changes the name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/ship/navigation/NamedPointable.h"

class HintArrowNamedPointable : public engine::Component, public NamedPointable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetName(const std::string& name) override { m_name = name; }
    const std::string& GetName() const { return m_name; }

    std::string m_name;
};
