// Wait while a probe released in its target area does its work: the ship must stay in the probe's
// area from the moment the probe sets off until it has probed.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class GenericProbe;

class MissionObjectiveWaitForProbe : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_wait_for_probe";

    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    // The area the probe's locator records.
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    engine::Handle<GenericProbe> m_probe;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return m_state; }

private:
    MissionObjectiveState m_state = MissionObjectiveState::InProgress;
    mutable ProcessedStringPtr m_cachedString;
};
