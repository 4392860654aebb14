/*
 * Brings both touch roads of a list entry, ProcessInput and OnTouch, together in ReadTouch, which
 * lets ScrollableArea::ReadMemberTouch decide between press and drag and keeps its answer in the
 * frame guard. PressUp and HoverOver also ask the area to scroll to an entry that lies out of its
 * bounds.
 */
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"

VX_REGISTER_COMPONENT(TwoStateButtonScrollableArea);

ScrollableArea* TwoStateButtonScrollableArea::GetScrollArea() const { return m_scrollArea.Get(); }

void TwoStateButtonScrollableArea::VisitFields(engine::FieldVisitor& v) {
    TwoStateButton::VisitFields(v);
    engine::Field(v, "m_scrollArea", m_scrollArea);
    engine::Field(v, "m_scrollOnHoverOnController", m_scrollOnHoverOnController);
}

bool TwoStateButtonScrollableArea::ReadTouch(const engine::Touch& touch) {
    if (m_touchGuard.IsHandled(touch)) return m_touchGuard.answer;
    // Handling the touch can run listeners that destroy this button. The guard is a member, so it
    // is written only while the handle still resolves; hits is a local and can be returned either
    // way.
    engine::Handle<TwoStateButtonScrollableArea> self(this);
    const bool hits = ScrollableArea::ReadMemberTouch(
        *this, m_scrollArea.Get(), touch, [this] { return IsDown(); }, [this](bool down) { SetDownFlag(down); });
    if (self) m_touchGuard.MarkHandled(touch, hits);
    return hits;
}

void TwoStateButtonScrollableArea::ProcessInput() {
    if (engine::Input::GetTouchCount() == 0) return;
    // Occlusion is tested on this road alone; OnTouch goes straight to ReadTouch.
    if (const UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(GetVisualGroupDepth()))
        return;
    ReadTouch(engine::Input::GetTouch(0));
}

bool TwoStateButtonScrollableArea::OnTouch(const engine::Touch& touch) { return ReadTouch(touch); }

void TwoStateButtonScrollableArea::PressUp() {
    // The bounds test takes the world position, the scroll target the local one. The scroll is
    // asked for before the base PressUp passes the press on.
    if (ScrollableArea* area = m_scrollArea.Get(); area && !area->IsInBounds(GetTransform().GetPosition()))
        area->SetScrollByCentreTo(GetTransform().GetLocalPosition());
    TwoStateButton::PressUp();
}

void TwoStateButtonScrollableArea::HoverOver() {
    if (!m_scrollOnHoverOnController) return;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack || !stack->IsControllerStack()) return;
    if (ScrollableArea* area = m_scrollArea.Get(); area && !area->IsInBounds(GetTransform().GetPosition()))
        area->SetScrollByCentreTo(GetTransform().GetLocalPosition());
}
