// Base of every component that sits on the interaction stacks: it receives mouse, button, axis,
// highlight and touch events from the stack and answers whether it consumed them. The defaults
// pass everything through. With the auto-add flags set, the filter joins the mouse and/or
// controller stack while it is enabled; a subclass that overrides OnEnable/OnDisable calls these.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/interface/interaction/UIInteractionStack.h"

class UIInteractionFilter : public engine::Component {
public:
    enum class InputType : int32_t { Mouse = 0, Controller = 1 };

    using EventResponse = UIInteractionStack::EventResponse;
    using MouseVisibility = UIInteractionStack::MouseVisibility;
    using MouseStatusEvent = UIInteractionStack::MouseStatusEvent;
    using ButtonInputEvent = UIInteractionStack::ButtonInputEvent;
    using AxisInputEvent = UIInteractionStack::AxisInputEvent;
    using TouchStatusEvent = UIInteractionStack::TouchStatusEvent;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual MouseVisibility IsMouseVisible() { return MouseVisibility::Visible; }
    virtual EventResponse SendMouseEvent(MouseStatusEvent& event) { return EventResponse::PassEventThrough; }
    virtual EventResponse SendButtonEvent(ButtonInputEvent& event) { return EventResponse::PassEventThrough; }
    virtual EventResponse SendAxisEvent(AxisInputEvent& event) { return EventResponse::PassEventThrough; }
    // Sent instead of the mouse event when a filter above consumed it.
    virtual void SendMouseBlank() {}
    // Sent at the start of each gamepad frame; answering anything but a pass owns the highlight.
    virtual EventResponse SendHighlightPass() { return EventResponse::PassEventThrough; }
    // Sent instead of the pass when a filter above owns the highlight.
    virtual void SendHighlightBlock() {}
    virtual void SetInputStackChanged(InputType type) {}
    virtual void OnLeaveInputStack() {}
    virtual void OnEnterInputStack() {}
    virtual EventResponse SendTouchEvent(TouchStatusEvent& event) { return EventResponse::PassEventThrough; }

    UIInteractionStack::StackEntryType GetEntryType() const { return m_stackEntryType; }
    int32_t GetSortEquivalence() const { return m_sortEquivalenceLayer; }

    // Scene values, for code-built screens and tests.
    void SetAutoAddRemove(bool mouse, bool controller) {
        m_autoAddRemoveMouse = mouse;
        m_autoAddRemoveController = controller;
    }
    void SetSortEquivalence(int32_t layer) { m_sortEquivalenceLayer = layer; }
    void SetEntryType(UIInteractionStack::StackEntryType type) { m_stackEntryType = type; }

private:
    bool m_autoAddRemoveMouse = false;
    bool m_autoAddRemoveController = false;
    int32_t m_sortEquivalenceLayer = 0;
    UIInteractionStack::StackEntryType m_stackEntryType = UIInteractionStack::StackEntryType::CurrentSceneLevel;
};
