// A scripted framing: on a signal the away view frames the given points for a while (game time
// that stands still behind popups), then lets go unless a newer framing has taken over. Each on
// signal starts its own; off does nothing.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class AwayTeamMechanismOverrideCamera : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { StartRoutine(Frame()); }
    void DoSwitchOff() override {}

    float m_duration = 3.0f;
    std::vector<engine::Handle<engine::Transform>> m_cameraOverrideNodes;
    float m_cameraOverrideNodeRadius = 5.0f;

private:
    engine::Routine Frame();
};
