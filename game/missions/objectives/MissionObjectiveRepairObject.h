// Repair an object outside the ship module by module. Its area leads the player to the next
// module to fetch while that module lies elsewhere, and to the object itself otherwise.
#pragma once

#include <string>

#include "engine/core/Handle.h"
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

private:
    AreaData* ObjectLocation() const;

    ProcessedStringPtr m_objectiveTextString = ProcessedString::Empty();
};
