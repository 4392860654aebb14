// The mission scene's tractor-beam answers with the mission areas filled in: an object let go in
// space joins the current area's permanent hierarchy (so it stays behind when the ship jumps on)
// and its locator records that area (so objectives and probes know where it now floats). A pod's
// survivor let go by the beam is to be brought home: an objective of its own says so.
#pragma once

#include "game/control/services/MissionTractorBeamServices.h"

class MissionAreaTractorBeamServices : public MissionTractorBeamServices {
public:
    engine::Transform* GetSpaceHierarchy() const override;
    void RecordMissionArea(TractorBeamGrabbableObject* object) override;
    void RegisterRescueObjective(const RescueObjective& objective) override;
};
