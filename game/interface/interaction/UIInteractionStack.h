// The scene-wide road of mouse, gamepad button, stick, controller-highlight and stack-level touch
// events into the interface: two stacks of interaction filters (mouse and controller), of which
// exactly one is current and receives events. A filter near the top sees an event first and can
// consume it, so that the filters below see a blank instead. It also keeps the registered interface
// cameras, through which every interface ray cast goes.
//
// The stacks hold handles, never own their filters; an entry whose filter is gone is dropped before
// the next walk (scene-level entries) or skipped. Filters may add or remove filters from inside
// their handlers: the mouse and highlight walks then start again from the top with blanks, the
// button walk stops, the axis and touch walks carry on over the changed stack.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"

class UIInteractionFilter;
class UIInteractionCamera;
class UISelectable;

class UIInteractionStack : public OstervaineCommon::Singleton<UIInteractionStack> {
public:
    enum class StackEntryType : int32_t { CurrentSceneLevel = 0, CrossSceneLevel = 1 };
    enum class EventResponse : int32_t { PassEventThrough = 0, BlockEventPass = 1, BlockEventFinishFrame = 2 };
    enum class MouseVisibility : int32_t { Visible = 0, HiddenAndBlock = 1, VisibleAndBlock = 2 };
    enum class MouseButtonType : int32_t { NotPressed = 0, ReleasedThisFrame = 1, PressedDownThisFrame = 2, Held = 3 };
    enum class ButtonPressType : int32_t { PressDown = 0, Release = 1, Held = 2 };
    enum class StandardAxis : int32_t {
        LeftStick = 0,
        RightStick = 1,
        LeftStickDigitalOnly = 2,
        LeftStickAnalogOnly = 3,
        Accelerometer = 4
    };
    static constexpr int kStandardAxisCount = 5;
    enum class PressedButton : int32_t {
        ConfirmButton = 0,
        BackButton = 1,
        TopActionButton = 2,
        SideActionButton = 3,
        LeftBumper = 4,
        RightBumper = 5,
        LeftTriggerDigital = 6,
        RightTriggerDigital = 7,
        ClickLeftStick = 8,
        ClickRightStick = 9,
        StartButton = 10,
        SelectButton = 11,
        KeyboardUpOrW = 12,
        KeyboardDownOrS = 13,
        KeyboardLeftOrA = 14,
        KeyboardRightOrD = 15,
        KeyboardSpace = 16,
        KeyboardCtrl = 17,
        KeyboardTab = 18,
        KeyboardLeftShift = 19,
        KeyboardH = 20,
        Keyboard1 = 21,
        Keyboard2 = 22,
        Keyboard3 = 23,
        Keyboard4 = 24,
        Keyboard5 = 25,
        Keyboard6 = 26,
        KeyboardZ = 27,
        Keyboard7 = 28,
        KeyboardE = 29,
        KeyboardC = 30
    };
    static constexpr int kPressedButtonCount = 31;

    // One record per event, handed by reference from filter to filter: what one filter writes into
    // it, the filters after it see.
    struct MouseStatusEvent {
        engine::Vector2 m_screenPosition;
        engine::Vector2 m_delta;
        MouseButtonType m_leftMouseButton = MouseButtonType::NotPressed;
        MouseButtonType m_rightMouseButton = MouseButtonType::NotPressed;
        MouseButtonType m_middleMouseButton = MouseButtonType::NotPressed;
        float m_mouseWheelDelta = 0.0f;
        bool m_isAlternateScheme = false;

        // 1 right, 2 middle, any other index the left button.
        MouseButtonType GetButton(int index) const {
            return index == 1 ? m_rightMouseButton : index == 2 ? m_middleMouseButton : m_leftMouseButton;
        }
    };
    struct ButtonInputEvent {
        PressedButton m_buttonPressed = PressedButton::ConfirmButton;
        ButtonPressType m_actionType = ButtonPressType::PressDown;
        bool m_repeat = false;
    };
    struct AxisInputEvent {
        StandardAxis m_axis = StandardAxis::LeftStick;
        engine::Vector2 m_axisValue;
        engine::Vector2Int m_axisValueDigital;
        bool m_axisValueRepeat = false;
        engine::Vector2Int m_axisValueDigitalIfChanged;
    };
    struct TouchStatusEvent {
        enum class TouchEventType : int32_t { PressDown = 0, Held = 1, Release = 2 };
        engine::Vector2 m_screenPosition;
        TouchEventType m_eventType = TouchEventType::PressDown;
    };

    // One stack, read bottom (0) to top as the scene-level list followed by the cross-scene list.
    class UIInteractionStackList {
    public:
        // Above every entry of its list with an equal or lower sort layer.
        void Add(UIInteractionFilter& filter);
        void Remove(UIInteractionFilter& filter);
        bool Contains(const UIInteractionFilter& filter) const;
        int GetNumEntries() const { return static_cast<int>(m_sceneStack.size() + m_systemStack.size()); }
        // nullptr for an entry whose filter is gone (or an index out of range).
        UIInteractionFilter* GetByIndex(int index) const;
        void Clean();
        bool HasChanged() const { return m_hasChanged; }
        void MarkUnchanged() { m_hasChanged = false; }

    private:
        std::vector<engine::Handle<UIInteractionFilter>> m_sceneStack;
        std::vector<engine::Handle<UIInteractionFilter>> m_systemStack;
        bool m_hasChanged = false;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void AddUIInteractionFilterMouse(UIInteractionFilter& filter);
    void AddUIInteractionFilterController(UIInteractionFilter& filter);
    void RemoveUIInteractionFilterMouse(UIInteractionFilter& filter);
    void RemoveUIInteractionFilterController(UIInteractionFilter& filter);
    void CleanStack();

    void ChangeStack(bool toMouse);
    bool IsControllerStack() const { return m_currentStack == &m_currentInteractionFiltersController; }
    void SetPaused(bool paused) { m_isPaused = paused; }

    void SendMouseEvent(MouseStatusEvent& event);
    void SendButtonEvent(ButtonInputEvent& event);
    void SendAxisEvent(AxisInputEvent& event);
    void SendControllerHighlightStart();
    void SendTouchEvent(TouchStatusEvent& event);
    bool IsMouseVisible();

    void RegisterCamera(UIInteractionCamera& camera);
    void RemoveCamera(UIInteractionCamera& camera);
    const std::vector<engine::Handle<UIInteractionCamera>>& GetAllCameras() const { return m_uiInteractionCameras; }
    UIInteractionCamera* GetCameraFor(int layer) const;
    UIInteractionCamera* GetCameraFor(const UISelectable& selectable) const;

    const UIInteractionStackList& GetMouseStack() const { return m_currentInteractionFiltersMouse; }
    const UIInteractionStackList& GetControllerStack() const { return m_currentInteractionFiltersController; }

private:
    engine::Routine UpdateScroll();

    UIInteractionStackList m_currentInteractionFiltersMouse;
    UIInteractionStackList m_currentInteractionFiltersController;
    std::vector<engine::Handle<UIInteractionCamera>> m_uiInteractionCameras;
    UIInteractionStackList* m_currentStack = &m_currentInteractionFiltersMouse;
    bool m_isPaused = false;
};

// Small helpers over the stack's enumerations.
class UIEnumExtensions {
public:
    static bool IsDown(UIInteractionStack::MouseButtonType type) {
        return type == UIInteractionStack::MouseButtonType::PressedDownThisFrame ||
               type == UIInteractionStack::MouseButtonType::Held;
    }
};
