// A design-scene tool: moves chosen children (or every direct child) up beside the flattener's
// object, renamed "<flattener>**<child>" so their origin stays readable; once only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HierarchyFlattener : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void Flatten();
    bool HasFlattened() const { return m_hasFlattened; }

    std::vector<engine::Handle<engine::GameObject>> m_childrenToFlatten;
    bool m_all = false;
    bool m_autoFlatten = true;

private:
    bool m_hasFlattened = false;
};
