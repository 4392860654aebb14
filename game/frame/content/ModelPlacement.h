// Shows a model asset at its object: on waking it copies the model's nodes under the object, and
// tints every renderer of the copy (the "_Tint" colour, through a property block). Content places
// meshes with it, since scene files cannot name meshes themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Model;
}

class ModelPlacement : public engine::Component {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Model* m_model = nullptr;
    engine::Color m_tint{1, 1, 1, 1};
};
