/*
 * Turns a template and a seed into a mission: the seed and the template are checked, a random
 * stream made from the seed picks the target, the areas leading there are listed, and those areas
 * draw their contents. The away-team draw and the text keys start streams of their own from the
 * same seed, so they can be asked for at any time, repeat their answer and leave the mission's
 * draws alone. The order of draws on a stream is part of the result: adding, dropping or moving
 * one changes what existing seeds generate.
 */
#include "game/missions/manager/MissionDataTemplate.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SeededRandom.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/manager/MissionDataDynamic.h"

VX_REGISTER_ASSET(MissionDataTemplate);

namespace {

bool Contains(const std::vector<AreaData*>& list, const AreaData* area) {
    return std::find(list.begin(), list.end(), area) != list.end();
}

// Fewest jumps from `from` to every area reachable from it, over the neighbour arrays.
std::unordered_map<const AreaData*, int> JumpDistances(AreaData* from) {
    // Breadth first, so an area is first met along a shortest route and its distance never needs
    // correcting. The map doubles as the record of visited areas; the start is in it from the
    // beginning, which keeps a loop back to it out of the queue.
    std::unordered_map<const AreaData*, int> distance{{from, 0}};
    std::deque<AreaData*> queue{from};
    while (!queue.empty()) {
        AreaData* head = queue.front();
        queue.pop_front();
        for (AreaData* next : head->GetPaths()) {
            if (!next || distance.count(next)) continue;
            distance[next] = distance[head] + 1;
            queue.push_back(next);
        }
    }
    return distance;
}

}  // namespace

// In the fonts that have its glyphs once the language data has set them up, else plainly in the
// first font (a generation outside the game, such as the content check).
ProcessedStringPtr MissionDataTemplate::NameText(const std::string& utf8) {
    std::u16string text = engine::Utf16::FromUtf8(utf8);
    if (ProcessedString::GetReferenceFontGroup()) return ProcessedString::Make(std::move(text));
    return ProcessedString::Make(std::move(text), 0);
}

// For a text with no substitutions to fill in. Without a language catalogue it gives the processed
// missing text, not a null pointer.
ProcessedStringPtr MissionDataTemplate::KeyText(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}

// Fields not set here keep the defaults of GenerationRules. Validate and the generation both take
// their rules from this method, so a change here reaches the check and the draws alike.
MissionDataTemplate::GenerationRules MissionDataTemplate::GetGenerationRules() const {
    GenerationRules rules;
    rules.m_breakEvents = m_isAwayTeamLevel ? c_awayTeamBreakEvents : c_allBreakEvents;
    rules.m_awayTeam = m_isAwayTeamLevel;
    return rules;
}

void MissionDataTemplate::BlockedArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_target", m_target);
    engine::Field(v, "m_blockedAreas", m_blockedAreas);
}

void MissionDataTemplate::AwayTeamDynamicLevelConfiguration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_levelPrefabSoftReference", m_levelPrefabSoftReference);
    engine::Field(v, "m_missionBriefingTitleText", m_missionBriefingTitleText);
    engine::Field(v, "m_missionBriefingNamedText", m_missionBriefingNamedText);
    engine::Field(v, "m_missionDebriefingObjectiveText", m_missionDebriefingObjectiveText);
}

void MissionDataTemplate::AwayTeamDynamicLandableConfiguration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_awayTeamLandablePrefabSoftReference", m_awayTeamLandablePrefabSoftReference);
    engine::Field(v, "m_awayTeamLevels", m_awayTeamLevels);
}

