// Bring the level's artifacts into a room by the ship. What counts is where they lie at the last
// check before the team goes aboard: all of them in the room then completes it, anything less
// fails it.
#pragma once

#include <string>
#include <vector>

#include "game/missions/objectives/MissionObjectiveBase.h"

class CarryableItem;
class ShipRoomArea;

class MissionObjectiveAwayTeamRetrieveArtifacts : public MissionObjectiveBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void RunUpdateCheck() override;
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return m_items.size() < 2 ? MissionObjectiveInProgressDisplayType::Blank
                                  : MissionObjectiveInProgressDisplayType::ObjectCount;
    }
    ProcessedStringPtr GetText() const override;
    AreaData* GetAssociatedArea() const override;
    int32_t GetProgressMaxValue() const override { return static_cast<int32_t>(m_items.size()); }
    int32_t GetProgressValue() const override;
    bool IsCompletionRequired() const override { return true; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return true; }
    bool CanHide() const override { return true; }

    std::string m_objectiveText;
    std::vector<engine::Handle<CarryableItem>> m_items;
    engine::Handle<ShipRoomArea> m_returnToRoom;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool m_awayTeamModeActivated = false;
    mutable bool m_wasComplete = false;
    mutable ProcessedStringPtr m_cachedText;
};
