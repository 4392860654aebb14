/*
 * Holds the campaign's answers as plain function pointers in three process-wide slots and forwards
 * each question to the matching one. The setters swap a slot's content and hand back the old
 * value, while the question methods test the pointer first and return an empty result, zero or
 * false when it is null. The slots are independent: SetQueries leaves the details and
 * potential-champion answers alone, so code that replaces several must restore each.
 */
#include "game/missions/manager/MissionGenerationCampaign.h"

namespace {
// A function-local static is built on first use, so an answer can be installed during another
// file's static initialisation whatever the order.
MissionGenerationCampaign::Queries& Installed() {
    static MissionGenerationCampaign::Queries queries;
    return queries;
}
MissionGenerationCampaign::ChampionDetailsQuery& InstalledDetails() {
    static MissionGenerationCampaign::ChampionDetailsQuery query = nullptr;
    return query;
}
MissionGenerationCampaign::PotentialChampionsQuery& InstalledPotential() {
    static MissionGenerationCampaign::PotentialChampionsQuery query = nullptr;
    return query;
}
}  // namespace

MissionGenerationCampaign::PotentialChampionsQuery MissionGenerationCampaign::SetPotentialChampionsQuery(
    PotentialChampionsQuery query) {
    // Passing null uninstalls the answer, and PotentialChampions then returns an empty list.
    const PotentialChampionsQuery previous = InstalledPotential();
    InstalledPotential() = query;
    return previous;
}

std::vector<const engine::Asset*> MissionGenerationCampaign::PotentialChampions() {
    const PotentialChampionsQuery query = InstalledPotential();
    return query ? query() : std::vector<const engine::Asset*>{};
}

MissionGenerationCampaign::ChampionDetailsQuery MissionGenerationCampaign::SetChampionDetailsQuery(
    ChampionDetailsQuery query) {
    const ChampionDetailsQuery previous = InstalledDetails();
    InstalledDetails() = query;
    return previous;
}

std::optional<MissionGenerationCampaign::ChampionDetails> MissionGenerationCampaign::DescribeChampionInMission(
    const engine::Asset* champion) {
    const ChampionDetailsQuery query = InstalledDetails();
    // A null champion never reaches the installed function, so that function need not check for
    // it.
    return query && champion ? query(champion) : std::nullopt;
}

MissionGenerationCampaign::Queries MissionGenerationCampaign::SetQueries(const Queries& queries) {
    // This must be a copy: Installed() returns a reference to the slot, which the next line
    // overwrites.
    const Queries previous = Installed();
    Installed() = queries;
    return previous;
}

std::vector<MissionGenerationCampaign::Champion> MissionGenerationCampaign::PotentialChampionsDiscoveredOnly() {
    auto query = Installed().m_potentialChampionsDiscoveredOnly;
    return query ? query() : std::vector<Champion>{};
}

std::optional<MissionGenerationCampaign::Champion> MissionGenerationCampaign::DescribeChampion(
    const engine::Asset* champion) {
    auto query = Installed().m_describeChampion;
    return query && champion ? query(champion) : std::nullopt;
}

std::vector<CrewMemberData*> MissionGenerationCampaign::RescuableMissingCrew() {
    auto query = Installed().m_rescuableMissingCrew;
    return query ? query() : std::vector<CrewMemberData*>{};
}

bool MissionGenerationCampaign::HasRescuableMissingCrew() {
    auto query = Installed().m_hasRescuableMissingCrew;
    return query && query();
}

size_t MissionGenerationCampaign::RescuedCrewCount() {
    auto query = Installed().m_rescuedCrewCount;
    return query ? query() : 0;
}
