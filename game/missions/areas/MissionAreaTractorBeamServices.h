// The mission scene's tractor-beam answers with the mission areas filled in: an object let go in
// space joins the current area's permanent hierarchy (so it stays behind when the ship jumps on)
// and its locator records that area (so objectives and probes know where it now floats). A pod's
// survivor let go by the beam is to be brought home: an objective of its own says so. A generated
// rescue's pod holds the campaign's missing crew member the mission was made for.
#pragma once

#include "game/control/services/MissionTractorBeamServices.h"

class MissionAreaTractorBeamServices : public MissionTractorBeamServices {
public:
    engine::Transform* GetSpaceHierarchy() const override;
    void RecordMissionArea(TractorBeamGrabbableObject* object) override;
    void RegisterRescueObjective(const RescueObjective& objective) override;

protected:
    // A generated rescue's pod carries the mission's missing crew member.
    const CrewMemberData* PodPassengerRecord(const engine::Component* pod) const override;
};
