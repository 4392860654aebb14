/*
 * Links a map marker to its selectable's hover event and shows its two states through optional
 * object hierarchies. Awake subscribes and clears both marks, a hover goes out as OnThisHovered
 * with this button as its argument, and OnDestroy ends the subscription.
 */
#include "game/campaign/briefing/InMissionMapSectorButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/missions/areas/AreaData.h"

VX_REGISTER_COMPONENT(InMissionMapSectorButton);

void InMissionMapSectorButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_highlightedHierarchy", m_highlightedHierarchy);
    engine::Field(v, "m_currentAreaHierarchy", m_currentAreaHierarchy);
}

void InMissionMapSectorButton::Awake() {
    if (UISelectable* selectable = GetSelectable()) {
        // The callback captures this, so it has to be removed before the button goes. OnDestroy
        // uses this handle instead of looking the selectable up again, and skips the removal if it
        // has emptied.
        m_subscribedTo = selectable;
        m_hoverSubscription = selectable->OnHoverBegin.Subscribe([this] { Hovered(); });
    }
    SetHighlighted(false);
    SetCurrentArea(false);
}

void InMissionMapSectorButton::OnDestroy() {
    if (UISelectable* selectable = m_subscribedTo.Get()) selectable->OnHoverBegin.Unsubscribe(m_hoverSubscription);
    m_subscribedTo = nullptr;
}

UISelectable* InMissionMapSectorButton::GetSelectable() const { return GetGameObject().GetComponent<UISelectable>(); }

void InMissionMapSectorButton::SetCurrentArea(bool current) {
    m_isCurrentArea = current;
    if (engine::GameObject* o = m_currentAreaHierarchy.Get()) o->SetActive(current);
}

void InMissionMapSectorButton::SetHighlighted(bool highlighted) {
    m_isHighlighted = highlighted;
    if (engine::GameObject* o = m_highlightedHierarchy.Get()) o->SetActive(highlighted);
}
