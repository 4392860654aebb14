// Base of everything that can be pressed: interface widgets and the world objects the player
// touches. Input reaches a selectable on two roads:
//  - the touch road: late in every frame it reads the first touch itself (ProcessInput) and hands
//    it to OnTouch; touchables registered with the touch prioritiser get OnTouch from it instead
//    and leave ProcessInput empty;
//  - the pointer road: the filters of the interaction stacks call its press, hover, drag and
//    release operations (the mouse filter with InteractionData, the controller filters without).
// The forms with data fall back to the forms without, so overriding those serves every road.
// Other components subscribe to its events instead of deriving.
//
// A press made by one touch is only ever ended by that same touch: a touch that began elsewhere
// never clicks, and a press whose touch vanished unseen is dropped. One touch is handled at most
// once per frame, whichever road brings it.
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class UIInteractionCamera;

class UISelectable : public engine::Component {
public:
    struct InteractionData {
        engine::Vector2 m_screenOffsetPosition;
        engine::Vector3 m_worldRaycastHitPosition;
        engine::Handle<UIInteractionCamera> m_relatedCamera;
        engine::Vector2 m_texCoord;

        InteractionData() = default;
        InteractionData(engine::Vector2 screenOffset, engine::Vector3 worldHit, UIInteractionCamera* camera,
                        engine::Vector2 texCoord);
        explicit InteractionData(engine::Vector3 worldPosition) : m_worldRaycastHitPosition(worldPosition) {}
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override { ProcessInput(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ProcessInput();
    virtual void TryUnregisterGroup();
    virtual int32_t GetTouchPriority() const { return m_touchPriority; }
    virtual void SetTouchPriority(int32_t priority) { m_touchPriority = priority; }
    // Handles one touch; true when the selectable took it.
    virtual bool OnTouch(const engine::Touch& touch);
    // Each frame a touch that began on the selectable is held.
    virtual void HoldDown() {}
    virtual bool ExcludeFromDirectionalSearches() const { return false; }
    virtual void OnInteractionEnabledChange(bool enabled) {}
    virtual void Drag(const InteractionData& data) { OnDrag.Invoke(); }
    virtual void OffDrag(const InteractionData& data) {}
    virtual void PressDown(const InteractionData& data) { PressDown(); }
    virtual void PressUp(const InteractionData& data) { PressUp(); }
    virtual void HoverOver(const InteractionData& data) { HoverOver(); }
    virtual void Hovering(const InteractionData& data) { Hovering(); }
    virtual void PressDown() {}
    virtual void PressUp() {}
    // The press ended without a click.
    virtual void Release() { OnRelease.Invoke(); }
    virtual void HoverOver() { OnHoverBegin.Invoke(); }
    virtual void Hovering() { OnHover.Invoke(); }
    virtual void HoverOff() { OnHoverEnd.Invoke(); }
    virtual void TestClick() {
        PressDown();
        PressUp();
    }

    // The flag is on and the object active in the hierarchy.
    bool IsInteractionEnabled() const;
    void SetInteractionEnabled(bool enabled);
    void SetRightHint(UISelectable* s) { m_rightHint = s; }
    void SetLeftHint(UISelectable* s) { m_leftHint = s; }
    void SetUpHint(UISelectable* s) { m_upHint = s; }
    void SetDownHint(UISelectable* s) { m_downHint = s; }
    // The explicit neighbour in a direction: up/down win over right/left for diagonals.
    UISelectable* GetHint(engine::Vector2 normDir) const;
    bool IsDefault() const { return m_isDefaultHint; }
    void SetIsDefault(bool isDefault) { m_isDefaultHint = isDefault; }
    int32_t GetVisualGroupDepth() const { return m_visualGroupDepth; }
    // A scene value; takes effect the next time the selectable is enabled.
    void SetVisualGroupDepth(int32_t depth) { m_visualGroupDepth = depth; }
    bool IsTouchedDown() const { return m_isTouchedDown; }
    void DoOnClick() { OnClick.Invoke(); }
    void DoOnHold() { OnHold.Invoke(); }

    engine::Event<> OnClick;
    engine::Event<> OnHoverBegin;
    engine::Event<> OnHoverEnd;
    engine::Event<> OnHover;
    engine::Event<> OnDrag;
    engine::Event<> OnHold;
    engine::Event<> OnRelease;

protected:
    // The shared touch handling (OnTouch without the once-per-frame guard).
    bool HandleTouch(const engine::Touch& touch);

private:
    engine::Handle<UISelectable> m_rightHint;
    engine::Handle<UISelectable> m_leftHint;
    engine::Handle<UISelectable> m_upHint;
    engine::Handle<UISelectable> m_downHint;
    bool m_interactionEnabled = false;
    bool m_isDefaultHint = false;
    int32_t m_visualGroupDepth = 0;
    bool m_hasRegisteredGroup = false;
    bool m_isTouchedDown = false;
    int32_t m_touchPriority = 0;

    int32_t m_touchDownFingerId = -1;  // the contact that made the press
    int64_t m_lastTouchFrame = -1;     // the last touch handled: frame, contact and answer
    int32_t m_lastTouchFingerId = -1;
    bool m_lastTouchAnswer = false;
};
