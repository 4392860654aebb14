// A mission object that keeps the current area's jump gates shut until its objective is complete:
// it locks them on its first frame while the objective is still open, unlocks them (and its
// optional wormhole) once it completes, and locks again should the objective leave Complete. The
// gates are those of the area that is current when the objective's state changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HackableUnstableWormhole;
class MissionObjectiveBase;

class LockAreaUntilObjectiveComplete : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    bool IsLocked() const { return m_isLocked; }

    engine::Handle<MissionObjectiveBase> m_objective;
    engine::Handle<HackableUnstableWormhole> m_wormholeOptional;
    bool m_isLocked = false;
};
