// A rack that stores carryable gear. So far only its hint-arrow name, which the ship's parts
// registry gives it by rack number.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class EquipmentRack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Names the rack's hint-arrow target "RACK" followed by the index; nothing without a target.
    void SetNamedPointable(int index);
    static std::string GetPointableName(int index) { return "RACK" + std::to_string(index); }

    // The rack's hint-arrow target: a component that can be renamed (a NamedPointable).
    engine::Handle<engine::Component> m_namedPointable;
};
