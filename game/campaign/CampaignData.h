// A campaign's design data: the campaign missions that can be offered at the home base, in
// campaign order, and the enemy champions that can appear in them. Queries read the run-time
// list, which starts as the authored one and grows by injected missions.
#pragma once

#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

class CampaignMissionData;
class ReravidChampionData;
class SaveData;

class CampaignData : public CampaignDataBase {
public:
    static constexpr size_t c_maxOrdinaryOffers = 5;
    static constexpr size_t c_maxOffers = 6;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<CampaignMissionDataBase*> GetAllMissionData() const override;
    const std::vector<CampaignMissionData*>& GetRuntimeMissions() const { return m_runtimeMissions; }
    void InjectMissionData(CampaignMissionData* mission);
    // Anything but a campaign mission of this subsystem is ignored.
    void InjectMissionData(CampaignMissionDataBase* mission) override;
    bool PrepareChampionForSkipMission(SaveData& save, int32_t index) const override;

    const std::vector<ReravidChampionData*>& GetAllChampions() const { return m_allChampions; }
    // The first champion of that identifier, or nullptr. An identifier from a save that names no
    // champion (content changed since) is logged once.
    ReravidChampionData* GetChampion(const std::string& identifier) const;
    // The first campaign mission of that reference, or nullptr; logged once like GetChampion.
    CampaignMissionData* GetMission(const std::string& reference) const;

    // Champions that may appear now: the first two not yet defeated that the research reaches,
    // only the first of them while no champion has been defeated.
    std::vector<ReravidChampionData*> GetPotentialChampions(const SaveData& save) const;
    std::vector<ReravidChampionData*> GetPotentialChampions() const;
    // The same among champions already met, except that exactly two found are both kept.
    std::vector<ReravidChampionData*> GetPotentialChampionsDiscoveredOnly(const SaveData& save) const;
    std::vector<ReravidChampionData*> GetPotentialChampionsDiscoveredOnly() const;

    // The missions to offer, in the order chosen, drawn afresh from the shared random source; the
    // post-game choice once the completion mission is complete. Empty without a campaign save.
    std::vector<CampaignMissionData*> GetMissionSelection() const;
    std::vector<CampaignMissionData*> GetMissionSelection(const SaveData& save,
                                                          const std::string& completionMission) const;

    // Test set-up.
    void SetMissions(std::vector<CampaignMissionData*> missions);
    void SetChampions(std::vector<ReravidChampionData*> champions) { m_allChampions = std::move(champions); }

private:
    std::vector<CampaignMissionData*> NormalSelection(const SaveData& save) const;
    std::vector<CampaignMissionData*> PostGameSelection(const SaveData& save,
                                                        const std::string& completionMission) const;

    std::vector<CampaignMissionData*> m_allMissions;
    std::vector<ReravidChampionData*> m_allChampions;
    std::vector<CampaignMissionData*> m_runtimeMissions;
    // Unknown identifiers already logged.
    mutable std::vector<std::string> m_reportedUnknown;
};
