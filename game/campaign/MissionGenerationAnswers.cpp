// The campaign's answers to the champion and rescue templates, from the campaign and save in
// play, installed once when the game starts.
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/RescueRecordCheck.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

namespace {

// The asset's own address goes out beside its identifier and name. The parameter is a reference,
// so each caller checks its pointer for null first.
MissionGenerationCampaign::Champion Describe(const ReravidChampionData& champion) {
    return {&champion, champion.GetUniqueIdentifier(), champion.GetName()};
}

std::vector<MissionGenerationCampaign::Champion> PotentialChampionsDiscoveredOnly() {
    std::vector<MissionGenerationCampaign::Champion> out;
    const CampaignData* campaign = campaign_context::CurrentCampaign();
    // The save is not read here, but without one there are no discoveries to go by, so the answer
    // is an empty list.
    if (!campaign || !campaign_context::CurrentSave()) return out;
    for (const ReravidChampionData* champion : campaign->GetPotentialChampionsDiscoveredOnly())
        if (champion) out.push_back(Describe(*champion));
    return out;
}

// A null asset and an asset of another type end the same way: dynamic_cast gives null for both,
// and the caller gets no champion.
std::optional<MissionGenerationCampaign::Champion> DescribeChampion(const engine::Asset* asset) {
    const auto* champion = dynamic_cast<const ReravidChampionData*>(asset);
    if (!champion) return std::nullopt;
    return Describe(*champion);
}

// Accepts the same assets as DescribeChampion and adds speech keys, icon and jabber event. The
// ship goes out as its content path, so asking for the details does not load it here.
std::optional<MissionGenerationCampaign::ChampionDetails> DescribeChampionInMission(const engine::Asset* asset) {
    const auto* champion = dynamic_cast<const ReravidChampionData*>(asset);
    if (!champion) return std::nullopt;
    MissionGenerationCampaign::ChampionDetails out;
    out.m_champion = Describe(*champion);
    out.m_appearSpeechInitial = champion->GetAppearSpeechInitial();
    out.m_appearSpeechSubsequent = champion->GetAppearSpeechSubsequent();
    out.m_deathSpeech = champion->GetDeathSpeech();
    out.m_retreatSpeech = champion->GetRetreatSpeech();
    out.m_tauntSpeech = champion->GetTauntSpeeches();
    out.m_jabberEvent = champion->GetJabberEvent();
    out.m_characterIcon = champion->GetCharacterIcon();
    out.m_inMissionTemplate = champion->GetInMissionTemplateSoftReference();
    return out;
}

// Needs a campaign but no save, unlike PotentialChampionsDiscoveredOnly, and hands out the bare
// assets. DescribeChampion or DescribeChampionInMission turns one of them into its description.
std::vector<const engine::Asset*> PotentialChampions() {
    std::vector<const engine::Asset*> out;
    if (const CampaignData* campaign = campaign_context::CurrentCampaign())
        for (const ReravidChampionData* champion : campaign->GetPotentialChampions())
            if (champion) out.push_back(champion);
    return out;
}

// A record whose role or looks this content lacks is skipped (and named) but stays in the save.
std::vector<CrewMemberData*> RescuableMissingCrew() {
    // Walks down from SaveTypeAccess, where the other answers use campaign_context, because the
    // container's current slot is needed to name the save file in error lines.
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    if (!save) return {};
    // The pointers returned refer to records the save's list still holds, so they must not outlive
    // those entries.
    return RescueRecordCheck::Usable(save->GetRescuableList(),
                                     SaveDataContainer::GetSlotFilename(campaign->GetCurrentSlot()),
                                     "m_missingCrewMembersRescuable");
}

// Applies the same test to a record as RescuableMissingCrew but stops at the first usable one and
// logs nothing.
bool HasRescuableMissingCrew() {
    SaveData* save = campaign_context::CurrentSave();
    return save && RescueRecordCheck::AnyUsable(save->GetRescuableList());
}

// Counts entries as they stand in the save, with no check against the content.
size_t RescuedCrewCount() {
    SaveData* save = campaign_context::CurrentSave();
    return save ? save->GetRescuedList().size() : 0;
}

// The initialiser runs the three setters through the comma operator during static initialisation
// and ends in true. Only function addresses are stored then; campaign and save are looked up when
// a query is called, so neither has to exist yet. The functions in the braces are matched by
// position.
[[maybe_unused]] const bool g_installed =
    (MissionGenerationCampaign::SetQueries({&PotentialChampionsDiscoveredOnly, &DescribeChampion, &RescuableMissingCrew,
                                            &RescuedCrewCount, &HasRescuableMissingCrew}),
     MissionGenerationCampaign::SetChampionDetailsQuery(&DescribeChampionInMission),
     MissionGenerationCampaign::SetPotentialChampionsQuery(&PotentialChampions), true);

}  // namespace
