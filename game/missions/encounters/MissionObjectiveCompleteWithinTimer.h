// Another objective to complete before a time limit: the clock stops when the other completes,
// and once it has run out the objective has failed for good. A limit of 0 never counts.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectiveCompleteWithinTimer : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_within_timer";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    // One check of `dt` fixed seconds.
    void Check(float dt);

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::TimerDisplay;
    }
    AreaData* GetAssociatedArea() const override;
    // The whole seconds left, halves to even, never below 0.
    int32_t GetTimer() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    float m_timer = 0.0f;
    engine::Handle<MissionObjectiveBase> m_referenceMission;

    float m_currentTime = 0.0f;
    bool m_hasBeenCompleted = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;
};
