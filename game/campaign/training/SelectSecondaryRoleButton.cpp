/*
 * Shows one role as a button and reports a click together with that role. Setup fills the texts
 * and icon and links the button's click event to the callback it is given; SetSelectedRole later
 * moves only the highlight. The click subscription is held from Setup until the next Setup or
 * OnDestroy.
 */
#include "game/campaign/training/SelectSecondaryRoleButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(SelectSecondaryRoleButton);

void SelectSecondaryRoleButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleTitle", m_roleTitle);
    engine::Field(v, "m_roleDescription", m_roleDescription);
    engine::Field(v, "m_roleIcon", m_roleIcon);
    engine::Field(v, "m_selectButton", m_selectButton);
}

// The click handler captures this component, so it is removed here in case the button outlives it.
void SelectSecondaryRoleButton::OnDestroy() {
    if (TwoStateButton* button = m_selectButton.Get(); button && m_clickSubscription)
        button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}

// The role is kept by address and must outlive this component's use of it. Without a button the
// texts and icon are still filled, but nothing can be clicked.
void SelectSecondaryRoleButton::Setup(CrewRoleTypeData& role, Callback onClickCallback, bool isSelected) {
    m_roleData = &role;
    m_onClick = std::move(onClickCallback);
    if (TextSetter* title = m_roleTitle.Get()) title->SetText(campaign_context::Text(role.GetNamedTextTitle()));
    if (TextSetter* text = m_roleDescription.Get())
        text->SetText(campaign_context::Text(role.GetNamedTextDescription()));
    if (engine::Sprite* icon = m_roleIcon.Get()) icon->SetSprite(role.GetMediumIcon());
    TwoStateButton* button = m_selectButton.Get();
    if (!button) return;
    // Drops the handler of an earlier Setup, so that one click does not run the callback twice.
    if (m_clickSubscription) button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = button->OnClick.Subscribe([this] {
        if (m_onClick && m_roleData) m_onClick(m_roleData);
    });
    // The role the member already has is highlighted but cannot be picked again.
    button->SetInteractionEnabled(!isSelected);
    button->SetHighlighted(isSelected);
}

// Compares addresses, not identifiers, so the role passed in must be the same object that Setup
// received. nullptr turns the highlight off, and whether the button can be clicked stays as Setup
// left it.
void SelectSecondaryRoleButton::SetSelectedRole(const CrewRoleTypeData* role) {
    if (TwoStateButton* button = m_selectButton.Get()) button->SetHighlighted(role != nullptr && role == m_roleData);
}
