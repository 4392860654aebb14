// How a freighter crosses its route: the planner that decides, each time it comes up, whether the
// freighter flies to the next gate itself (it is in the player's area) or is simulated (it is
// ahead of or behind the player), and the two simulations. Away from the player the freighter
// slides along the line between its area's gates; ahead of the player at a quarter of its top
// speed, behind the player at full speed to 200 short of its exit gate, then arrives.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/missions/freighters/FreighterInstructionBase.h"

class AreaData;
class FreighterEnemySpawner;
class FreighterInstructionHyperjump;
class FreighterInstructionHyperjumpArrive;
class FreighterInstructionNavigateToHyperspaceWaypoint;
class FreighterInstructionUpdateAheadOfPlayer;
class FreighterInstructionUpdateBehindPlayer;
class HyperspaceWaypoint;

class FreighterInstructionRoutePlanner : public FreighterInstructionBase {
public:
    static constexpr float c_gateDistanceThreshold = 300.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }

    void SetAreaToNavigateTo(AreaData* startArea, AreaData* endArea);
    // The path as given (tests and authored routes).
    void SetPath(std::vector<AreaData*> path);
    const std::vector<AreaData*>& GetPath() const { return m_path; }
    bool HasPath() const { return !m_path.empty(); }
    AreaData* GetCurrentArea() const;
    AreaData* GetPreviousArea() const;
    AreaData* GetNextArea() const;
    int GetCurrentAreaIndex() const { return m_currentArea; }
    bool HasArrived() const { return HasPath() && m_currentArea >= static_cast<int>(m_path.size()) - 1; }
    void MoveToNextArea() { ++m_currentArea; }
    float GetCurrentAreaProgress() const { return m_currentAreaProgress; }
    void SetCurrentAreaProgress(float progress) { m_currentAreaProgress = progress; }
    AreaData* GetNavigateToArea() const { return m_navigateToArea; }

    engine::Handle<FreighterInstructionNavigateToHyperspaceWaypoint> m_navigateBehaviour;
    engine::Handle<FreighterInstructionHyperjump> m_hyperjumpBehaviour;
    engine::Handle<FreighterInstructionHyperjumpArrive> m_hyperjumpArriveBehaviour;
    engine::Handle<FreighterInstructionUpdateAheadOfPlayer> m_handleAheadOfPlayer;
    engine::Handle<FreighterInstructionUpdateBehindPlayer> m_handleBehindPlayer;
    std::vector<AreaData*> m_path;
    int m_currentArea = 0;
    float m_currentAreaProgress = 0.0f;
    AreaData* m_navigateToArea = nullptr;
};

class FreighterInstructionUpdateAheadOfPlayer : public FreighterInstructionBase {
public:
    static constexpr float c_speedFraction = 0.25f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    const engine::Vector3& GetInitialPosition() const { return m_initialPosition; }
    const engine::Vector3& GetDestination() const { return m_destination; }
    float GetTimeToNextGate() const { return m_timeToNextGate; }

    engine::Handle<FreighterEnemySpawner> m_enemySpawner;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlannerInstruction;
    engine::Vector3 m_initialPosition;
    engine::Vector3 m_destination;
    float m_timeElapsed = 0.0f;
    float m_timeToNextGate = 0.0f;
};

class FreighterInstructionUpdateBehindPlayer : public FreighterInstructionBase {
public:
    static constexpr float c_shortOfGate = 200.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    float GetTimeUntilCatchup() const { return m_timeUntilCatchup; }

    engine::Handle<FreighterInstructionHyperjumpArrive> m_hyperjumpArrive;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlannerInstruction;
    engine::Handle<FreighterEnemySpawner> m_enemySpawner;
    engine::Vector3 m_initialPosition;
    engine::Vector3 m_targetPosition;
    float m_timeUntilCatchup = 0.0f;
    float m_timeElapsed = 0.0f;
    engine::Handle<HyperspaceWaypoint> m_arrivalWaypoint;
};