void MissionDataTemplate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_potentialTargetAreas", m_potentialTargetAreas);
    engine::Field(v, "m_startArea", m_startArea);
    engine::Field(v, "m_generalAreaPrefabsRandomSoftReference", m_generalAreaPrefabsRandomSoftReference);
    engine::Field(v, "m_targetAreaPrefabsRandomSoftReference", m_targetAreaPrefabsRandomSoftReference);
    engine::Field(v, "m_objectivePrefab", m_objectivePrefab);
    engine::Field(v, "m_balancePrefab", m_balancePrefab);
    engine::Field(v, "m_missionBriefingNamedText", m_missionBriefingNamedText);
    engine::Field(v, "m_missionBriefingTitleText", m_missionBriefingTitleText);
    engine::Field(v, "m_missionDebriefingObjectiveText", m_missionDebriefingObjectiveText);
    engine::Field(v, "m_missionAdditionalRewardInfo", m_missionAdditionalRewardInfo);
    engine::Field(v, "m_blockedAreas", m_blockedAreas);
    engine::Field(v, "m_restrictCrew", m_restrictCrew);
    engine::Field(v, "m_crewRestrictFlags", m_crewRestrictFlags);
    engine::Field(v, "m_isAwayTeamLevel", m_isAwayTeamLevel);
    engine::Field(v, "m_awayTeamConfiguration", m_awayTeamConfiguration);
    engine::Field(v, "m_useJaAndEnTextHack", m_useJaAndEnTextHack);
    engine::Field(v, "m_useJaAndEnTextHackBriefingText", m_useJaAndEnTextHackBriefingText);
}

// Breadth first over the neighbour arrays, in order of discovery with the start first: if S leads
// to A and B, and A leads to S and C, the result is S, A, B, C. Areas already processed or still
// queued are not queued again, so loops end. A null start gives an empty list.
std::vector<AreaData*> MissionDataTemplate::ReachableAreas(AreaData* start) {
    std::vector<AreaData*> collected;
    if (!start) return collected;
    std::vector<AreaData*> processed;
    std::deque<AreaData*> queue{start};
    collected.push_back(start);
    while (!queue.empty()) {
        AreaData* head = queue.front();
        for (AreaData* next : head->GetPaths()) {
            if (!next) continue;
            if (!Contains(processed, next) && std::find(queue.begin(), queue.end(), next) == queue.end() &&
                next != head)
                queue.push_back(next);
            if (!Contains(collected, next)) collected.push_back(next);
        }
        processed.push_back(head);
        queue.pop_front();
    }
    return collected;
}

// Lists the start, the target and then the areas on routes that come closer to the target with
// each jump. The order matters, because the generation draws contents in it. With S three jumps
// from the target T, its neighbours A and B both two away, and A leading to C at one, the list is
// S, T, A, C, B.
std::vector<AreaData*> MissionDataTemplate::MissionAreasFor(AreaData* target) const {
    std::vector<AreaData*> listed{m_startArea, target};
    if (!m_startArea || !target || target == m_startArea) return listed;
    std::unordered_map<const AreaData*, int> toTarget;
    for (AreaData* area : ReachableAreas(m_startArea)) {
        // Each area is searched forwards, rather than the target once backwards, because a
        // neighbour array may be one-sided: A listing B does not mean that B lists A. Areas from
        // which the target cannot be reached get no entry and are never listed.
        const auto distances = JumpDistances(area);
        if (auto it = distances.find(target); it != distances.end()) toTarget[area] = it->second;
    }
    // The blocked list depends on the target. It does not alter the distances, which still count
    // routes through blocked areas; it only keeps those areas from being listed and followed, so
    // an area behind one is listed only if another closer route leads to it. If a target has
    // several entries, the last one counts.
    const std::vector<AreaData*>* blocked = nullptr;
    for (const BlockedArea& entry : m_blockedAreas)
        if (entry.m_target == target) blocked = &entry.m_blockedAreas;

    // Depth first: each closer neighbour is followed at once, before the next neighbour.
    auto addCloser = [&](auto& self, AreaData* current) -> void {
        const auto here = toTarget.find(current);
        if (here == toTarget.end()) return;
        for (AreaData* next : current->GetPaths()) {
            // The target is listed from the start, so the search does not run on past it, and an
            // area that two routes share is added once.
            if (!next || (blocked && Contains(*blocked, next)) || Contains(listed, next)) continue;
            const auto there = toTarget.find(next);
            // Only a strictly smaller distance counts: from an area three jumps away, a neighbour
            // at two is followed and one at three or four is not. This keeps detours out and
            // bounds the depth of the recursion.
            if (there == toTarget.end() || there->second >= here->second) continue;
            listed.push_back(next);
            self(self, next);
        }
    };
    addCloser(addCloser, m_startArea);
    return listed;
}

