/*
 * Decides what an area throws at the player, and when. On being enabled, EvaluateEntry may fire a
 * random break event, which then takes the place of the first timed trigger. Otherwise Update
 * feeds Tick, which calls TriggerEvent once after the initial timer and then on the repeat timer.
 * TriggerEvent picks the first grouping whose filter passes and starts PerformGrouping, a routine
 * that fires its actions one by one with waits between them. The waits follow the number of active
 * enemies and the balance, so a struggling player and a strong one get a different pace.
 */
#include "game/missions/encounters/MissionEventEvaluateBalanceState.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionAreaDifficultyInformation.h"
#include "game/missions/capital/EnemyMothership.h"
#include "game/missions/encounters/MissionBreakNonSpawnEvent.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEventEvaluateBalanceState);

namespace {
// Without a target manager this is 0, which the waits in PerformGrouping read as a cleared field
// and cut short.
int ActiveEnemies() {
    const TargetManager* targets = TargetManager::Instance();
    return targets ? targets->GetNumActiveEnemies() : 0;
}
}  // namespace

void MissionEventEvaluateBalanceState::Grouping::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debugInfoName", m_debugInfoName);
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
    engine::Field(v, "m_repeatableAction", m_repeatableAction);
    engine::Field(v, "m_filter", m_filter);
    engine::Field(v, "m_instantAdjustDifficulty", m_instantAdjustDifficulty);
    engine::Field(v, "m_instantAdjustDifficultyWeight", m_instantAdjustDifficultyWeight);
    engine::Field(v, "m_waitConditions", m_waitConditions);
}

void MissionEventEvaluateBalanceState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timer", m_timer);
    engine::Field(v, "m_repeatTimer", m_repeatTimer);
    engine::Field(v, "m_repeat", m_repeat);
    engine::Field(v, "m_maxRepeats", m_maxRepeats);
    engine::Field(v, "m_groupingOrdered", m_groupingOrdered);
    engine::Field(v, "m_nonStandardEvent", m_nonStandardEvent);
    engine::Field(v, "m_resetOnRevisitArea", m_resetOnRevisitArea);
    engine::Field(v, "m_initialTimerRandomness", m_initialTimerRandomness);
    engine::Field(v, "m_groupingInternalDelayRandomMin", m_groupingInternalDelayRandomMin);
    engine::Field(v, "m_groupingInternalDelayRandomMax", m_groupingInternalDelayRandomMax);
    engine::Field(v, "m_groupingInternalDelayRandomLongMin", m_groupingInternalDelayRandomLongMin);
    engine::Field(v, "m_groupingInternalDelayRandomLongMax", m_groupingInternalDelayRandomLongMax);
    engine::Field(v, "m_countTowardsIncomingEnemies", m_countTowardsIncomingEnemies);
    engine::Field(v, "m_spreadTimerGoingWell", m_spreadTimerGoingWell);
    engine::Field(v, "m_spreadTimerGoingBadly", m_spreadTimerGoingBadly);
    engine::Field(v, "m_hardBlockRandomEvent", m_hardBlockRandomEvent);
}

void MissionEventEvaluateBalanceState::CheckContent(std::vector<std::string>& problems) const {
    // An evaluator without groupings is valid only if it has a break event to offer.
    if (m_groupingOrdered.empty() && !m_nonStandardEvent) problems.push_back("m_groupingOrdered: is empty");
    for (size_t i = 0; i < m_groupingOrdered.size(); ++i) {
        const std::string field = "m_groupingOrdered[" + std::to_string(i) + "].m_actionsToFire";
        if (m_groupingOrdered[i].m_actionsToFire.empty()) problems.push_back(field + ": is empty");
        MissionEventAction::CheckActions(m_groupingOrdered[i].m_actionsToFire, field.c_str(), problems);
    }
}

// The counter starts off zero so that the first trigger varies: with a timer of 30 s and a
// randomness of 5 s it comes after 25 to 35 s. Clearing the fired groupings lets the ones that
// aren't repeatable fire again. Routines already running are not stopped.
void MissionEventEvaluateBalanceState::Reset() {
    m_firedGroupings.clear();
    m_counter = engine::SharedRandom::Range(-m_initialTimerRandomness, m_initialTimerRandomness);
    m_hasDoneInitialTime = false;
    m_numRepeats = 0;
}

void MissionEventEvaluateBalanceState::Awake() { Reset(); }

void MissionEventEvaluateBalanceState::OnEnable() {
    // Has to come before EvaluateEntry, which may mark the initial time as done; a later Reset
    // would undo that. Without the flag, timer, repeats and fired groupings carry on from the last
    // visit, but the entry is still evaluated.
    if (m_resetOnRevisitArea) Reset();
    EvaluateEntry();
}

