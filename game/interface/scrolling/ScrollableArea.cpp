/*
 * Keeps one scroll offset between 0 and the scroll length and moves the contents by it.
 * RefreshBounds measures the contents and sets the length; drags, MoveBy and the T variants end in
 * SetScrollByExact, which clamps the offset, places the moving node and thumb and raises
 * OnScrolled. Touches come in two ways: OnTouch handles presses on the bare window, while
 * ReadMemberTouch handles presses on an entry and passes them to the area. Until RefreshBounds has
 * found something to scroll, the length is 0 and OnTouch lets touches through.
 */
#include "game/interface/scrolling/ScrollableArea.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/scrolling/ScrollableThumb.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/layout/VerticalLayout.h"

VX_REGISTER_COMPONENT(ScrollableArea);

// The offset and the scroll length are not scene fields; both start at 0 and are worked out at run
// time.
void ScrollableArea::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_refreshBoundOnEnable", m_refreshBoundOnEnable);
    engine::Field(v, "m_contentsTransform", m_contentsTransform);
    engine::Field(v, "m_movingNode", m_movingNode);
    engine::Field(v, "m_scrollableAreaCollider", m_scrollableAreaCollider);
    engine::Field(v, "m_padding", m_padding);
    engine::Field(v, "m_thumb", m_thumb);
    engine::Field(v, "m_hideThumbOnZeroHeight", m_hideThumbOnZeroHeight);
}

void ScrollableArea::SetUp(engine::Transform* contents, engine::Transform* movingNode, engine::BoxCollider* window,
                           ScrollableThumb* thumb, float padding) {
    m_contentsTransform = contents;
    m_movingNode = movingNode;
    m_scrollableAreaCollider = window;
    m_thumb = thumb;
    m_padding = padding;
}

// Awake runs while the object is active, so this reads the flag itself.
void ScrollableArea::Awake() { m_interactionFlag = IsInteractionEnabled(); }

void ScrollableArea::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
    // Relies on Awake having set the interaction flag, as SetScrollByExact does nothing without
    // it. An offset of 0 is valid for any length, so this can come before RefreshBounds.
    SetScrollByExact(0.0f);
    if (m_refreshBoundOnEnable) RefreshBounds();
}

void ScrollableArea::OnDisable() {
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    UISelectable::OnDisable();
}

engine::BoxCollider* ScrollableArea::GetScrollArea() const { return m_scrollableAreaCollider.Get(); }

float ScrollableArea::GetWindowHeight() const {
    const engine::BoxCollider* window = m_scrollableAreaCollider.Get();
    return window ? window->GetSize().y : 0.0f;
}

// Takes the height from a VerticalLayout if the contents have one, otherwise from the extent of
// the box colliders. The kept offset is not clamped here; the next SetScrollByExact fits it to the
// new length.
void ScrollableArea::RefreshBounds() {
    float contentHeight = 0.0f;
    if (engine::Transform* contents = m_contentsTransform.Get()) {
        if (const auto* layout = contents->GetGameObject().GetComponent<VerticalLayout>()) {
            contentHeight = layout->Height();
        } else {
            std::vector<engine::BoxCollider*> colliders;
            contents->GetGameObject().GetComponentsInChildren<engine::BoxCollider>(colliders, true);
            // Starting from the opposite extremes lets the first collider set both. Boxes 100 high
            // centred at y 0 and y -150 give top 50, bottom -200 and a height of 250. With no
            // colliders the extremes are not used and the height stays 0.
            float top = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::max();
            for (const engine::BoxCollider* c : colliders) {
                const float y = c->GetTransform().GetPosition().y + c->GetCenter().y;
                top = std::max(top, y + c->GetSize().y * 0.5f);
                bottom = std::min(bottom, y - c->GetSize().y * 0.5f);
            }
            if (!colliders.empty()) contentHeight = top - bottom;
        }
    }
    const float window = GetWindowHeight();
    // Content of 1000 in a window of 600 with padding 40 gives 1000 - 560 = 440. Content of 500
    // would give -60 and becomes 0, since the clamp in SetScrollByExact needs a length that is not
    // negative.
    m_scrollLength = std::max(contentHeight - (window - m_padding), 0.0f);
    if (ScrollableThumb* thumb = m_thumb.Get()) thumb->SetThumbSize(m_scrollLength, window);
    UpdateThumbVisibility();
}