// Returns the first problem found, with the file and the field it lies in, or nothing if the
// template passes. Each potential target is checked, not just the one a seed would pick, so the
// outcome does not depend on the seed.
std::optional<std::string> MissionDataTemplate::Validate() const {
    const std::string file = GetContentPath().empty() ? GetName() : GetContentPath();
    if (!m_startArea) return file + ": m_startArea: a generated mission needs a start area";
    if (m_potentialTargetAreas.empty()) return file + ": m_potentialTargetAreas: the list of targets is empty";
    if (!m_objectivePrefab) return file + ": m_objectivePrefab: a generated mission needs its objectives";
    const GenerationRules rules = GetGenerationRules();
    if (rules.m_awayTeam) {
        // The away-team draw picks a station and then one of its levels, so neither list may be
        // empty.
        if (m_awayTeamConfiguration.empty()) return file + ": m_awayTeamConfiguration: the list is empty";
        for (size_t i = 0; i < m_awayTeamConfiguration.size(); ++i)
            if (m_awayTeamConfiguration[i].m_awayTeamLevels.empty())
                return file + ": m_awayTeamConfiguration[" + std::to_string(i) +
                       "].m_awayTeamLevels: the list is empty";
    }
    const std::vector<AreaData*> reachable = ReachableAreas(m_startArea);
    for (size_t i = 0; i < m_potentialTargetAreas.size(); ++i) {
        AreaData* target = m_potentialTargetAreas[i];
        const std::string field = file + ": m_potentialTargetAreas[" + std::to_string(i) + "]";
        if (!target) return field + ": no area";
        if (target != m_startArea && !Contains(reachable, target))
            return field + ": " + target->GetName() + " cannot be reached from the start area " +
                   m_startArea->GetName();
        for (AreaData* area : MissionAreasFor(target)) {
            // The start and the areas kept free of enemies draw nothing, so an empty list is no
            // error on their account.
            if (area == m_startArea || area->ForceNoEnemiesInDynamicMissions()) continue;
            if (area == target && rules.m_targetAlwaysDrawsOwnContents) {
                if (m_targetAreaPrefabsRandomSoftReference.empty())
                    return file + ": m_targetAreaPrefabsRandomSoftReference: the list is empty, but the target " +
                           target->GetName() + " draws its contents from it";
                continue;
            }
            const bool ownContents = area == target && !m_targetAreaPrefabsRandomSoftReference.empty();
            if (!ownContents && m_generalAreaPrefabsRandomSoftReference.empty())
                return file + ": m_generalAreaPrefabsRandomSoftReference: the list is empty, but " + area->GetName() +
                       " on the way to " + target->GetName() + " draws its contents from it";
        }
    }
    return std::nullopt;
}

std::unique_ptr<MissionDataBase> MissionDataTemplate::Generate(int32_t seed) { return GenerateDynamic(seed); }

// The reason is logged here, so a caller that gets false can give up without a message of its own,
// as GenerateDynamic does by returning nullptr.
bool MissionDataTemplate::CheckGenerable(int32_t seed) const {
    if (!IsSeedInRange(seed)) {
        DebugLogWrapper::LogError(GetContentPath() + ": the seed " + std::to_string(seed) +
                                  " is out of range: a mission's seed is a whole number from 0 to 99999");
        return false;
    }
    if (auto error = Validate()) {
        DebugLogWrapper::LogError("The mission cannot be generated: " + *error);
        return false;
    }
    return true;
}

std::unique_ptr<MissionDataDynamic> MissionDataTemplate::GenerateDynamic(int32_t seed) {
    if (!CheckGenerable(seed)) return nullptr;
    engine::SeededRandom random(seed);
    return GenerateAfterLeadingDraws(seed, random);
}

