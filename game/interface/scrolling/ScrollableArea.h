// A vertically scrolling list window: a selectable whose box collider is the visible window and
// which moves one child node (the moving node) up by the scroll offset. The offset follows the
// finger or pointer directly and stops at 0 and at the scroll length (content height less the
// window height, with `m_padding` of slack): no momentum, no overscroll. It scrolls only while
// its interaction flag is on. Touches reach it through the prioritiser (priority 100); entries in
// front of the window pass their drags on (ScrollableUISelectable, the scroll-area buttons).
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine
class ScrollableThumb;

class ScrollableArea : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int32_t GetTouchPriority() const override { return 100; }
    bool ExcludeFromDirectionalSearches() const override { return true; }
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void Release() override;
    void Drag(const InteractionData& data) override;
    void OffDrag(const InteractionData& data) override;

    engine::BoxCollider* GetScrollArea() const;
    // Recomputes the scroll length after the list was filled or changed (the offset is kept).
    void RefreshBounds();
    // Back to the top with the thumb at full height, for a list about to be refilled.
    void ResetForRepopulate();
    void SetScrollByExact(float worldMovement);
    void SetScrollByT(float t);
    float GetScrollT() const;
    void MoveBy(float amt);
    void MoveByT(float amt);
    // Bringing one entry into view is not done: the list stays where the player left it.
    void SetScrollByCentreTo(engine::Vector3 localPos) {}
    // Strictly inside the window's world box in x and y.
    bool IsInBounds(engine::Vector3 worldPos) const;
    bool IsInBounds(engine::Vector3 worldPos, engine::Vector2 padSize) const;

    float GetScrollLength() const { return m_scrollLength; }
    float GetCurrentScroll() const { return m_currentScroll; }
    // Raised after the contents moved (a scroll, or the reset before a repopulate).
    engine::Event<> OnScrolled;
    bool IsDown() const { return m_isDown; }

    // The per-frame touch reading of an entry inside an area: presses and releases the entry and
    // hands its drags to the area. `isDown`/`setDown` reach the entry's own down flag. A touch that
    // ends or is cancelled off the entry releases it without a click. Answers whether the entry
    // was hit.
    static bool ReadMemberTouch(UISelectable& member, ScrollableArea* area, const engine::Touch& touch,
                                const std::function<bool()>& isDown, const std::function<void(bool)>& setDown);

    // Scene values, for code-built screens and tests.
    void SetUp(engine::Transform* contents, engine::Transform* movingNode, engine::BoxCollider* window,
               ScrollableThumb* thumb, float padding = 40.0f);
    void SetRefreshBoundOnEnable(bool refresh) { m_refreshBoundOnEnable = refresh; }
    void SetHideThumbOnZeroHeight(bool hide) { m_hideThumbOnZeroHeight = hide; }

private:
    void DragStep(const InteractionData& data);
    void UpdateThumbVisibility();
    float GetWindowHeight() const;

    bool m_refreshBoundOnEnable = false;
    engine::Handle<engine::Transform> m_contentsTransform;
    engine::Handle<engine::Transform> m_movingNode;
    engine::Handle<engine::BoxCollider> m_scrollableAreaCollider;
    float m_padding = 40.0f;
    engine::Handle<ScrollableThumb> m_thumb;
    bool m_hideThumbOnZeroHeight = false;

    float m_scrollLength = 0.0f;
    float m_currentScroll = 0.0f;
    engine::Vector3 m_pressDownPosition;
    bool m_isDown = false;
    int32_t m_windowFingerId = -1;  // the finger of a press that began on the window itself
    bool m_interactionFlag = false;
};
