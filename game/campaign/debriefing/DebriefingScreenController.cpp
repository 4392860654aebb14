#include "game/campaign/debriefing/DebriefingScreenController.h"

#include <sstream>

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DebriefingScreenController);

std::string DebriefingScreenController::DebriefingState::Describe() const {
    std::ostringstream out;
    const MissionDataBase* mission = m_missionData.Get();
    out << "mission " << (mission ? mission->GetName() : std::string("(none)")) << ", seed " << m_seed
        << (m_missionComplete ? ", complete" : ", not complete") << (m_shipDestroyed ? ", ship destroyed" : "")
        << ", xp " << m_xpGained << ", optional " << m_optionalCompletions << ", dead " << m_deadCrew.size()
        << ", missing " << m_missingCrew.size() << (m_rescuedCrewMember ? ", rescued one" : "");
    if (!m_championIdentifier.empty())
        out << ", champion " << m_championIdentifier << (m_championWasDefeated ? " defeated" : " not defeated");
    return out.str();
}

void DebriefingScreenController::SetState(DebriefingState state) {
    m_state = std::move(state);
    m_hasState = true;
}
