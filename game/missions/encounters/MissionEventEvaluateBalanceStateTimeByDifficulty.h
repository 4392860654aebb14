// A balance evaluator on a growing timer: each time it runs out, the first grouping that passes
// its filter, may still fire and (when it asks) finds fighters about performs all its actions at
// once; the next wait is that grouping's minimum plus a delay that grows with every event. With
// none eligible it checks again the next frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/combat/balance/BalanceReactionFilter.h"
#include "game/missions/events/MissionEventAction.h"

class MissionEventEvaluateBalanceStateTimeByDifficulty : public engine::Component {
public:
    struct Grouping {
        void VisitFields(engine::FieldVisitor& v);

        std::string m_debugInfoName = "Untitled Action";
        MissionEventAction::Actions m_actionsToFire;
        bool m_repeatableAction = false;
        BalanceReactionFilter m_filter;
        float m_instantAdjustDifficulty = 0.0f;
        float m_instantAdjustDifficultyWeight = 0.0f;
        float m_minimumWaitBeforeAnotherAction = 0.0f;
        bool m_requiresFightersPresent = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    // One frame of `dt` scaled seconds.
    void Tick(float dt);
    void CheckContent(std::vector<std::string>& problems) const;

    std::vector<Grouping> m_groupingOrdered;
    bool m_resetOnRevisitArea = false;
    float m_delayIncreaseOnEachEvent = 0.0f;
    bool m_disableInPanicStations = false;

    float m_counter = 0.0f;
    int32_t m_numRepeats = 0;
    std::vector<const Grouping*> m_firedGroupings;

private:
    void Trigger();
};
