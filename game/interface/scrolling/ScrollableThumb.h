// The scroll bar's thumb of a ScrollableArea: a sliced sprite whose height shows how much of the
// list the window holds (never below `m_minThumbHeight`), placed along its track by the scroll
// position (0 at the top), and dragged by the finger to scroll. It reads the first touch itself
// every frame.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class BoxCollider;
class SlicedSprite;
class Transform;
}  // namespace engine
class ScrollableArea;

class ScrollableThumb : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool ExcludeFromDirectionalSearches() const override { return true; }
    void ProcessInput() override;
    void Drag(const InteractionData& data) override;
    void OffDrag(const InteractionData& data) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void Release() override;

    void SetThumbSize(float scrollLength, float windowSize);
    void SetThumbPosition(float t);
    bool IsDown() const { return m_isDown; }
    float GetCurrentHeight() const { return m_currentHeight; }
    float GetMaxHeight();

    // Scene values, for code-built screens and tests.
    void SetUp(engine::SlicedSprite* sprite, engine::BoxCollider* collider, engine::Transform* thumb,
               ScrollableArea* area, float maxHeight, float minHeight = 50.0f, bool maxHeightCollider = true);

private:
    void TakeTrackHeight();
    void DragStep(const InteractionData& data);

    float m_maxHeight = 0.0f;
    engine::Handle<engine::SlicedSprite> m_thumbSprite;
    engine::Handle<engine::BoxCollider> m_thumbCollider;
    engine::Handle<engine::Transform> m_thumb;
    engine::Handle<ScrollableArea> m_scrollableArea;
    engine::Vector2 m_thumbPadding;
    float m_minThumbHeight = 50.0f;
    bool m_maxHeightThumb = true;

    float m_currentHeight = 0.0f;
    bool m_isDown = false;
    engine::Vector3 m_lastDownPosition;
    bool m_trackTaken = false;
};
