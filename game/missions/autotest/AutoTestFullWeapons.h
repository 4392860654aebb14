// A developer's soak run of the weapons: it plays a mission leg by itself. The ship takes off with
// its shields in overdrive, jumps to the given area, the crew is raised to full experience and the
// reactor's units moved to the weapons, every enemy is tagged, and once none is left the run logs
// "COMPLETED: " with the game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class AreaData;

class AutoTestFullWeapons : public engine::Component {
public:
    static constexpr const char* c_completedLog = "COMPLETED: ";
    static constexpr int32_t c_maxLevelExperience = 999999;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    bool IsCompleted() const { return m_completed; }

    bool m_maxPower = true;
    bool m_maxLevel = true;
    AreaData* m_jumpTo = nullptr;

private:
    engine::Routine Run();

    bool m_completed = false;
};