// Draws from the stream as it is handed over, so anything the caller drew before shifts the whole
// result; GenerateDynamic draws nothing first. The template is not checked again here, so
// CheckGenerable must have passed, or a Pick could meet an empty list.
std::unique_ptr<MissionDataDynamic> MissionDataTemplate::GenerateAfterLeadingDraws(int32_t seed,
                                                                                   engine::SeededRandom& random) const {
    const GenerationRules rules = GetGenerationRules();
    auto md = std::make_unique<MissionDataDynamic>();
    md->SetName(GetName() + "_" + std::to_string(seed));
    md->SetAllowedBreakEvents(rules.m_breakEvents, rules.m_breakEvents);

    AreaData* target = Pick(random, m_potentialTargetAreas);
    const std::vector<AreaData*> listed = MissionAreasFor(target);
    std::vector<MissionData::MissionArea> valid;
    for (AreaData* area : listed) valid.push_back({area});
    md->SetValidAreas(std::move(valid));

    const AwayTeamDynamicLandableConfiguration* station = nullptr;
    // Drawn from a new stream with the same seed, not from random. The contents drawn below
    // therefore do not depend on the away team, and the text getters, which repeat this draw,
    // arrive at the texts of the very level spawned here.
    const AwayTeamDynamicLevelConfiguration* level = rules.m_awayTeam ? DrawAwayTeam(seed, &station) : nullptr;
    std::vector<MissionDataDynamic::MissionDataDynamicAreaSpawn> spawns;
    // One draw per area, in list order. With S, T, A and B listed and none kept free of enemies,
    // the stream gives the target first, then the contents of T, of A and of B; the target draws
    // ahead of the areas on the way because it is second in the list.
    for (AreaData* area : listed) {
        if (area == m_startArea) continue;
        MissionDataDynamic::MissionDataDynamicAreaSpawn spawn;
        spawn.m_forArea = area;
        // An area kept free of enemies still gets a spawn entry, but with an empty path and
        // without a draw. Changing this on one area therefore shifts the contents of the areas
        // listed after it.
        if (!area->ForceNoEnemiesInDynamicMissions()) {
            if (area != target)
                spawn.m_prefabSoftReference = Pick(random, m_generalAreaPrefabsRandomSoftReference);
            else if (rules.m_targetAlwaysDrawsOwnContents || !m_targetAreaPrefabsRandomSoftReference.empty())
                spawn.m_prefabSoftReference = Pick(random, m_targetAreaPrefabsRandomSoftReference);
        }
        // Testing level is enough: DrawAwayTeam sets station before it returns a level.
        if (area == target && level) {
            spawn.m_awayTeamLandablePrefabSoftReference = station->m_awayTeamLandablePrefabSoftReference;
            spawn.m_awayTeamLevelPrefabSoftReference = level->m_levelPrefabSoftReference;
        }
        spawns.push_back(std::move(spawn));
    }
    md->SetSpawnSetups(std::move(spawns), m_objectivePrefab, m_balancePrefab, target, m_startArea);
    // Fill passes these strings to the mission's texts as their substitutions, and the target's
    // name is the first of them.
    md->AddDynamicString(NameText(target->GetFullNameFormattedInlineShortForm()));
    if (rules.m_copyRestrictions) md->SetRestrictions(m_restrictCrew, m_crewRestrictFlags);
    return md;
}

// Two draws on a new stream: a station configuration, then one of its levels. The same seed gives
// each caller the same pair. The station is written even when nullptr follows because it has no
// levels. Both pointers lead into m_awayTeamConfiguration and hold only while that list is
// unchanged.
const MissionDataTemplate::AwayTeamDynamicLevelConfiguration* MissionDataTemplate::DrawAwayTeam(
    int32_t seed, const AwayTeamDynamicLandableConfiguration** station) const {
    if (m_awayTeamConfiguration.empty()) return nullptr;
    engine::SeededRandom random(seed);
    const AwayTeamDynamicLandableConfiguration& configuration = Pick(random, m_awayTeamConfiguration);
    if (station) *station = &configuration;
    if (configuration.m_awayTeamLevels.empty()) return nullptr;
    return &Pick(random, configuration.m_awayTeamLevels);
}

// An away-team mission takes its key from the level it drew, so that the text fits the level that
// is spawned. Otherwise the key is picked from the template's list, and an empty list gives an
// empty key.
std::string MissionDataTemplate::GetBriefingTextKey(int32_t seed) const {
    if (m_isAwayTeamLevel) {
        const AwayTeamDynamicLevelConfiguration* level = DrawAwayTeam(seed, nullptr);
        return level ? level->m_missionBriefingNamedText : std::string();
    }
    std::string key;
    engine::SeededRandom random(seed);
    if (!m_missionBriefingNamedText.empty()) key = Pick(random, m_missionBriefingNamedText);
    if (m_useJaAndEnTextHack) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        // The conditional yields a temporary, which the const reference keeps alive to the end of
        // the block. Without a catalogue it is an empty optional and the drawn key stands.
        const auto& token = catalogue ? catalogue->GetCurrentlyLoadedLanguageToken() : std::optional<std::string>{};
        if (token && (*token == "en" || *token == "ja")) key = m_useJaAndEnTextHackBriefingText;
    }
    return key;
}

