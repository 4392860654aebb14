// Hold an area until a count-down ends. The count-down runs only while the ship is in the area;
// leaving after it has started and before it ends fails the objective for good.
#pragma once

#include "game/missions/objectives/MissionObjectiveBase.h"

class MissionObjectiveDefendAreaTimer : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "objective_defend_area";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void Check(float dt);
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::TimerDisplay;
    }
    // The count-down rounded down to whole seconds.
    int32_t GetTimer() const override;
    AreaData* GetAssociatedArea() const override { return m_areaToDefend; }
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    AreaData* m_areaToDefend = nullptr;
    float m_counterDuration = 0.0f;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    float Countdown() const { return m_counterDuration - m_timeInArea; }

    bool m_hasTimerStarted = false;
    bool m_hasFailed = false;
    // Counted up, so the count-down follows the duration however late the editor sets it.
    float m_timeInArea = 0.0f;
};
