// An area's balance evaluator: when the ship enters the area it may replace the area's standard
// encounter with a random break event (by the mission's schedule); otherwise it times the area's
// standard spawns. A standard spawn takes the first grouping whose balance filter accepts how the
// mission is going and performs its actions spread over time, later ones weakened when the filter
// no longer passes, then kicks the difficulty by the grouping's adjustment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/combat/balance/BalanceReactionFilter.h"
#include "game/missions/events/MissionEventAction.h"

class MissionBreakNonSpawnEvent;

class MissionEventEvaluateBalanceState : public engine::Component {
public:
    enum class WaitCondition : int32_t { SimpleGrouping = 0, FightersLowOrLongGrouping = 1 };

    struct Grouping {
        void VisitFields(engine::FieldVisitor& v);

        std::string m_debugInfoName = "Untitled Action";
        MissionEventAction::Actions m_actionsToFire;
        bool m_repeatableAction = false;
        BalanceReactionFilter m_filter;
        float m_instantAdjustDifficulty = 0.0f;
        float m_instantAdjustDifficultyWeight = 0.0f;
        std::vector<int32_t> m_waitConditions;  // WaitCondition values, per action index
    };

    // The later actions of a grouping whose filter no longer passes: each at this share of the
    // previous strength, never below the floor.
    static constexpr float c_strengthDecay = 0.75f;
    static constexpr float c_strengthFloor = 0.4f;
    static constexpr float c_adjustTime = 60.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // One frame of `dt` scaled seconds of the standard spawn timing.
    void Tick(float dt);
    // The standard spawn now.
    void TriggerEvent();
    void ForceStandardSpawn() { TriggerEvent(); }
    const std::vector<Grouping>& GetAllGroupings() const { return m_groupingOrdered; }

    void CheckContent(std::vector<std::string>& problems) const;

    float m_timer = 0.0f;
    float m_repeatTimer = 0.0f;
    bool m_repeat = false;
    int32_t m_maxRepeats = 1;  // 0: unlimited
    std::vector<Grouping> m_groupingOrdered;
    engine::Handle<MissionBreakNonSpawnEvent> m_nonStandardEvent;
    bool m_resetOnRevisitArea = false;
    float m_initialTimerRandomness = 7.5f;
    float m_groupingInternalDelayRandomMin = 5.0f;
    float m_groupingInternalDelayRandomMax = 20.0f;
    float m_groupingInternalDelayRandomLongMin = 5.0f;
    float m_groupingInternalDelayRandomLongMax = 20.0f;
    bool m_countTowardsIncomingEnemies = true;
    float m_spreadTimerGoingWell = 1.0f;
    float m_spreadTimerGoingBadly = 0.2f;
    bool m_hardBlockRandomEvent = false;

    float m_counter = 0.0f;
    bool m_hasDoneInitialTime = false;
    std::vector<const Grouping*> m_firedGroupings;
    int32_t m_numRepeats = 0;
    // Whether the last entry fired the break event (tests and the log read it).
    bool m_didBreakEventOnEntry = false;

private:
    void Reset();
    void EvaluateEntry();
    // Whether the current area is one a break event must never replace.
    bool AreaBlocksBreakEvent() const;
    engine::Routine PerformGrouping(const Grouping* grouping);
    float WaitRate() const;
};
