/*
 * Turns presses and hovers on a crew card into clicks and a hover look. PressDown sets a mark
 * which PressUp needs for a click and Release clears. A second selectable can be linked, and its
 * hover events then drive the same look.
 */
#include "game/control/crewcards/CrewMemberUISelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CrewMemberUISelectable);

void CrewMemberUISelectable::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
}

// The link goes first, while this object is still whole, so that the linked selectable keeps no
// callback into it.
void CrewMemberUISelectable::OnDestroy() {
    Unlink();
    UISelectable::OnDestroy();
}

void CrewMemberUISelectable::ShowHover(bool on) {
    if (engine::GameObject* hover = m_hoverHierarchy.Get()) hover->SetActive(on);
}

// A change either way drops the press mark, so a press begun before the change cannot click after
// it.
void CrewMemberUISelectable::OnInteractionEnabledChange(bool enabled) {
    if (!enabled) ShowHover(false);
    m_isPressedDown = false;
}

void CrewMemberUISelectable::PressUp() {
    // A card whose member cannot be selected still scrolls the list but never clicks.
    if (m_isPressedDown && IsInteractionEnabled()) DoOnClick();
}

void CrewMemberUISelectable::Release() {
    m_isPressedDown = false;
    UISelectable::Release();
}

void CrewMemberUISelectable::HoverOver() {
    UISelectable::HoverOver();
    ShowHover(true);
}

void CrewMemberUISelectable::HoverOff() {
    UISelectable::HoverOff();
    ShowHover(false);
}

// The ids belong to the old selectable, so they are given back before the handle is replaced. If
// it is already gone, only the ids and the handle are reset.
void CrewMemberUISelectable::Unlink() {
    if (UISelectable* old = m_currentUISelectableMatching.Get()) {
        old->OnHoverBegin.Unsubscribe(m_hoverBegin);
        old->OnHoverEnd.Unsubscribe(m_hoverEnd);
    }
    m_hoverBegin = m_hoverEnd = 0;
    m_currentUISelectableMatching = nullptr;
}

void CrewMemberUISelectable::SetMatchingSelectable(UISelectable* selectable) {
    // Setting the same selectable again keeps the one pair of subscriptions.
    if (selectable == m_currentUISelectableMatching.Get()) return;
    Unlink();
    m_currentUISelectableMatching = selectable;
    if (!selectable) return;
    m_hoverBegin = selectable->OnHoverBegin.Subscribe(this, &CrewMemberUISelectable::DoHoverMatching);
    m_hoverEnd = selectable->OnHoverEnd.Subscribe(this, &CrewMemberUISelectable::DoHoverMatchingOff);
}

// Changes the look alone and does not go through HoverOver, so a mirrored hover is not handled as
// a hover of this card.
void CrewMemberUISelectable::DoHoverMatching() { ShowHover(true); }

void CrewMemberUISelectable::DoHoverMatchingOff() { ShowHover(false); }
