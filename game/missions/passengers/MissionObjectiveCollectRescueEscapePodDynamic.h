// A generated rescue: fetch the escape pod holding the campaign's missing crew member from the
// mission's target area. Done once the tractor beam lets the pod go, inside the ship or not. The
// crew member leaves the campaign's list of those still to rescue when the mission is set up; this
// objective keeps the record alive meanwhile, as the mission and the pod still name it.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class CrewMemberData;
class TractorBeamGrabbableObject;

class MissionObjectiveCollectRescueEscapePodDynamic : public MissionObjectiveDynamic {
public:
    static constexpr const char* c_textKey = "mission_objective_collect_escape_pod";

    MissionObjectiveCollectRescueEscapePodDynamic();
    ~MissionObjectiveCollectRescueEscapePodDynamic() override;

    void SetUp(MissionDataDynamic* missionData, MissionPrefab* missionPrefab) override;
    void OnDestroy() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    // The pod found at set-up, none when the target area holds none.
    TractorBeamGrabbableObject* GetPod() const { return m_pod.Get(); }

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_isComplete ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    void OnPodReleased(bool) { m_isComplete = true; }
    void Unsubscribe();

    engine::Handle<MissionDataDynamic> m_missionDataDynamic;
    engine::Handle<TractorBeamGrabbableObject> m_pod;
    std::unique_ptr<CrewMemberData> m_takenOffRescuableList;
    mutable ProcessedStringPtr m_cachedText;
    bool m_isComplete = false;
};
