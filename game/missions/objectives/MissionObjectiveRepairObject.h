// Repair an object outside the ship module by module. Its area leads the player to the next
// module to fetch while that module lies elsewhere, and to the object itself otherwise.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class ExternalRepairableObject;

class MissionObjectiveRepairObject : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override { return m_objectiveTextString; }
    bool IsCompletionRequired() const override { return true; }

    engine::Handle<ExternalRepairableObject> m_toRepair;
    std::string m_objectiveText;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

    // Where the object to repair is; none while unknown.
    virtual AreaData* ObjectLocation() const;

    ProcessedStringPtr m_objectiveTextString = ProcessedString::Empty();
};

// Repair the gate of the ship's area that leads to `m_targetArea`. The gate is looked up once the
// ship's area is known; until then the objective has no text and nothing to repair.
class MissionObjectiveRepairHyperspaceWaypoint : public MissionObjectiveRepairObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    AreaData* m_targetArea = nullptr;

protected:
    AreaData* ObjectLocation() const override;

private:
    engine::Routine FindGate();

    AreaData* m_gateArea = nullptr;
};
