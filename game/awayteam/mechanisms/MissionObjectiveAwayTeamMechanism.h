// A scripted step of an away level on the mission's objective list, done by a mechanism signal:
// the first on signal, or with a counter the on signal that reaches it (offs never take a count
// back). Left unfinished when the team returns to the ship, it fails.
#pragma once

#include <memory>
#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/missions/objectives/MissionObjective.h"

class MissionObjectiveAwayTeamMechanism : public AwayTeamMechanism {
public:
    MissionObjectiveAwayTeamMechanism();
    ~MissionObjectiveAwayTeamMechanism() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override { Sync(); }
    void OnDisable() override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}

    // The objective as the objective list holds it; it outlives the level object.
    const std::shared_ptr<MissionObjective>& GetObjective() const { return m_objective; }
    MissionObjectiveState GetCurrentObjectiveState() const { return m_objective->GetCurrentObjectiveState(); }
    MissionObjectiveState GetCurrentObjectiveStateRaw() const;
    int GetCurrentValue() const;

    std::string m_objectiveText;
    bool m_isCounter = false;
    int m_counterValue = 1;
    bool m_removeObjectiveOnDisable = false;

private:
    class Objective;
    // The objective keeps its own copy of the settings, to answer after the level object is gone.
    void Sync();
    std::shared_ptr<MissionObjective> m_objective;
    Objective* m_state = nullptr;
};
