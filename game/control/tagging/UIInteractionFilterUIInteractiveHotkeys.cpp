/*
 * Routes the H key to a single item of the mask. FindBound looks the item up afresh for each press
 * and release, and m_currentlyDown remembers which one took the press, so that a release is passed
 * on only if the same item is still the bound one. The record is cleared on entering and leaving
 * the input stack.
 */
#include "game/control/tagging/UIInteractionFilterUIInteractiveHotkeys.h"

#include <algorithm>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"

VX_REGISTER_COMPONENT(UIInteractionFilterUIInteractiveHotkeys);

using Stack = UIInteractionStack;

void UIInteractionFilterUIInteractiveHotkeys::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_interactionMask", m_interactionMask);
}

InteractiveItemUISelectable* UIInteractionFilterUIInteractiveHotkeys::FindBound() const {
    UIInteractionFilterMask* mask = m_interactionMask.Get();
    if (!mask) return nullptr;
    std::vector<UISelectable*> all;
    mask->GetAllSelectable(all);
    for (UISelectable* selectable : all) {
        auto* item = dynamic_cast<InteractiveItemUISelectable*>(selectable);
        // Disabled items are skipped rather than ending the search, so a later enabled item can
        // answer; among several, the mask's order decides.
        if (!item || !item->IsInteractionEnabled()) continue;
        const auto& keys = item->GetHotkeyButtons();
        if (std::find(keys.begin(), keys.end(), Stack::PressedButton::KeyboardH) != keys.end()) return item;
    }
    return nullptr;
}

UIInteractionFilter::EventResponse UIInteractionFilterUIInteractiveHotkeys::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != Stack::PressedButton::KeyboardH) return EventResponse::PassEventThrough;
    // Repeats stop here, before the look-up, so holding H does not press again.
    if (event.m_actionType == Stack::ButtonPressType::Held) return EventResponse::BlockEventPass;
    InteractiveItemUISelectable* found = FindBound();
    if (!found) return EventResponse::BlockEventPass;
    if (event.m_actionType == Stack::ButtonPressType::PressDown) {
        // The record outlives PressUp, so this may be the very item about to be pressed.
        if (UISelectable* previous = m_currentlyDown.Get()) previous->Release();
        m_currentlyDown = found;
        found->PressDown();
    } else if (m_currentlyDown.Get() == found) {
        found->PressUp();
    }
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterUIInteractiveHotkeys::OnLeaveInputStack() {
    if (UISelectable* down = m_currentlyDown.Get()) down->Release();
    m_currentlyDown.Reset();
}
