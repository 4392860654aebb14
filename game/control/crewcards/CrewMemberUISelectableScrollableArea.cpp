/*
 * Takes a card's touches from the touch prioritiser and hands them to the scroll area's shared
 * touch reader together with the card. Registration lasts from OnEnable to OnDisable, and hovers
 * are limited to the visible part of the list.
 */
#include "game/control/crewcards/CrewMemberUISelectableScrollableArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(CrewMemberUISelectableScrollableArea);

void CrewMemberUISelectableScrollableArea::VisitFields(engine::FieldVisitor& v) {
    CrewMemberUISelectable::VisitFields(v);
    engine::Field(v, "m_scrollArea", m_scrollArea);
    engine::Field(v, "m_scrollOnHoverOnController", m_scrollOnHoverOnController);
}

void CrewMemberUISelectableScrollableArea::OnEnable() {
    CrewMemberUISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void CrewMemberUISelectableScrollableArea::OnDisable() {
    // Asks for the manager without creating one, since there is nothing to unregister from if none
    // exists.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    // A touch held while the card is disabled must not count as down when it is enabled again.
    m_isDown = false;
    CrewMemberUISelectable::OnDisable();
}

bool CrewMemberUISelectableScrollableArea::OnTouch(const engine::Touch& touch) {
    const UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
    if (occlusion && occlusion->IsOccluded(GetVisualGroupDepth())) return false;
    // The reader keeps no state of this card itself: it reads and writes m_isDown through the two
    // callbacks.
    return ScrollableArea::ReadMemberTouch(
        *this, m_scrollArea.Get(), touch, [this] { return m_isDown; }, [this](bool down) { m_isDown = down; });
}

void CrewMemberUISelectableScrollableArea::HoverOver(const InteractionData& data) {
    const ScrollableArea* area = m_scrollArea.Get();
    // A card with no scroll area hovers anywhere; otherwise a hit on a part scrolled out of the
    // window is dropped.
    if (area && !area->IsInBounds(data.m_worldRaycastHitPosition)) return;
    HoverOver();
}
