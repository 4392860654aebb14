/*
 * Offers the allowed second roles as buttons and applies the choice only when the popup reports
 * its dismissal. Setup makes the buttons and subscribes to that event; a click reaches
 * OnSelectRole, which notes the role and asks the popup manager to dismiss; the event then runs
 * Finish, which writes the role and calls the caller back. Closing the popup by other means joins
 * the same path at Finish with no role noted. m_finished makes the end happen once per Setup.
 */
#include "game/campaign/training/EditSecondaryRolePopup.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/training/SelectSecondaryRoleButton.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(EditSecondaryRolePopup);

void EditSecondaryRolePopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleItemTemplate", m_roleItemTemplate);
    engine::Field(v, "m_scrollArea", m_scrollArea);
    engine::Field(v, "m_layout", m_layout);
}

// The subscribed handler captures this component, so it must be removed before the component goes.
// The popup is reached through a handle because it may already be gone.
void EditSecondaryRolePopup::OnDestroy() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get(); popup && m_dismissedSubscription)
        popup->OnPopupDismissed.Unsubscribe(m_dismissedSubscription);
    m_dismissedSubscription = 0;
    m_buttons.clear();
}

// The member is borrowed until the dismissal, when Finish writes to it, so it must live at least
// that long.
void EditSecondaryRolePopup::Setup(CrewMemberData& cmd, Done onDone) {
    m_crewMemberData = &cmd;
    m_onDone = std::move(onDone);
    m_selectedRole = nullptr;
    m_finished = false;
    // The subscription id doubles as a flag: a further Setup on the same component does not
    // subscribe a second time, it only replaces the member and the callback.
    if (auto* popup = GetGameObject().GetComponent<OstervaineCommon::UIPopUp>(); popup && !m_dismissedSubscription) {
        m_popup = popup;
        // The popup is still whole when it reports its dismissal; its destruction follows at the
        // frame's end.
        m_dismissedSubscription = popup->OnPopupDismissed.Subscribe([this](OstervaineCommon::UIPopUp*) { Finish(); });
    }

    CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    LayoutGrid* layout = m_layout.Get();
    // Without the catalogue there is no list and no buttons are made, but the popup can still be
    // dismissed and the callback still runs.
    const std::vector<std::string>* allowed = roles ? roles->GetAllSecondaryRoles(cmd) : nullptr;
    const CrewMemberRoleData* current = cmd.GetRoleSecondary();
    if (allowed && content && m_roleItemTemplate) {
        engine::GameObject* parent = layout ? &layout->GetGameObject() : &GetGameObject();
        for (const std::string& identifier : *allowed) {
            CrewRoleTypeData* role = roles->GetCrewRole(identifier);
            if (!role) continue;
            engine::GameObject* object = content->Instantiate(*m_roleItemTemplate, parent, GetGameObject().GetScene());
            auto* button = object ? object->GetComponent<SelectSecondaryRoleButton>() : nullptr;
            if (!button) continue;
            object->GetTransform().SetLocalPosition({0, 0, 0});
            object->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
            object->SetActive(true);
            // The member's record names its role by identifier, so the comparison is by identifier
            // too. The match is passed on to the button, which then shows as highlighted and
            // cannot be clicked.
            const bool isSelected = current && current->GetRoleType() == identifier;
            button->Setup(
                *role, [this](CrewRoleTypeData* chosen) { OnSelectRole(chosen); }, isSelected);
            // Only this kind of button works with a scroll area; for another kind, or no button,
            // the cast gives null and the step is skipped.
            if (auto* scrolling = dynamic_cast<TwoStateButtonScrollableArea*>(button->m_selectButton.Get())) {
                scrolling->SetScrollArea(m_scrollArea.Get());
                scrolling->SetScrollOnHoverOnController(true);
            }
            m_buttons.emplace_back(button);
        }
    }
    if (!m_buttons.empty())
        if (SelectSecondaryRoleButton* first = m_buttons.front().Get(); first && first->m_selectButton.Get())
            first->m_selectButton->SetIsDefault(true);
    // The children must be in their final places before the scroll area measures its bounds.
    if (layout) layout->RepositionChildren();
    if (ScrollableArea* area = m_scrollArea.Get()) area->RefreshBounds();
}

// Only notes the choice and moves the highlight; the member is changed later, in Finish. Clicks
// that arrive after Finish are ignored.
void EditSecondaryRolePopup::OnSelectRole(CrewRoleTypeData* role) {
    if (m_finished) return;
    m_selectedRole = role;
    for (const auto& handle : m_buttons)
        if (SelectSecondaryRoleButton* button = handle.Get()) button->SetSelectedRole(role);
    // The manager dismisses whichever popup is current, so this code relies on its own popup being
    // that one when a button is clicked.
    if (auto* popups = OstervaineCommon::UIPopupManager::Instance()) popups->DismissCurrentPopup();
}

void EditSecondaryRolePopup::Finish() {
    if (m_finished) return;
    // Set before anything else, so a second dismissal report, or one raised from within the calls
    // below, does nothing.
    m_finished = true;
    // The role is written before the callback runs, so a caller that refreshes its view there
    // already sees the new role.
    if (m_selectedRole && m_crewMemberData)
        m_crewMemberData->SetRoleSecondary(std::make_unique<CrewMemberRoleData>(*m_selectedRole));
    // The callback is moved out and the member cleared before the call, so it may call Setup again
    // without replacing the function that is still running.
    Done done = std::move(m_onDone);
    m_onDone = nullptr;
    if (done) done();
}
