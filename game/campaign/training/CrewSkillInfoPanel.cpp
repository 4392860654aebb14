/*
 * Passes the selected crew member on to each role display and decides whether the badge for a
 * second role is shown.
 */
#include "game/campaign/training/CrewSkillInfoPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/training/CrewTrainingSkillDisplayPanel.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CrewSkillInfoPanel);

void CrewSkillInfoPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skillDisplayPanels", m_skillDisplayPanels);
    engine::Field(v, "m_showAlert", m_showAlert);
}

void CrewSkillInfoPanel::SetCrewMember(CrewMemberData* cmd) {
    m_currentCrewMember = cmd;
    Refresh();
}

void CrewSkillInfoPanel::Refresh() {
    // The displays are also given a null member, so clearing the selection reaches them too.
    for (const auto& handle : m_skillDisplayPanels)
        if (CrewTrainingSkillDisplayPanel* panel = handle.Get()) panel->SetUpForCrewMember(m_currentCrewMember);
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // The member and the catalogue are tested before they are used; if either is missing, the
    // badge is switched off.
    const bool ask = m_currentCrewMember && !m_currentCrewMember->GetRoleSecondary() && roles &&
                     roles->IsSecondarySkillUnlocked(*m_currentCrewMember);
    if (SetActiveWrapper* alert = m_showAlert.Get()) alert->SetActiveFast(ask);
}
