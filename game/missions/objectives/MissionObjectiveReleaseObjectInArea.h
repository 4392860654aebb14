// Leads the player through fetching an object and releasing it in a target area with three
// code-made objectives: reach the object's area, pick the object up there, then reach the target
// area with it aboard and release it there. Released anywhere else, it starts over from that area.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class AreaData;
class MissionObjectiveCustomScripted;
class TractorBeamGrabbableObject;

class MissionObjectiveReleaseObjectInArea : public engine::Component {
public:
    static constexpr const char* c_pickUpTextKey = "tractor_beam_object_retrieve_x";
    static constexpr const char* c_releaseTextKey = "mission_objective_release_item";
    static constexpr const char* c_reachTextKey = "mission_objective_reach_area";

    MissionObjectiveReleaseObjectInArea();
    ~MissionObjectiveReleaseObjectInArea() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const;

    MissionObjectiveCustomScripted* GetReachAreaObjective() const { return m_reachAreaObjective.get(); }
    MissionObjectiveCustomScripted* GetPickUpObjectObjective() const { return m_pickUpObjectObjective.get(); }
    MissionObjectiveCustomScripted* GetReleaseObjectObjective() const { return m_releaseObjectObjective.get(); }
    bool HasReleasedObjectInTargetArea() const { return m_releasedObjectInTargetArea; }

    AreaData* m_targetArea = nullptr;
    engine::Handle<TractorBeamGrabbableObject> m_object;
    std::string m_objectName;

private:
    ProcessedStringPtr ReachTitle(AreaData* area);

    AreaData* m_reachObjectiveCachedTitleArea = nullptr;
    ProcessedStringPtr m_reachObjectiveCachedTitle;
    bool m_releasedObjectInTargetArea = false;
    std::shared_ptr<MissionObjectiveCustomScripted> m_reachAreaObjective;
    std::shared_ptr<MissionObjectiveCustomScripted> m_pickUpObjectObjective;
    std::shared_ptr<MissionObjectiveCustomScripted> m_releaseObjectObjective;
};
