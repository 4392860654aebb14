/*
 * Hands the first touch of the frame, with this entry and its area, to the area's shared
 * ReadMemberTouch.
 */
#include "game/interface/scrolling/ScrollableUISelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(ScrollableUISelectable);

void ScrollableUISelectable::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_scrollArea", m_scrollArea);
}

void ScrollableUISelectable::ProcessInput() {
    if (engine::Input::GetTouchCount() == 0 || !m_scrollArea) return;
    // The pressed flag stays private here; the shared reader gets at it through these two
    // functions.
    ScrollableArea::ReadMemberTouch(
        *this, m_scrollArea.Get(), engine::Input::GetTouch(0), [this] { return m_isDown; },
        [this](bool down) { m_isDown = down; });
}