void ScrollableArea::UpdateThumbVisibility() {
    ScrollableThumb* thumb = m_thumb.Get();
    if (!thumb) return;
    if (!m_interactionFlag)
        thumb->GetGameObject().SetActive(false);
    else if (m_hideThumbOnZeroHeight)
        thumb->GetGameObject().SetActive(m_scrollLength > 0.0f);
}

// Sets the state directly instead of through SetScrollByExact, so the reset also works while
// interaction is off. The scroll length keeps its old value until RefreshBounds is called after
// the refill.
void ScrollableArea::ResetForRepopulate() {
    if (engine::Transform* node = m_movingNode.Get()) node->SetLocalPosition({0, 0, 0});
    if (ScrollableThumb* thumb = m_thumb.Get()) {
        thumb->SetThumbSize(0.0f, GetWindowHeight());
        thumb->SetThumbPosition(0.0f);
    }
    m_currentScroll = 0.0f;
    OnScrolled.Invoke();
}

void ScrollableArea::SetScrollByExact(float worldMovement) {
    if (!m_interactionFlag) return;
    // With a length of 440, a request for 500 gives 440 and one for -20 gives 0. The offset is
    // stored before the thumb is placed because GetScrollT reads it.
    m_currentScroll = std::clamp(worldMovement, 0.0f, m_scrollLength);
    if (engine::Transform* node = m_movingNode.Get()) node->SetLocalPosition({0, m_currentScroll, 0});
    if (ScrollableThumb* thumb = m_thumb.Get()) thumb->SetThumbPosition(GetScrollT());
    // Ray casts later in this frame must find the entries where they now are.
    engine::Physics::SyncTransforms();
    // Raised last, so listeners find the node, thumb and physics already up to date; it is raised
    // even if clamping left the offset unchanged.
    OnScrolled.Invoke();
}

void ScrollableArea::SetScrollByT(float t) { SetScrollByExact(m_scrollLength * t); }

// A list with nothing to scroll counts as being at the top, which also avoids dividing by zero.
float ScrollableArea::GetScrollT() const { return m_scrollLength == 0.0f ? 0.0f : m_currentScroll / m_scrollLength; }

void ScrollableArea::MoveBy(float amt) { SetScrollByExact(m_currentScroll + amt); }

// At offset 110 of 440 the position is 0.25; adding 0.5 asks for 0.75, which is offset 330.
void ScrollableArea::MoveByT(float amt) { SetScrollByExact(m_scrollLength * (GetScrollT() + amt)); }

bool ScrollableArea::IsInBounds(engine::Vector3 worldPos) const { return IsInBounds(worldPos, {0, 0}); }

bool ScrollableArea::IsInBounds(engine::Vector3 worldPos, engine::Vector2 padSize) const {
    const engine::BoxCollider* window = m_scrollableAreaCollider.Get();
    if (!window) return false;
    const engine::Bounds bounds = window->GetBounds();
    const engine::Vector3 min = bounds.Min(), max = bounds.Max();
    // The padding widens the point into a box that must fit whole: with the upper limit at 300 and
    // a padding of 50, y 249 passes that test and 250 does not.
    return worldPos.x - padSize.x > min.x && worldPos.x + padSize.x < max.x && worldPos.y - padSize.y > min.y &&
           worldPos.y + padSize.y < max.y;
}

void ScrollableArea::DragStep(const InteractionData& data) {
    // A finger moving up by 30 gives d = -30 and so raises the offset by 30. The reference point
    // moves on even when the offset is stuck at an end, so turning back scrolls at once.
    const float d = m_pressDownPosition.y - data.m_worldRaycastHitPosition.y;
    m_pressDownPosition = data.m_worldRaycastHitPosition;
    SetScrollByExact(m_currentScroll - d);
}

void ScrollableArea::PressDown(const InteractionData& data) {
    m_pressDownPosition = data.m_worldRaycastHitPosition;
    m_isDown = true;
    TouchPrioritizationManager::SetHasTouchedObject(true);
}

void ScrollableArea::PressUp(const InteractionData& data) {
    engine::Physics::SyncTransforms();
    m_isDown = false;
    TouchPrioritizationManager::SetHasTouchedObject(false);
}

void ScrollableArea::Release() {
    engine::Physics::SyncTransforms();
    m_isDown = false;
}

void ScrollableArea::Drag(const InteractionData& data) {
    if (m_isDown) DragStep(data);
}

void ScrollableArea::OffDrag(const InteractionData& data) {
    if (m_isDown) DragStep(data);
}

