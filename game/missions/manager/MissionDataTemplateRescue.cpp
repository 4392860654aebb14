/*
 * Turns a seed into a rescue mission: it draws one of the campaign's missing crew, then passes the
 * same generator to the base generation for all later draws. The chosen crew member is stored in
 * the mission and also worded as three substitutions behind the target's name. CanGenerate decides
 * whether a rescue is offered, while Generate checks for missing crew again but not the rescued
 * count.
 */
#include "game/missions/manager/MissionDataTemplateRescue.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

VX_REGISTER_ASSET(MissionDataTemplateRescue);

bool MissionDataTemplateRescue::CanGenerate() const {
    // The limit is inclusive: with seven rescued a rescue is still offered, with eight it is not.
    return !MissionGenerationCampaign::RescuableMissingCrew().empty() &&
           MissionGenerationCampaign::RescuedCrewCount() <= c_maxRescuedCrew;
}

MissionDataTemplate::GenerationRules MissionDataTemplateRescue::GetGenerationRules() const {
    GenerationRules rules;
    rules.m_breakEvents = c_rescueBreakEvents;
    rules.m_targetAlwaysDrawsOwnContents = true;
    rules.m_awayTeam = false;
    rules.m_copyRestrictions = false;
    return rules;
}

std::unique_ptr<MissionDataBase> MissionDataTemplateRescue::Generate(int32_t seed) {
    if (!CheckGenerable(seed)) return nullptr;
    const std::vector<CrewMemberData*> missing = MissionGenerationCampaign::RescuableMissingCrew();
    if (missing.empty()) {
        DebugLogWrapper::LogError("The mission cannot be generated: " + GetContentPath() +
                                  ": the campaign has no missing crew member to rescue");
        return nullptr;
    }
    engine::SeededRandom random(seed);
    CrewMemberData* crew = Pick(random, missing);
    std::unique_ptr<MissionDataDynamic> md = GenerateAfterLeadingDraws(seed, random);
    md->SetCrewMemberRescue(crew);
    // Stays empty without crew services or a primary role. The substitution is added all the same,
    // so the first and second names keep the third and fourth places.
    std::string roleTitle;
    if (CrewMemberServices* services = CrewMemberServices::Find(); services && crew && crew->GetRolePrimary())
        roleTitle = services->GetCrewRoleTitleKey(crew->GetRolePrimary()->GetRoleType());
    md->AddDynamicString(KeyText(roleTitle));
    md->AddDynamicString(NameText(crew ? crew->GetFirstName() : std::string()));
    md->AddDynamicString(NameText(crew ? crew->GetSecondName() : std::string()));
    return md;
}
