/*
 * Links one group card to the hub's group selection in both directions. A click goes out through
 * SelectCharacter to the hub, and LateUpdate reads the hub's current group back each frame to set
 * the card's look, its hover state and whether it can be pressed.
 */
#include "game/control/crewcards/CrewMemberSelectAllPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CrewMemberSelectAllPanel);

void CrewMemberSelectAllPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_selectedHighlight", m_selectedHighlight);
    engine::Field(v, "m_selectButton", m_selectButton);
    engine::Field(v, "m_selectedSetActive", m_selectedSetActive);
    engine::Field(v, "m_selectGroupType", m_selectGroupType);
}

void CrewMemberSelectAllPanel::Awake() {
    if (UISelectable* button = m_selectButton.Get())
        button->OnClick.Subscribe(this, &CrewMemberSelectAllPanel::SelectCharacter);
}

// Undoes the subscription from Awake, as the button's event would otherwise still refer to this
// panel.
void CrewMemberSelectAllPanel::OnDestroy() {
    if (UISelectable* button = m_selectButton.Get())
        button->OnClick.Unsubscribe(this, &CrewMemberSelectAllPanel::SelectCharacter);
}

UISelectable* CrewMemberSelectAllPanel::GetSelectable() const { return m_selectButton.Get(); }

void CrewMemberSelectAllPanel::SelectCharacter() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->SelectAll(m_selectGroupType, true, false);
}

// Members without a health state are passed over, so a group with nobody in state Normal, or an
// empty away team, gives false.
bool CrewMemberSelectAllPanel::IsGroupSelectable() const {
    if (m_selectGroupType == SelectGroupType::All) return true;
    for (const CharacterAvatar* member : MissionAwayTeamServices::Get().GetCrewToTake()) {
        const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
        if (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal &&
            member->IsPartOfSelectGroup(m_selectGroupType))
            return true;
    }
    return false;
}

void CrewMemberSelectAllPanel::LateUpdate() {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    // Without a hub nothing counts as selected, so the look goes off.
    const bool selected = hub && hub->GetMultiSelectType() == m_selectGroupType;
    if (SetActiveWrapper* look = m_selectedSetActive.Get()) look->SetActiveFast(selected);
    if (engine::GameObject* highlight = m_selectedHighlight.Get(); highlight && highlight->GetActiveSelf() != selected)
        highlight->SetActive(selected);
    UISelectable* button = m_selectButton.Get();
    // `selected` is true only when the hub exists, which makes the unchecked use of `hub` here
    // valid.
    const bool hovering = selected && hub->IsInSelectionMode();
    // Hover calls go out only when the state changes. If it holds true for ten frames, HoverOver
    // runs once, and HoverOff runs once when it ends.
    if (hovering != m_isGamepadHovering) {
        m_isGamepadHovering = hovering;
        if (button) hovering ? button->HoverOver() : button->HoverOff();
    }
    if (button) {
        // Worked out anew each frame, since a member's health can change without the selection
        // changing; the button is told only of a difference.
        const bool enabled = IsGroupSelectable();
        if (button->IsInteractionEnabled() != enabled) button->SetInteractionEnabled(enabled);
    }
}
