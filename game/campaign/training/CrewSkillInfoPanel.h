// A crew member's two roles side by side (a role display each) with a badge asking for a second
// role while the member may take one and has none. Shown by the training screen and by the pause
// menu's crew page.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CrewMemberData;
class CrewTrainingSkillDisplayPanel;
class SetActiveWrapper;

class CrewSkillInfoPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetCrewMember(CrewMemberData* cmd);
    void Refresh();
    CrewMemberData* GetCrewMember() const { return m_currentCrewMember; }

    std::vector<engine::Handle<CrewTrainingSkillDisplayPanel>> m_skillDisplayPanels;
    engine::Handle<SetActiveWrapper> m_showAlert;

private:
    CrewMemberData* m_currentCrewMember = nullptr;
};
