/*
 * Reports the state, health and text of a fight against one enemy champion. Nothing is cached
 * between calls: state and health are worked out from the champion's handle each time, and state
 * also compares the champion's area with the current one. What outlasts the champion is the
 * defeated flag and the data pointer taken at construction.
 */
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"

#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/manager/MissionGenerationCampaign.h"

namespace {
AreaData* CurrentArea() {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}
}  // namespace

// The champion's data is copied out here as a pointer because GetText and GetChampion need it
// after the handle has gone empty. A null champion is accepted and leaves the data null.
MissionObjectiveDefeatChampion::MissionObjectiveDefeatChampion(EnemyChampionInMission* champion,
                                                               bool isPrimaryObjective, bool isForcedSpawnChallenge)
    : m_champion(champion),
      m_isPrimaryObjective(isPrimaryObjective),
      m_championData(champion ? champion->GetChampionData() : nullptr),
      m_isForcedSpawnChallenge(isForcedSpawnChallenge) {}

MissionObjectiveState MissionObjectiveDefeatChampion::GetCurrentObjectiveState() const {
    // Has to come before the handle is looked at: a destroyed champion can leave the handle empty,
    // and the test below would then turn a victory into Failed.
    if (m_championDefeated) return MissionObjectiveState::Complete;
    const EnemyChampionInMission* champion = m_champion.Get();
    const AreaData* here = CurrentArea();
    const AreaData* where = champion ? champion->GetArea() : nullptr;
    // Failed is not latched. If the ship leaves the champion's area and later returns while the
    // champion still exists, the next call gives InProgress again.
    if (!champion || !where || !here || !where->SameAreaAs(here)) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveDefeatChampion::GetAssociatedArea() const { return CurrentArea(); }

float MissionObjectiveDefeatChampion::GetHealthBar() const {
    const EnemyChampionInMission* champion = m_champion.Get();
    return champion ? champion->GetHealthNormalised() : 0.0f;
}

// A forced challenge yields null here even though m_championData is set; GetText reads the field
// directly and so still names the champion.
const engine::Asset* MissionObjectiveDefeatChampion::GetChampion() const {
    return m_isForcedSpawnChallenge ? nullptr : m_championData;
}

ProcessedStringPtr MissionObjectiveDefeatChampion::GetText() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue) return PreProcessedString::Missing()->GetProcessed();
    const auto champion = MissionGenerationCampaign::DescribeChampion(m_championData);
    // A champion without a description gives an empty name, and the sentence around it is still
    // produced.
    const ProcessedStringPtr name =
        champion ? catalogue->GetNamedText(champion->m_nameKey)->GetProcessed() : ProcessedString::Empty();
    return catalogue->GetNamedText(c_textKey)->GetProcessed({name});
}
