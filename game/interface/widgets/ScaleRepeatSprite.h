// Makes its node's texture repeat instead of stretch: each frame the shared material's main
// texture scale follows the node's local scale over the scale at which the texture shows once.
// The material is shared, so every renderer that uses it repeats alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Renderer;
}

class ScaleRepeatSprite : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetRepeatSize(engine::Vector2 size) { m_repeatSize = size; }

private:
    engine::Vector2 m_repeatSize{1, 1};
    engine::Handle<engine::Renderer> m_myRenderer;
};