std::string MissionDataTemplate::GetTitleTextKey(int32_t seed) const {
    if (m_isAwayTeamLevel) {
        const AwayTeamDynamicLevelConfiguration* level = DrawAwayTeam(seed, nullptr);
        return level ? level->m_missionBriefingTitleText : std::string();
    }
    engine::SeededRandom random(seed);
    return m_missionBriefingTitleText.empty() ? std::string() : Pick(random, m_missionBriefingTitleText);
}

std::string MissionDataTemplate::GetDebriefingObjectiveTextKey(int32_t seed) const {
    if (m_isAwayTeamLevel) {
        const AwayTeamDynamicLevelConfiguration* level = DrawAwayTeam(seed, nullptr);
        return level ? level->m_missionDebriefingObjectiveText : std::string();
    }
    // Without an away team there is one key and no list, so the seed plays no part.
    return m_missionDebriefingObjectiveText;
}

std::string MissionDataTemplate::GetAdditionalRewardInfoKey(int32_t seed) const {
    if (m_missionAdditionalRewardInfo.empty()) return {};
    engine::SeededRandom random(seed);
    return Pick(random, m_missionAdditionalRewardInfo);
}

// The key is looked up at each call, so the text comes from the catalogue as it is at that moment.
// Without a catalogue the missing text is used.
ProcessedStringPtr MissionDataTemplate::Fill(const std::string& key, const MissionDataDynamic& md) const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())
        ->GetProcessed(md.GetDynamicStrings());
}

// The key comes from the seed and the substitutions from md, so the seed must be the one md was
// generated from; another could name the text of a level that was not spawned.
ProcessedStringPtr MissionDataTemplate::GetBriefingText(int32_t seed, const MissionDataDynamic& md) const {
    return Fill(GetBriefingTextKey(seed), md);
}
ProcessedStringPtr MissionDataTemplate::GetTitleText(int32_t seed, const MissionDataDynamic& md) const {
    return Fill(GetTitleTextKey(seed), md);
}
// The mission comes before the seed here, the reverse of the other getters and of the overload
// that takes a MissionDataBase.
ProcessedStringPtr MissionDataTemplate::GetDebriefingObjectiveText(const MissionDataDynamic& md, int32_t seed) const {
    return Fill(GetDebriefingObjectiveTextKey(seed), md);
}
ProcessedStringPtr MissionDataTemplate::GetAdditionalRewardInfo(int32_t seed, const MissionDataDynamic& md) const {
    // Asked before Fill, which would otherwise look up an empty key; a template without reward
    // texts gives an empty text instead.
    if (m_missionAdditionalRewardInfo.empty()) return ProcessedString::Empty();
    return Fill(GetAdditionalRewardInfoKey(seed), md);
}

namespace {
// Gives nullptr for a null pointer and for a mission that is not a MissionDataDynamic. The
// overloads below turn both into an empty text, as such a mission has no dynamic strings to fill
// in.
const MissionDataDynamic* Made(MissionDataBase* md) { return dynamic_cast<const MissionDataDynamic*>(md); }
}  // namespace

ProcessedStringPtr MissionDataTemplate::GetTitleText(int32_t seed, MissionDataBase* md) {
    const MissionDataDynamic* made = Made(md);
    return made ? GetTitleText(seed, *made) : ProcessedString::Empty();
}

ProcessedStringPtr MissionDataTemplate::GetBriefingText(int32_t seed, MissionDataBase* md) {
    const MissionDataDynamic* made = Made(md);
    return made ? GetBriefingText(seed, *made) : ProcessedString::Empty();
}

ProcessedStringPtr MissionDataTemplate::GetDebriefingObjectiveText(int32_t seed, MissionDataBase* md) {
    const MissionDataDynamic* made = Made(md);
    return made ? GetDebriefingObjectiveText(*made, seed) : ProcessedString::Empty();
}

ProcessedStringPtr MissionDataTemplate::GetAdditionalRewardInfo(int32_t seed, MissionDataBase* md) {
    const MissionDataDynamic* made = Made(md);
    return made ? GetAdditionalRewardInfo(seed, *made) : ProcessedString::Empty();
}
