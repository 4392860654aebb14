// Tells a module slot, when the mission starts, which module it needs (a module placed apart from
// the object it belongs to, such as one starting aboard).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ExternalRepairableObjectModuleInteractive;
class ExternalRepairableObjectModuleSlot;

class RegisterExternalObjectForRepair : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<ExternalRepairableObjectModuleSlot> m_moduleSlot;
    engine::Handle<ExternalRepairableObjectModuleInteractive> m_module;
};