bool ScrollableArea::OnTouch(const engine::Touch& touch) {
    if (const UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(GetVisualGroupDepth()))
        return false;
    // Nothing to scroll: the touch goes on to whatever lies behind.
    if (!m_interactionFlag || m_scrollLength == 0.0f) return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    if (!camera) return false;
    engine::RaycastHit hit;
    const bool any =
        camera->Raycast(touch.position, engine::LayerMask::kDefaultRaycastLayers, hit) && hit.GetCollider();
    const InteractionData data({0, 0}, any ? hit.point : engine::Vector3(), camera, {0, 0});
    // An entry in front of the window takes the ray instead, so touches on it count as misses
    // here.
    const bool hits = any && &hit.GetCollider()->GetGameObject() == &GetGameObject();
    // Only a press that began on the window drags it from here (entries hand their own drags
    // over): a finger sliding in from outside must not scroll from a stale position, and a press
    // let go of off the window ends there.
    const bool ownPress = m_isDown && touch.fingerId == m_windowFingerId;
    if (!hits) {
        if (ownPress && touch.HasEnded()) {
            Release();
            m_windowFingerId = -1;
        }
        return false;
    }
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            PressDown(data);
            // The latest finger to begin on the window takes over the drag; moves of an earlier
            // one are ignored from then on.
            m_windowFingerId = touch.fingerId;
            break;
        case engine::TouchPhase::Moved:
            if (ownPress) DragStep(data);
            break;
        case engine::TouchPhase::Ended:
            if (!ownPress) break;
            PressUp(data);
            // PressUp has cleared m_isDown, so Drag would ignore this last movement; DragStep
            // applies it without that check.
            DragStep(data);
            m_windowFingerId = -1;
            break;
        case engine::TouchPhase::Canceled:
            if (!ownPress) break;
            Release();
            m_windowFingerId = -1;
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
    // A touch on the window is reported as taken even when it moved nothing, such as one that slid
    // in from outside.
    return true;
}

void ScrollableArea::OnInteractionEnabledChange(bool enabled) {
    // Stored first, because UpdateThumbVisibility reads it.
    m_interactionFlag = enabled;
    UpdateThumbVisibility();
    // A disabled collider takes no rays, so they reach whatever lies behind the window.
    if (engine::BoxCollider* window = m_scrollableAreaCollider.Get()) window->SetEnabled(enabled);
}

bool ScrollableArea::ReadMemberTouch(UISelectable& member, ScrollableArea* area, const engine::Touch& touch,
                                     const std::function<bool()>& isDown, const std::function<void(bool)>& setDown) {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionCamera* camera = stack ? stack->GetCameraFor(member) : nullptr;
    if (!camera) {
        DebugLogWrapper::LogError("No interface camera found for scroll area entry " + member.GetGameObject().GetName(),
                                  &member.GetGameObject());
        return false;
    }
    engine::RaycastHit hit;
    const bool any =
        camera->Raycast(touch.position, engine::LayerMask::kDefaultRaycastLayers, hit) && hit.GetCollider();
    const bool hits = any && &hit.GetCollider()->GetGameObject() == &member.GetGameObject();
    const InteractionData data({0, 0}, any ? hit.point : engine::Vector3(), camera, {0, 0});
    // Handlers run by the calls below may destroy the entry or the area, so both are checked again
    // through handles before further use. isDown and setDown reach into the entry and must not run
    // once it is gone.
    engine::Handle<UISelectable> self(&member);
    engine::Handle<ScrollableArea> list(area);

    if (hits && touch.phase == engine::TouchPhase::Began) {
        setDown(true);
        member.PressDown(data);
        if (ScrollableArea* a = list.Get()) a->PressDown(data);
    }
    // Without a press in progress the touch only reports its hit, so a finger sliding in from
    // elsewhere neither clicks nor scrolls.
    if (!self || !isDown()) return hits;
    switch (touch.phase) {
        case engine::TouchPhase::Moved:
            if (ScrollableArea* a = list.Get()) a->Drag(data);
            break;
        case engine::TouchPhase::Ended:
            if (hits)
                member.PressUp(data);
            else
                member.Release();
            if (self) setDown(false);
            if (ScrollableArea* a = list.Get()) {
                a->PressUp(data);
                a->OffDrag(data);
            }
            break;
        case engine::TouchPhase::Canceled:
            // A lost touch ends the press without a click, rather than leaving the entry down.
            member.Release();
            if (self) setDown(false);
            if (ScrollableArea* a = list.Get()) a->Release();
            break;
        case engine::TouchPhase::Began:
        case engine::TouchPhase::Stationary:
            break;
    }
    return hits;
}
