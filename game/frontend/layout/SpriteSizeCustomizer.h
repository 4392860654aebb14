// Holds the size and anchor of the sliced sprite on its object, so the aspect-ratio scaling can
// interpolate them; applying writes them to the sprite only where they differ, then rebuilds it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/sprites/Sprite.h"

namespace engine {
class SlicedSprite;
}

class SpriteSizeCustomizer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetSize(const engine::Vector2& newSize);
    engine::Vector2 GetSize() const { return m_size; }
    void SetAnchor(int32_t newAnchor);
    void ApplyChanges();
    // Copies the sprite's current dimensions into m_debugOriginalSize and logs them.
    void GetOriginalSize();

    bool m_bApplyChangesOnEdit = false;
    engine::Vector2 m_size{100, 100};
    int32_t m_anchor = engine::Sprite::MiddleCenter;
    engine::Vector2 m_debugOriginalSize;

private:
    engine::Handle<engine::SlicedSprite> m_slicedSprite;
};
