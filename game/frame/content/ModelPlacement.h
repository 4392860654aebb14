// Shows a model asset at its object: on waking it copies the model's nodes under the object, and
// tints every renderer of the copy (the "_Tint" colour, through a property block); the copy takes
// the object's layer. Content places meshes with it, since scene files cannot name meshes
// themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Model;
}

class ModelPlacement : public engine::Component {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The copy under the object, made on the first call: waking makes it, unless a part that
    // needs its nodes (a skinned mesh bound to its bones) asked first. Nullptr without a model.
    engine::GameObject* Place();

    engine::Model* m_model = nullptr;
    engine::Color m_tint{1, 1, 1, 1};
    // The copy's own renderers are switched off: a skeleton whose skins come from elsewhere.
    bool m_hideMeshes = false;

private:
    bool m_placed = false;
    engine::Handle<engine::GameObject> m_copy;
};
