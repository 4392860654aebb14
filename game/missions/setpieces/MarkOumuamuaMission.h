// Placed in a mission set before the interstellar object's facilities fell: it shows them whole.
#pragma once

#include "engine/core/Component.h"

class AreaData;

class MarkOumuamuaMission : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // The area whose environmental object is the interstellar object.
    AreaData* m_oumuamuaAreaData = nullptr;
};
