// What the champion and rescue templates ask of the campaign they generate for. The campaign sits
// above the missions, so it installs its answers here once; where none are installed (a test, a
// tool) there are no champions and nobody to rescue.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Asset;
class Texture;
}  // namespace engine
class CrewMemberData;

class MissionGenerationCampaign {
public:
    struct Champion {
        const engine::Asset* m_asset = nullptr;
        std::string m_identifier;  // names it in the campaign's champion list
        std::string m_nameKey;     // language key of its name
    };
    struct Queries {
        std::vector<Champion> (*m_potentialChampionsDiscoveredOnly)() = nullptr;
        std::optional<Champion> (*m_describeChampion)(const engine::Asset* champion) = nullptr;
        std::vector<CrewMemberData*> (*m_rescuableMissingCrew)() = nullptr;
        size_t (*m_rescuedCrewCount)() = nullptr;
        // Whether the save holds a missing crew member the content can play; names nothing.
        bool (*m_hasRescuableMissingCrew)() = nullptr;
    };

    // What a champion met in a mission says and flies.
    struct ChampionDetails {
        Champion m_champion;
        std::string m_appearSpeechInitial;
        std::string m_appearSpeechSubsequent;
        std::string m_deathSpeech;
        std::string m_retreatSpeech;
        std::vector<std::string> m_tauntSpeech;
        std::string m_jabberEvent;
        engine::Texture* m_characterIcon = nullptr;  // its portrait on the top bar
        std::string m_inMissionTemplate;             // content path of its ship
    };
    using ChampionDetailsQuery = std::optional<ChampionDetails> (*)(const engine::Asset* champion);
    // Installs that answer; returns the one it replaces.
    static ChampionDetailsQuery SetChampionDetailsQuery(ChampionDetailsQuery query);
    static std::optional<ChampionDetails> DescribeChampionInMission(const engine::Asset* champion);
    // The champions that may turn up in the campaign now (none where no answer is installed).
    using PotentialChampionsQuery = std::vector<const engine::Asset*> (*)();
    static PotentialChampionsQuery SetPotentialChampionsQuery(PotentialChampionsQuery query);
    static std::vector<const engine::Asset*> PotentialChampions();

    // Installs the answers; returns the ones they replace (so a test can put them back).
    static Queries SetQueries(const Queries& queries);

    static std::vector<Champion> PotentialChampionsDiscoveredOnly();
    static std::optional<Champion> DescribeChampion(const engine::Asset* champion);
    static std::vector<CrewMemberData*> RescuableMissingCrew();
    static size_t RescuedCrewCount();
    static bool HasRescuableMissingCrew();
};
