// Gives a sliced sprite the same border on all four sides, so that round shapes scale without
// turning oval.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SlicedSprite;
}

class SpriteSlicingFixer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { SetCircular(); }

    void SetCircular();

    void SetUp(engine::SlicedSprite* sprite, float uniformBorder) {
        slicedSprite = sprite;
        m_uniformBorder = uniformBorder;
    }

private:
    engine::Handle<engine::SlicedSprite> slicedSprite;
    float m_uniformBorder = 0.0f;
    // Editor only: apply the border whenever the scene value changes.
    bool m_bshouldSetCircularOnValidate = false;
};
