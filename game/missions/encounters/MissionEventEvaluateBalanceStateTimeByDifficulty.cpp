/*
 * Drives a list of groupings from one countdown, m_counter, which each frame lowers and a fired
 * grouping sets again. Update passes the frame's time to Tick, which calls Trigger once the
 * counter is below 0. Trigger walks the groupings in order and stops at the first it can fire, so
 * the order of the list is its priority. Spent groupings are remembered by address, which ties
 * m_firedGroupings to the current storage of m_groupingOrdered.
 */
#include "game/missions/encounters/MissionEventEvaluateBalanceStateTimeByDifficulty.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"
#include "game/missions/events/MissionEventConditionHelpers.h"

VX_REGISTER_COMPONENT(MissionEventEvaluateBalanceStateTimeByDifficulty);

void MissionEventEvaluateBalanceStateTimeByDifficulty::Grouping::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debugInfoName", m_debugInfoName);
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
    engine::Field(v, "m_repeatableAction", m_repeatableAction);
    engine::Field(v, "m_filter", m_filter);
    engine::Field(v, "m_instantAdjustDifficulty", m_instantAdjustDifficulty);
    engine::Field(v, "m_instantAdjustDifficultyWeight", m_instantAdjustDifficultyWeight);
    engine::Field(v, "m_minimumWaitBeforeAnotherAction", m_minimumWaitBeforeAnotherAction);
    engine::Field(v, "m_requiresFightersPresent", m_requiresFightersPresent);
}

void MissionEventEvaluateBalanceStateTimeByDifficulty::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_groupingOrdered", m_groupingOrdered);
    engine::Field(v, "m_resetOnRevisitArea", m_resetOnRevisitArea);
    engine::Field(v, "m_delayIncreaseOnEachEvent", m_delayIncreaseOnEachEvent);
    engine::Field(v, "m_disableInPanicStations", m_disableInPanicStations);
}

// Adds one line per problem and keeps going, so a single pass reports every grouping. The index in
// the text points at the entry, as in "m_groupingOrdered[1].m_actionsToFire: is empty".
void MissionEventEvaluateBalanceStateTimeByDifficulty::CheckContent(std::vector<std::string>& problems) const {
    if (m_groupingOrdered.empty()) problems.push_back("m_groupingOrdered: is empty");
    for (size_t i = 0; i < m_groupingOrdered.size(); ++i) {
        const std::string field = "m_groupingOrdered[" + std::to_string(i) + "].m_actionsToFire";
        if (m_groupingOrdered[i].m_actionsToFire.empty()) problems.push_back(field + ": is empty");
        MissionEventAction::CheckActions(m_groupingOrdered[i].m_actionsToFire, field.c_str(), problems);
    }
}

// Without the reset flag, the spent groupings, the running wait and the event count all survive a
// disable and enable. With it, the counter is back at 0 and the first frame with a positive dt may
// fire at once.
void MissionEventEvaluateBalanceStateTimeByDifficulty::OnEnable() {
    if (!m_resetOnRevisitArea) return;
    m_firedGroupings.clear();
    m_counter = 0.0f;
    m_numRepeats = 0;
}

void MissionEventEvaluateBalanceStateTimeByDifficulty::Update() { Tick(MissionEventConditionHelpers::DeltaTime()); }

void MissionEventEvaluateBalanceStateTimeByDifficulty::Tick(float dt) {
    m_counter -= dt;
    if (m_counter >= 0.0f) return;
    // Looked up again each time the counter is below 0, not once at start. The counter is left as
    // it is, so if the difficulty changes the next frame can trigger without a new wait. No
    // campaign save counts as not blocked.
    if (m_disableInPanicStations)
        if (const SaveData* save = MissionSceneParts::CampaignSave();
            save && save->GetCurrentGameDifficulty() == SaveData::Difficulty::PanicStation)
            return;
    Trigger();
}

void MissionEventEvaluateBalanceStateTimeByDifficulty::Trigger() {
    const TargetManager* targets = TargetManager::Instance();
    // Without a target manager there are no fighters, so groupings that require them are skipped.
    const bool fighters = targets && targets->GetNumActiveEnemies() > 0;
    for (const Grouping& g : m_groupingOrdered) {
        // Compares addresses, not contents: two groupings with equal fields are spent separately,
        // and m_groupingOrdered must not be resized or replaced while m_firedGroupings holds
        // entries.
        const bool fired = std::find(m_firedGroupings.begin(), m_firedGroupings.end(), &g) != m_firedGroupings.end();
        if (!g.m_filter.Passes() || (!g.m_repeatableAction && fired) || (g.m_requiresFightersPresent && !fighters))
            continue;
        if (!g.m_repeatableAction) m_firedGroupings.push_back(&g);
        MissionEventAction::PerformAll(g.m_actionsToFire);
        if (g.m_instantAdjustDifficulty != 0.0f)
            if (BalanceReactionState* balance = BalanceReactionState::Instance())
                balance->DoBalanceAdjust(g.m_instantAdjustDifficulty, g.m_instantAdjustDifficultyWeight,
                                         MissionEventEvaluateBalanceState::c_adjustTime, g.m_debugInfoName);
        // The count is read before it goes up, so the first wait has no extra delay: a minimum of
        // 10 and an increase of 5 give 10, 15, then 20 seconds. The wait is assigned rather than
        // added, so time spent below 0 doesn't shorten it.
        m_counter = g.m_minimumWaitBeforeAnotherAction + m_delayIncreaseOnEachEvent * static_cast<float>(m_numRepeats);
        ++m_numRepeats;
        return;
    }
    // None eligible: the counter stays below 0 and the check repeats next frame.
}
