// Holds the mission's hang-around timer while enabled: one block each, released when disabled or,
// with a block length, after that many seconds of game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class HangaroundBlocker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsBlocking() const { return m_isBlocking; }

    float m_blockLength = 0.0f;

private:
    engine::Routine ReleaseAfter(float seconds);

    bool m_isBlocking = false;
    engine::RoutineId m_release = 0;
};