// Any single reason is enough to block: a difficult area, a mothership, a champion due here, the
// mission's target area or an objective that blocks events.
bool MissionEventEvaluateBalanceState::AreaBlocksBreakEvent() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    if (engine::GameObject* permanent = areas ? areas->GetCurrentSpawningHierarchy(true) : nullptr) {
        std::vector<MissionAreaDifficultyInformation*> difficult;
        permanent->GetComponentsInChildren(difficult, true);
        if (!difficult.empty()) return true;
        // A mothership's fight is encounter enough.
        std::vector<EnemyMothership*> motherships;
        permanent->GetComponentsInChildren(motherships, true);
        if (!motherships.empty()) return true;
    }
    // The area the evaluator stands in counts too (its content may sit outside the spawning root).
    if (GetGameObject().GetComponentInParent<MissionAreaDifficultyInformation>()) return true;
    // `current` is only set when there is an area manager, so `areas` needs no check of its own
    // here.
    if (current && areas->WillChampionSpawnInArea(current)) return true;
    const MissionManager* manager = MissionManager::Instance();
    const MissionData* md = manager ? manager->GetCurrentMission() : nullptr;
    if (current && md && md->GetTargetArea() && current->SameAreaAs(md->GetTargetArea())) return true;
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->AreEventsBlocked();
}

void MissionEventEvaluateBalanceState::EvaluateEntry() {
    // Cleared first, so that the flag speaks for this entry even when the method returns early.
    m_didBreakEventOnEntry = false;
    MissionManager* manager = MissionManager::Instance();
    if (!manager) return;
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    // Objectives done before any event happened: the way home gets one.
    bool forced = objectives && objectives->IsComplete() && manager->GetNumEventsThisMission() == 0;
    if (const ShipSystems* ship = MissionSceneParts::Ship())
        if (const ShipStations* stations = ship->GetShipStations())
            if (auto* pilot = dynamic_cast<PilotStation*>(stations->GetPilotStation()); pilot && pilot->DidFastJump()) {
                // Resetting the flag makes one fast jump count for one entry only. The draw then
                // replaces the value of `forced` from above, and if it fails ShouldDoEventThisTime
                // still gets its say.
                pilot->ResetDidFastJumpFlag();
                forced = engine::SharedRandom::Range(0, 2) == 0;
            }
    MissionBreakNonSpawnEvent* breakEvent = m_nonStandardEvent.Get();
    // The order matters: a forced event doesn't ask ShouldDoEventThisTime, and the search through
    // the area's objects comes last, when everything else already allows the event.
    if ((forced || manager->ShouldDoEventThisTime()) && !m_hardBlockRandomEvent && breakEvent &&
        !AreaBlocksBreakEvent()) {
        const BalanceReactionState* balance = BalanceReactionState::Instance();
        breakEvent->PerformAction(balance ? balance->GetDifficultyAdjust01() : 0.0f);
        // Tick goes straight to the repeat timer from here. If m_repeat is off, the timer triggers
        // no grouping at all.
        m_hasDoneInitialTime = true;
        m_didBreakEventOnEntry = true;
        manager->MoveEventCounterOn(true);
        return;
    }
    // Each entry that has a manager moves the counter exactly once, with true after a break event
    // and false otherwise.
    manager->MoveEventCounterOn(false);
}

void MissionEventEvaluateBalanceState::Update() { Tick(MissionEventConditionHelpers::DeltaTime()); }

void MissionEventEvaluateBalanceState::Tick(float dt) {
    TargetManager* targets = TargetManager::Instance();
    if (!m_hasDoneInitialTime) {
        // Reports the time left before this tick is added. A negative start offset from Reset
        // makes it longer than m_timer.
        if (m_countTowardsIncomingEnemies && targets) targets->SetIncomingTime(m_timer - m_counter);
        m_counter += dt;
        if (m_counter > m_timer) {
            m_hasDoneInitialTime = true;
            m_counter = 0.0f;
            TriggerEvent();
        }
        return;
    }
    // An m_maxRepeats of 0 means no limit. Repeats come on top of the first trigger, so a limit of
    // 2 gives three triggers, or two when a break event replaced the first.
    if (!m_repeat || (m_maxRepeats != 0 && m_numRepeats >= m_maxRepeats)) return;
    if (m_countTowardsIncomingEnemies && targets) targets->SetIncomingTime(m_repeatTimer - m_counter);
    m_counter += dt;
    if (m_counter > m_repeatTimer) {
        m_counter = 0.0f;
        // Counted even if TriggerEvent then finds no grouping to fire.
        ++m_numRepeats;
        TriggerEvent();
    }
}

