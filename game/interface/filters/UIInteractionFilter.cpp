/*
 * Puts a filter on the mouse and controller stacks when it is enabled and takes it off when it is
 * disabled, each stack by its own flag. Both methods read the flags when they run, so changing a
 * flag while the filter is enabled changes which stacks it is taken off.
 */
#include "game/interface/filters/UIInteractionFilter.h"

#include "engine/content/FieldVisitor.h"

void UIInteractionFilter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_autoAddRemoveMouse", m_autoAddRemoveMouse);
    engine::Field(v, "m_autoAddRemoveController", m_autoAddRemoveController);
    engine::Field(v, "m_sortEquivalenceLayer", m_sortEquivalenceLayer);
    engine::Field(v, "m_stackEntryType", m_stackEntryType);
}

void UIInteractionFilter::OnEnable() {
    if (!m_autoAddRemoveMouse && !m_autoAddRemoveController) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without a stack the filter is simply not added, and nothing here tries again later.
    if (!stack) return;
    if (m_autoAddRemoveMouse) stack->AddUIInteractionFilterMouse(*this);
    if (m_autoAddRemoveController) stack->AddUIInteractionFilterController(*this);
}

void UIInteractionFilter::OnDisable() {
    if (!m_autoAddRemoveMouse && !m_autoAddRemoveController) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    if (m_autoAddRemoveMouse) stack->RemoveUIInteractionFilterMouse(*this);
    if (m_autoAddRemoveController) stack->RemoveUIInteractionFilterController(*this);
}
