// Destroy a set of parts of enemy structures: counted each step, complete once every one is down
// (at once with none listed).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class DamageableHierarchy;

class MissionObjectiveDestroySpecificTargets : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void RunUpdateCheck() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    AreaData* GetAssociatedArea() const override { return m_associatedArea; }
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return true; }
    // Taken from the list itself, so gone targets still count towards the maximum and the total
    // does not shrink as parts fall.
    int32_t GetProgressMaxValue() const override { return static_cast<int32_t>(m_allTargets.size()); }
    int32_t GetProgressValue() const override { return m_numDead; }

    // A part listed twice is counted twice in both the maximum and the dead count, so the
    // objective can still complete.
    std::vector<engine::Handle<DamageableHierarchy>> m_allTargets;
    std::string m_objectiveTextKey;
    AreaData* m_associatedArea = nullptr;

    // Holds the result of the last RunUpdateCheck and is 0 before the first one.
    int32_t m_numDead = 0;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    ProcessedStringPtr m_cachedText;
};
