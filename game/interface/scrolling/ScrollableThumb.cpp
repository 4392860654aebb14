/*
 * Sizes and places the thumb for its ScrollableArea and turns finger movement along the track back
 * into scrolling. SetThumbSize fixes the height, and SetThumbPosition and DragStep take the rest
 * of the track as the thumb's travel, so sizing has to come first. ProcessInput casts a ray for
 * the touch, presses the thumb when the touch begins on this object and goes on dragging it after
 * the finger has left the collider.
 */
#include "game/interface/scrolling/ScrollableThumb.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(ScrollableThumb);

void ScrollableThumb::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_maxHeight", m_maxHeight);
    engine::Field(v, "m_thumbSprite", m_thumbSprite);
    engine::Field(v, "m_thumbCollider", m_thumbCollider);
    engine::Field(v, "m_thumb", m_thumb);
    engine::Field(v, "m_scrollableArea", m_scrollableArea);
    engine::Field(v, "m_thumbPadding", m_thumbPadding);
    engine::Field(v, "m_minThumbHeight", m_minThumbHeight);
    engine::Field(v, "m_maxHeightThumb", m_maxHeightThumb);
}

void ScrollableThumb::SetUp(engine::SlicedSprite* sprite, engine::BoxCollider* collider, engine::Transform* thumb,
                            ScrollableArea* area, float maxHeight, float minHeight, bool maxHeightCollider) {
    m_thumbSprite = sprite;
    m_thumbCollider = collider;
    m_thumb = thumb;
    m_scrollableArea = area;
    m_maxHeight = maxHeight;
    m_minThumbHeight = minHeight;
    m_maxHeightThumb = maxHeightCollider;
    // Lets the next use read the track's sprite again, whose height then replaces the maxHeight
    // passed in.
    m_trackTaken = false;
}

void ScrollableThumb::Awake() { TakeTrackHeight(); }

// The track is the sliced sprite on the thumb component's own object, when there is one. Taken on
// first use as well, since the area may size the thumb before the thumb has woken.
void ScrollableThumb::TakeTrackHeight() {
    if (m_trackTaken) return;
    m_trackTaken = true;
    // The thumb's own sprite does not count as the track: its height is what SetThumbSize changes.
    if (const auto* track = GetGameObject().GetComponent<engine::SlicedSprite>(); track && track != m_thumbSprite.Get())
        m_maxHeight = track->GetDimensions().y;
}

float ScrollableThumb::GetMaxHeight() {
    TakeTrackHeight();
    return m_maxHeight;
}

void ScrollableThumb::SetThumbSize(float scrollLength, float windowSize) {
    TakeTrackHeight();
    float height = m_maxHeight;
    // The thumb takes the window's share of the whole: on a track of 300, a scroll length of 200
    // and a window of 100 give 100 / 300 * 300 = 100. With nothing to scroll it fills the track.
    if (scrollLength != 0.0f) {
        height = windowSize / (scrollLength + windowSize) * m_maxHeight;
        if (height < m_minThumbHeight)
            height = m_minThumbHeight;
        else if (height > m_maxHeight)
            height = m_maxHeight;
    }
    if (engine::SlicedSprite* sprite = m_thumbSprite.Get()) sprite->SetDimensions({sprite->GetDimensions().x, height});
    m_currentHeight = height;
    if (engine::BoxCollider* collider = m_thumbCollider.Get()) {
        const float depth = collider->GetSize().z;
        // Either the collider covers the whole track, so a press anywhere on it takes hold, or it
        // covers the thumb alone and must follow it here and in SetThumbPosition.
        if (m_maxHeightThumb) {
            collider->SetSize({m_thumbPadding.x, m_thumbPadding.y + m_maxHeight, depth});
            collider->SetCenter({0, -m_maxHeight * 0.5f, 0});
        } else {
            const float y = m_thumb ? m_thumb->GetLocalPosition().y : 0.0f;
            collider->SetSize({m_thumbPadding.x, height + m_thumbPadding.y, depth});
            collider->SetCenter({0, y - height * 0.5f, 0});
        }
    }
}

void ScrollableThumb::SetThumbPosition(float t) {
    TakeTrackHeight();
    engine::Transform* thumb = m_thumb.Get();
    if (!thumb) return;
    engine::Vector3 p = thumb->GetLocalPosition();
    // Local y is 0 at the top and falls on the way down: a thumb of 100 on a track of 300 stands
    // at -200 for t = 1.
    p.y = -(m_maxHeight - m_currentHeight) * t;
    thumb->SetLocalPosition(p);
    if (!m_maxHeightThumb)
        if (engine::BoxCollider* collider = m_thumbCollider.Get())
            collider->SetCenter({0, p.y - m_currentHeight * 0.5f, 0});
}

void ScrollableThumb::DragStep(const InteractionData& data) {
    // Moving down gives a positive delta and scrolls forward; 50 down over a travel of 200 is a
    // quarter of the list. Callers check the travel first, because a thumb that fills its track
    // would make this a division by zero.
    const float delta = m_lastDownPosition.y - data.m_worldRaycastHitPosition.y;
    m_lastDownPosition = data.m_worldRaycastHitPosition;
    if (ScrollableArea* area = m_scrollableArea.Get()) area->MoveByT(delta / (m_maxHeight - m_currentHeight));
}

void ScrollableThumb::Drag(const InteractionData& data) {
    if (m_isDown && m_maxHeight > m_currentHeight) DragStep(data);
}

void ScrollableThumb::OffDrag(const InteractionData& data) {
    if (m_isDown && m_maxHeight > m_currentHeight) DragStep(data);
}

void ScrollableThumb::PressDown(const InteractionData& data) {
    m_isDown = true;
    // The first drag step measures from here, so the press itself does not move the list.
    m_lastDownPosition = data.m_worldRaycastHitPosition;
}

void ScrollableThumb::PressUp(const InteractionData& data) { m_isDown = false; }

void ScrollableThumb::Release() { m_isDown = false; }

void ScrollableThumb::ProcessInput() {
    if (engine::Input::GetTouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    if (!camera) return;
    engine::RaycastHit hit;
    const bool any =
        camera->Raycast(touch.position, engine::LayerMask::kDefaultRaycastLayers, hit) && hit.GetCollider();
    // The nearest collider must sit on this very object, so something in front of the thumb keeps
    // it from being pressed.
    const bool hits = any && &hit.GetCollider()->GetGameObject() == &GetGameObject();
    const InteractionData data({0, 0}, any ? hit.point : engine::Vector3(), camera, {0, 0});
    // The calls below may end this component's life; the handle tells, before its fields are read
    // again.
    engine::Handle<ScrollableThumb> self(this);
    if (hits) {
        if (touch.phase == engine::TouchPhase::Ended) {
            PressUp(data);
            OffDrag(data);
        } else if (touch.phase == engine::TouchPhase::Began) {
            PressDown(data);
        }
    }
    if (!self) return;
    const bool moves = m_maxHeight - m_currentHeight != 0.0f;
    // Needs the press but not a hit on the thumb, so the finger may wander sideways off the track
    // and still drag.
    if (touch.phase == engine::TouchPhase::Moved && m_isDown) {
        if (moves) DragStep(data);
    } else if (touch.HasEnded() && m_isDown) {
        // Lifted (or lost) off the thumb.
        PressUp(data);
        // A touch that was lifted still counts its last movement; one that was lost lets go
        // without scrolling.
        if (moves && touch.phase == engine::TouchPhase::Ended) DragStep(data);
    }
}