void MissionEventEvaluateBalanceState::TriggerEvent() {
    // The order of the list is its priority: later groupings are not looked at once one passes,
    // and nothing happens if none does.
    auto it = std::find_if(m_groupingOrdered.begin(), m_groupingOrdered.end(),
                           [](const Grouping& g) { return g.m_filter.Passes(); });
    if (it == m_groupingOrdered.end()) return;
    const Grouping* grouping = &*it;
    if (!grouping->m_repeatableAction) {
        // A spent grouping ends the trigger instead of passing it on to the next one in the list.
        if (std::find(m_firedGroupings.begin(), m_firedGroupings.end(), grouping) != m_firedGroupings.end()) return;
        // Groupings are remembered by address, and the running routine holds the same pointer, so
        // m_groupingOrdered must not be resized or reordered while either is in use.
        m_firedGroupings.push_back(grouping);
    }
    StartRoutine(PerformGrouping(grouping));
    if (grouping->m_instantAdjustDifficulty != 0.0f)
        if (BalanceReactionState* balance = BalanceReactionState::Instance())
            balance->DoBalanceAdjust(grouping->m_instantAdjustDifficulty, grouping->m_instantAdjustDifficultyWeight,
                                     c_adjustTime, grouping->m_debugInfoName);
}

// Blends from the going-well rate at a balance of 0 to the going-badly rate at 1: rates of 1.5 and
// 0.5 at 0.25 give 1.25, so a 10 s wait ends after 8 s. At a rate of 0 only the enemy count could
// end a wait.
float MissionEventEvaluateBalanceState::WaitRate() const {
    const BalanceReactionState* balance = BalanceReactionState::Instance();
    const float b = std::clamp(balance ? balance->GetDifficultyAdjust01() : 0.0f, 0.0f, 1.0f);
    return m_spreadTimerGoingWell + (m_spreadTimerGoingBadly - m_spreadTimerGoingWell) * b;
}

engine::Routine MissionEventEvaluateBalanceState::PerformGrouping(const Grouping* grouping) {
    float amt = 1.0f;
    const size_t count = grouping->m_actionsToFire.size();
    for (size_t i = 0; i < count; ++i) {
        // An empty entry fires nothing but still takes its turn, including the wait after it.
        MissionEventAction* action = grouping->m_actionsToFire[i].Get();
        // The filter is asked again for each action because the situation may have changed during
        // the waits. The first two actions run at full strength regardless. From the third on, a
        // failing filter passes on a strength that shrinks each time down to c_strengthFloor.
        if (grouping->m_filter.Passes() || i < 2) {
            if (action) action->PerformAction();
        } else {
            amt = std::max(amt * c_strengthDecay, c_strengthFloor);
            if (action) action->PerformAction(amt);
        }
        if (i + 1 == count) break;
        WaitCondition wait = WaitCondition::SimpleGrouping;
        // A short list repeats its last condition: with five actions and two conditions, the first
        // wait uses the first and the other three use the second.
        if (!grouping->m_waitConditions.empty())
            wait = static_cast<WaitCondition>(
                grouping->m_waitConditions[std::min(i, grouping->m_waitConditions.size() - 1)]);
        if (wait == WaitCondition::SimpleGrouping) {
            float remaining =
                engine::SharedRandom::Range(m_groupingInternalDelayRandomMin, m_groupingInternalDelayRandomMax);
            const float rate = WaitRate();
            float passed = 0.0f;
            // With fewer than two enemies left the wait ends early, but not within its first
            // second. `passed` counts plain time, so the rate doesn't change that second.
            while (remaining > 0.0f && !(passed > 1.0f && ActiveEnemies() < 2)) {
                co_await engine::NextFrame();
                const float dt = MissionEventConditionHelpers::DeltaTime();
                remaining -= dt * rate;
                passed += dt;
            }
        } else {
            float longTime =
                engine::SharedRandom::Range(m_groupingInternalDelayRandomLongMin, m_groupingInternalDelayRandomLongMax);
            float shortTime =
                engine::SharedRandom::Range(m_groupingInternalDelayRandomMin, m_groupingInternalDelayRandomMax);
            while (true) {
                const int enemies = ActiveEnemies();
                // The more enemies are left, the longer this holds. With a short time of 10 s, a
                // long time of 30 s and a rate of 1, one enemy ends it at once, two hold it for 10
                // s and three or more for 30 s.
                if (enemies < 2 || (shortTime <= 0.0f && enemies < 3) || longTime <= 0.0f) break;
                co_await engine::NextFrame();
                // The rate is read afresh each frame here, so a long wait follows changes in the
                // balance, while the simple wait keeps the rate it started with.
                const float step = MissionEventConditionHelpers::DeltaTime() * WaitRate();
                longTime -= step;
                shortTime -= step;
            }
        }
    }
}
