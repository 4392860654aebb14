// Scripted freighter arrivals and departures, outside any convoy route: the freighter is taken
// out of its own planning, jumps in at the gate from one area into another (and may then deploy
// the gate it carries), or flies to the gate towards a given area and jumps out of the mission.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

class AreaData;
class FreighterInstructionDeployHyperspaceGate;
class FreighterInstructionHyperjumpArriveStandalone;
class FreighterInstructionNavigateToHyperspaceWaypointStandalone;
class MissionObjectiveDefendFreighter;
class NonPlayerShipFreighterBehaviour;

class MissionEventActionFreighterArrive : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;
    bool IsArriving() const { return m_routine != 0; }

    float m_delay = 0.0f;
    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
    engine::Handle<MissionObjectiveDefendFreighter> m_defendFreighterObjective;
    engine::Handle<FreighterInstructionHyperjumpArriveStandalone> m_hyperjumpInBehaviour;
    engine::Handle<FreighterInstructionDeployHyperspaceGate> m_deployGateInstruction;

private:
    engine::Routine Arrive();
    // The defend objective's open task is given back exactly once, also when the routine is cut off.
    void ReleaseTask();

    engine::RoutineId m_routine = 0;
    bool m_taskOpen = false;
};

class MissionEventActionFreighterDepart : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    AreaData* m_targetArea = nullptr;
    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
    engine::Handle<FreighterInstructionNavigateToHyperspaceWaypointStandalone> m_navigateToWaypointStandalone;

private:
    engine::Routine Depart();
};
