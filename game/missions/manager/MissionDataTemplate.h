// A generator of missions: from a seed alone it draws the target, works out the areas on the way
// there, draws each area's contents (and for away-team templates the away team's station and
// level) and the briefing texts. Every draw comes from a generator made from the seed, in a fixed
// order: saves hold seeds, so changing the order or the generator changes saved missions.
// The home base words a generated mission through the virtual texts and previews below (for one
// seed and the mission made from it); a template that words nothing answers empty texts and no
// previews.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/SeededRandom.h"
#include "game/frame/startup/GameModeData.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
class Texture;
}  // namespace engine
class AreaData;
class MissionDataDynamic;

class MissionDataTemplate : public MissionDataTemplateBase {
public:
    // Seeds a campaign hands out, and the only ones a mission is built from.
    static constexpr int32_t c_minSeed = 0;
    static constexpr int32_t c_maxSeed = 99999;
    // Every break event kind; away-team missions leave out the tractor and landable kinds.
    static constexpr int32_t c_allBreakEvents = 2147483647;
    static constexpr int32_t c_awayTeamBreakEvents = 2147483579;

    struct BlockedArea {
        AreaData* m_target = nullptr;
        std::vector<AreaData*> m_blockedAreas;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct AwayTeamDynamicLevelConfiguration {
        std::string m_levelPrefabSoftReference;
        std::string m_missionBriefingTitleText;
        std::string m_missionBriefingNamedText;
        std::string m_missionDebriefingObjectiveText;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct AwayTeamDynamicLandableConfiguration {
        std::string m_awayTeamLandablePrefabSoftReference;
        std::vector<AwayTeamDynamicLevelConfiguration> m_awayTeamLevels;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    bool CanGenerate() const override { return true; }
    // A new mission from `seed`; nullptr (with the error logged) for a template that cannot
    // generate (see Validate) or a seed outside the campaign's range.
    std::unique_ptr<MissionDataBase> Generate(int32_t seed) override;
    std::unique_ptr<MissionDataDynamic> GenerateDynamic(int32_t seed);

    // Why this template cannot generate every mission its seeds may ask for, naming the file and
    // field; nullopt when it can.
    std::optional<std::string> Validate() const;
    static bool IsSeedInRange(int64_t seed) { return seed >= c_minSeed && seed <= c_maxSeed; }

    // Language keys of the texts (the same draws as the mission they describe).
    std::string GetBriefingTextKey(int32_t seed) const;
    std::string GetTitleTextKey(int32_t seed) const;
    std::string GetDebriefingObjectiveTextKey(int32_t seed) const;
    // Empty when the template has no reward texts.
    std::string GetAdditionalRewardInfoKey(int32_t seed) const;
    // The home base's wording of the mission `md` generated from `seed` (a mission this template
    // did not make reads empty).
    virtual ProcessedStringPtr GetTitleText(int32_t seed, MissionDataBase* md);
    virtual ProcessedStringPtr GetBriefingText(int32_t seed, MissionDataBase* md);
    virtual ProcessedStringPtr GetDebriefingObjectiveText(int32_t seed, MissionDataBase* md);
    virtual ProcessedStringPtr GetAdditionalRewardInfo(int32_t seed, MissionDataBase* md);
    virtual engine::Template* GetHologramPreviewObject(int32_t, MissionDataBase*) { return nullptr; }
    virtual ProcessedStringPtr GetHologramPreviewObjectTitle(int32_t, MissionDataBase*) {
        return ProcessedString::Empty();
    }
    virtual engine::Texture* GetHologramPreviewPortrait(int32_t, MissionDataBase*) { return nullptr; }
    virtual void SetHologramPreviewPortraitInUse(int32_t, MissionDataBase*, bool) {}
    // The champion the generated mission sends, for missions whose objective is a champion;
    // empty when it sends none. Its identifier names it in the campaign's champion list.
    virtual std::string GetChampionIdentifier(MissionDataBase*) { return {}; }

    // The texts filled with the mission's substitutions.
    ProcessedStringPtr GetBriefingText(int32_t seed, const MissionDataDynamic& md) const;
    ProcessedStringPtr GetTitleText(int32_t seed, const MissionDataDynamic& md) const;
    ProcessedStringPtr GetDebriefingObjectiveText(const MissionDataDynamic& md, int32_t seed) const;
    ProcessedStringPtr GetAdditionalRewardInfo(int32_t seed, const MissionDataDynamic& md) const;

    const std::vector<AreaData*>& GetPotentialTargetAreas() const { return m_potentialTargetAreas; }
    // The areas reachable from `start` in discovery order (breadth first over neighbour order).
    static std::vector<AreaData*> ReachableAreas(AreaData* start);
    // The areas on a shortest route from the start to `target`, minus what this template blocks
    // for that target: start, target, then the rest in order of discovery.
    std::vector<AreaData*> MissionAreasFor(AreaData* target) const;

    std::vector<AreaData*> m_potentialTargetAreas;
    AreaData* m_startArea = nullptr;
    std::vector<std::string> m_generalAreaPrefabsRandomSoftReference;
    std::vector<std::string> m_targetAreaPrefabsRandomSoftReference;
    engine::Template* m_objectivePrefab = nullptr;
    engine::Template* m_balancePrefab = nullptr;
    std::vector<std::string> m_missionBriefingNamedText;
    std::vector<std::string> m_missionBriefingTitleText;
    std::string m_missionDebriefingObjectiveText;
    std::vector<std::string> m_missionAdditionalRewardInfo;
    std::vector<BlockedArea> m_blockedAreas;
    bool m_restrictCrew = false;
    std::vector<bool> m_crewRestrictFlags;
    bool m_isAwayTeamLevel = false;
    std::vector<AwayTeamDynamicLandableConfiguration> m_awayTeamConfiguration;
    bool m_useJaAndEnTextHack = false;
    std::string m_useJaAndEnTextHackBriefingText;

protected:
    // What a kind of template changes in the base generation.
    struct GenerationRules {
        int32_t m_breakEvents = c_allBreakEvents;
        // The target draws from the target array even when the array is empty (then it cannot
        // generate for a target that allows enemies).
        bool m_targetAlwaysDrawsOwnContents = false;
        bool m_awayTeam = false;
        bool m_copyRestrictions = true;
    };
    virtual GenerationRules GetGenerationRules() const;
    // Checks the seed and the template (logging why not); true when it can generate.
    bool CheckGenerable(int32_t seed) const;
    // The base generation, drawing on `random` after whatever a kind of template drew first.
    std::unique_ptr<MissionDataDynamic> GenerateAfterLeadingDraws(int32_t seed, engine::SeededRandom& random) const;
    // A list pick: the entry at the draw modulo the list's length.
    template <class T>
    static const T& Pick(engine::SeededRandom& random, const std::vector<T>& list) {
        return list[static_cast<size_t>(random.NextInt()) % list.size()];
    }
    // A name (not a language key) as a substitution.
    static ProcessedStringPtr NameText(const std::string& utf8);
    // A language key's text as a substitution.
    static ProcessedStringPtr KeyText(const std::string& key);

private:
    // The away team's station and level for `seed`: the first two draws of a fresh generator.
    const AwayTeamDynamicLevelConfiguration* DrawAwayTeam(int32_t seed,
                                                          const AwayTeamDynamicLandableConfiguration** station) const;
    ProcessedStringPtr Fill(const std::string& key, const MissionDataDynamic& md) const;
};
