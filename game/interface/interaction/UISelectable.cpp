/*
 * Turns touches into press, hold, release and click calls on one interface element. ProcessInput
 * picks the touch to read, OnTouch makes sure a finger is handled once per frame, and HandleTouch
 * does the work: it checks for covering groups, casts a ray through the element's camera and steps
 * the pressed state. The callbacks may disable or destroy the element, so the code after them
 * checks handles before it uses any member.
 */
#include "game/interface/interaction/UISelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/interaction/UIRaycastLayers.h"

VX_REGISTER_COMPONENT(UISelectable);

UISelectable::InteractionData::InteractionData(engine::Vector2 screenOffset, engine::Vector3 worldHit,
                                               UIInteractionCamera* camera, engine::Vector2 texCoord)
    : m_screenOffsetPosition(screenOffset),
      m_worldRaycastHitPosition(worldHit),
      m_relatedCamera(camera),
      m_texCoord(texCoord) {}

void UISelectable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rightHint", m_rightHint);
    engine::Field(v, "m_leftHint", m_leftHint);
    engine::Field(v, "m_upHint", m_upHint);
    engine::Field(v, "m_downHint", m_downHint);
    engine::Field(v, "m_interactionEnabled", m_interactionEnabled);
    engine::Field(v, "m_isDefaultHint", m_isDefaultHint);
    engine::Field(v, "m_visualGroupDepth", m_visualGroupDepth);
}

// Occluders are registered while enabled (and so dropped when disabled or destroyed), so the
// registry never holds a selectable that is gone.
void UISelectable::OnEnable() {
    // The flag keeps a second enable from registering again, and tells TryUnregisterGroup whether
    // there is anything to take back.
    if (m_visualGroupDepth <= 0 || m_hasRegisteredGroup) return;
    if (UIOcclusionManager* occlusion = UIOcclusionManager::Instance()) {
        occlusion->RegisterOccluderSelectable(*this);
        m_hasRegisteredGroup = true;
    }
}

void UISelectable::OnDisable() { TryUnregisterGroup(); }

void UISelectable::OnDestroy() { TryUnregisterGroup(); }

void UISelectable::TryUnregisterGroup() {
    if (m_visualGroupDepth <= 0 || !m_hasRegisteredGroup) return;
    if (UIOcclusionManager* occlusion = UIOcclusionManager::InstanceDontFetch())
        occlusion->UnregisterOccluderSelectable(*this);
    m_hasRegisteredGroup = false;
}

// The element's own switch is not enough: an inactive parent also turns interaction off.
bool UISelectable::IsInteractionEnabled() const {
    return m_interactionEnabled && GetGameObject().IsActiveInHierarchy();
}

// The new value is stored before the callback runs, so code called from there already reads it.
// Setting the same value again calls nothing.
void UISelectable::SetInteractionEnabled(bool enabled) {
    if (enabled == m_interactionEnabled) return;
    m_interactionEnabled = enabled;
    OnInteractionEnabledChange(enabled);
}

// Vertical is asked first and wins on diagonals: (0.8, 0.6) leads to the up hint although x is
// larger. A unit vector has at least one component beyond 0.5 in size, so nullptr from the last
// line means there was no direction.
UISelectable* UISelectable::GetHint(engine::Vector2 normDir) const {
    const engine::Vector2 d = normDir.Normalized();
    if (d.y > 0.5f) return m_upHint.Get();
    if (d.y < -0.5f) return m_downHint.Get();
    if (d.x > 0.5f) return m_rightHint.Get();
    if (d.x < -0.5f) return m_leftHint.Get();
    return nullptr;
}

void UISelectable::ProcessInput() {
    if (const LoadingIndicator* loading = LoadingIndicator::InstanceDontFetch(); loading && loading->IsLoading())
        return;
    if (!IsInteractionEnabled()) return;
    const int count = engine::Input::GetTouchCount();
    if (count == 0) return;
    int index = 0;
    // While tagging by drag, the first touch is left alone and the second one is read; with a
    // single finger down the element gets nothing.
    if (const MissionInputState* hub = MissionInputState::Find(); hub && hub->IsTaggingModeDrag()) {
        if (count < 2) return;
        index = 1;
    }
    OnTouch(engine::Input::GetTouch(index));
}

bool UISelectable::OnTouch(const engine::Touch& touch) {
    const int64_t frame = engine::Time::FrameCount();
    // The same finger may be offered more than once in a frame. The repeat gets the stored answer,
    // so that a click doesn't fire twice.
    if (frame == m_lastTouchFrame && touch.fingerId == m_lastTouchFingerId) return m_lastTouchAnswer;
    engine::Handle<UISelectable> self(this);
    const bool answer = HandleTouch(touch);
    // A callback may have destroyed this element; its members must not be written then.
    if (!self) return answer;
    m_lastTouchFrame = frame;
    m_lastTouchFingerId = touch.fingerId;
    m_lastTouchAnswer = answer;
    return answer;
}

bool UISelectable::HandleTouch(const engine::Touch& touch) {
    if (UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(m_visualGroupDepth))
        return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    if (!camera) return false;
    engine::RaycastHit hit;
    // Only a collider on this very object counts; a hit on another object, even a child, is a
    // miss.
    const bool hits = camera->Raycast(touch.position, UIRaycastLayers::GetTouchLayers(), hit) && hit.GetCollider() &&
                      &hit.GetCollider()->GetGameObject() == &GetGameObject();

    // A press whose contact has left the screen unseen (taken by another touchable, or ended while
    // this one was not reading) is over.
    if (m_isTouchedDown && touch.fingerId != m_touchDownFingerId && !engine::Input::FindTouch(m_touchDownFingerId))
        m_isTouchedDown = false;

    // Taken before any callback runs, since afterwards this may no longer be valid to ask.
    engine::Handle<UISelectable> self(this);
    engine::Handle<engine::GameObject> object(&GetGameObject());
    if (IsInteractionEnabled()) {
        switch (touch.phase) {
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // The hit is not asked for here: a hold goes on when the finger slides off the
                // element.
                if (m_isTouchedDown) HoldDown();
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: {
                // A click needs the finger that pressed to lift while still over the element;
                // sliding off first cancels it.
                const bool click = m_isTouchedDown && hits && touch.fingerId == m_touchDownFingerId;
                // Cleared ahead of the callbacks, so that whatever they do, the press is already
                // closed.
                m_isTouchedDown = false;
                if (click) {
                    if (!OnHold.Empty() || !OnRelease.Empty())
                        Release();
                    else
                        PressUp();
                }
                break;
            }
            case engine::TouchPhase::Began:
                if (hits) {
                    m_isTouchedDown = true;
                    m_touchDownFingerId = touch.fingerId;
                    // For hold-style selectables the press itself is the click.
                    if (!OnHold.Empty())
                        OnClick.Invoke();
                    else
                        PressDown();
                }
                break;
        }
    } else {
        // Forgetting the press here means that a finger lifted after the element is enabled again
        // doesn't click.
        m_isTouchedDown = false;
    }

    if (!hits) return false;
    // An element destroyed by its own callback did take the touch, so the answer is true. The
    // handles come first in the test because the calls after them need living objects.
    if (!self || !object || IsDestroyRequested() || object->IsDestroyRequested()) return true;
    // An element that its callback merely switched off answers false.
    return object->IsActiveInHierarchy();
}
