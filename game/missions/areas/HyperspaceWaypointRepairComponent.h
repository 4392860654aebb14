// Makes the current area's gate towards one area need a module before it works: at start the first
// module slot of that gate's repairable object asks for the module named here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaData;
class ExternalRepairableObjectModuleInteractive;

class HyperspaceWaypointRepairComponent : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    AreaData* m_targetAreaForWaypoint = nullptr;
    engine::Handle<ExternalRepairableObjectModuleInteractive> m_module;
};
