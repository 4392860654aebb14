/*
 * Turns a seed into a champion hunt in two stages that share one generator: this code draws the
 * champion, then the base generation draws the rest from where that left off. The candidates come
 * from the campaign when Generate runs, so a pick depends on that list's length and order as well
 * as on the seed. GetChampionIdentifier goes back from a made mission to the champion through the
 * asset stored in it.
 */
#include "game/missions/manager/MissionDataTemplateChampion.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

VX_REGISTER_ASSET(MissionDataTemplateChampion);

bool MissionDataTemplateChampion::CanGenerate() const {
    return !MissionGenerationCampaign::PotentialChampionsDiscoveredOnly().empty();
}

MissionDataTemplate::GenerationRules MissionDataTemplateChampion::GetGenerationRules() const {
    GenerationRules rules;
    rules.m_breakEvents = c_allBreakEvents;
    rules.m_targetAlwaysDrawsOwnContents = true;
    rules.m_awayTeam = false;
    rules.m_copyRestrictions = false;
    return rules;
}

std::unique_ptr<MissionDataBase> MissionDataTemplateChampion::Generate(int32_t seed) {
    if (!CheckGenerable(seed)) return nullptr;
    const std::vector<MissionGenerationCampaign::Champion> champions =
        MissionGenerationCampaign::PotentialChampionsDiscoveredOnly();
    // Pick takes the draw modulo the list's length, so an empty list has to stop here.
    if (champions.empty()) {
        DebugLogWrapper::LogError("The mission cannot be generated: " + GetContentPath() +
                                  ": the campaign has no discovered champion to hunt");
        return nullptr;
    }
    engine::SeededRandom random(seed);
    const MissionGenerationCampaign::Champion& champion = Pick(random, champions);
    std::unique_ptr<MissionDataDynamic> md = GenerateAfterLeadingDraws(seed, random);
    md->SetReravidChampion(champion.m_asset);
    // Added after the base generation's own substitution, so the champion's name comes second,
    // behind the target's.
    md->AddDynamicString(KeyText(champion.m_nameKey));
    return md;
}

std::string MissionDataTemplateChampion::GetChampionIdentifier(MissionDataBase* md) {
    // The cast gives null for a null mission and for another kind alike; both answer empty.
    const auto* made = dynamic_cast<const MissionDataDynamic*>(md);
    if (!made) return {};
    const auto champion = MissionGenerationCampaign::DescribeChampion(made->GetReravidChampion());
    return champion ? champion->m_identifier : std::string();
}
