// A breathing scale on a sliced sprite's node: a sine swing given in sprite units, turned into
// node-scale units from the sprite's dimensions at start. It runs on real time, so it goes on
// while the game is paused.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class SlicedSprite;
}

class SlicedSpriteScaleAnimation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SetSprite(engine::SlicedSprite* sprite) { m_sprite = sprite; }
    void SetSwing(engine::Vector2 amount, engine::Vector2 speed) {
        m_scaleAmount = amount;
        m_scaleSpeed = speed;
    }
    const engine::Vector3& GetStartScale() const { return m_startScale; }
    const engine::Vector2& GetTransformScaleAmount() const { return m_transformScaleAmount; }

private:
    engine::Handle<engine::SlicedSprite> m_sprite;
    engine::Vector2 m_scaleAmount{10, 0};
    engine::Vector2 m_scaleSpeed{8, 0};
    engine::Vector3 m_startScale{1, 1, 1};
    engine::Vector3 m_newScale{1, 1, 1};
    engine::Vector2 m_transformScaleAmount;
};
