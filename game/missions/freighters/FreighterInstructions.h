// The steps a freighter takes in space: flying to a gate and jumping through it with a charge that
// slows while enemies are about, arriving from hyperspace, a jump that only takes it out of the
// mission, circling the home base, deploying the gate it carries, docking with a station, and
// blowing up. Movement goes through the ship's movement behaviour; jumps ride the shared rig.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/FlashManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/freighters/FreighterInstructionBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AreaData;
class LandableStationSurrogate;
class FreighterInstructionHyperjumpFakeStandalone;
class FreighterInstructionRoutePlanner;
class HyperspaceRequest;
class MissionObjectLocator;
class MissionObjectiveDefendFreighter;
class NonPlayerShipDockingStation;

class FreighterInstructionHyperjump : public FreighterInstructionBase {
public:
    enum class State { WaitingInQueue = 0, Aligning = 1, Charging = 2, StartJump = 3, Jumping = 4, Finishing = 5 };
    static constexpr const char* c_chargingSpeech = "mission_speech_c01_m06_preparing_to_jump";
    static constexpr const char* c_jumpingSpeech = "mission_speech_c01_m06_jumping_now";
    static constexpr const char* c_alertText = "freighter_alert_cargo_ship_jumping";
    static constexpr float c_alignDistance = 5.0f;
    static constexpr float c_alignDot = 0.85f;

    // Charge per second with `enemies` enemy ships about: the maximum with none, the one-fighter
    // rate with one, falling (fastest for the first) to the minimum at `fightersForMin`.
    static float ChargeRateFor(int enemies, int fightersForMin, float maxOneFighter, float min, float max);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool CanCancel() override { return true; }
    void DoCancel() override;
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    void UseWaypoint(HyperspaceWaypoint* gate);
    HyperspaceWaypoint* GetCurrentWaypoint() const { return m_targetWaypoint.Get(); }
    float GetChargeRate() const;
    float GetEstimatedJumpChargeTimeRemaining() const;
    State GetState() const { return m_state; }
    float GetChargeProgress() const { return m_chargeProgress; }
    EventAlertController::ActiveEventAlert* GetAlert() const { return m_activeAlert.get(); }

    engine::Handle<MissionObjectLocator> m_objectLocator;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlanner;
    int32_t m_fightersRequiredForMinChargeRate = 5;
    float m_hyperspaceChargeRateMaxOneFighter = 0.1f;
    float m_hyperspaceChargeRateMin = 0.02f;
    float m_hyperspaceChargeRateMax = 0.25f;

private:
    void RemoveAlert();
    void CancelRequest();
    void FinishUp();

    std::unique_ptr<EventAlertController::ActiveEventAlert> m_activeAlert;
    State m_state = State::WaitingInQueue;
    engine::Handle<HyperspaceWaypoint> m_targetWaypoint;
    std::shared_ptr<HyperspaceRequest> m_hyperspaceRequest;
    float m_chargeProgress = 0.0f;
};

class FreighterInstructionNavigateToHyperspaceWaypoint : public FreighterInstructionBase {
public:
    static constexpr float c_progressMargin = 250.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    void SetNavigationTarget(engine::Transform* transform, float distanceThreshold);

    engine::Handle<FreighterInstructionHyperjump> m_hyperjumpBehaviour;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlanner;
    engine::Handle<engine::Transform> m_waypoint;
    float m_distanceThreshold = 300.0f;
    engine::Vector3 m_startPosition;
    engine::Vector3 m_endPosition;
};

// Arrival after a crossing simulated behind the player: 7.5 s later the freighter comes out of
// the gate with the jump animation.
class FreighterInstructionHyperjumpArrive : public FreighterInstructionBase {
public:
    static constexpr float c_delay = 7.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // `area` is the gate's home area, kept for a route whose gate is missing.
    void UseWaypoint(HyperspaceWaypoint* gate, AreaData* area);

    engine::Handle<FreighterInstructionRoutePlanner> m_routePlannerInstruction;
    float m_preHyperspaceSpawnOffset = 600.0f;
    float m_delay = 0.0f;
    engine::Handle<HyperspaceWaypoint> m_targetWaypoint;

private:
    bool m_animating = false;
    AreaData* m_area = nullptr;
};

class FreighterInstructionHyperjumpArriveStandalone : public FreighterInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    bool IsRunning() const { return m_isRunning; }

    float m_preHyperspaceSpawnOffset = 600.0f;
    AreaData* m_jumpingFrom = nullptr;
    AreaData* m_jumpingTo = nullptr;
    bool m_isRunning = false;
    engine::Handle<HyperspaceWaypoint> m_targetWaypoint;
};

class FreighterInstructionNavigateToHyperspaceWaypointStandalone : public FreighterInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    void SetWaypoint(HyperspaceWaypoint* gate);

    float m_distanceThreshold = 300.0f;
    engine::Handle<FreighterInstructionHyperjumpFakeStandalone> m_fakeJumpInstruction;
    engine::Handle<HyperspaceWaypoint> m_waypoint;
};

// A jump that takes the freighter out of the mission: no charge, no area change; it ends hidden.
class FreighterInstructionHyperjumpFakeStandalone : public FreighterInstructionBase {
public:
    enum class State { WaitingInQueue = 0, Aligning = 1, StartJump = 2, Jumping = 3, Finishing = 4 };

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    void UseWaypoint(HyperspaceWaypoint* gate);
    HyperspaceWaypoint* GetCurrentWaypoint() const { return m_targetWaypoint.Get(); }
    State GetState() const { return m_state; }

    engine::Handle<MissionObjectLocator> m_objectLocator;

private:
    State m_state = State::WaitingInQueue;
    engine::Handle<HyperspaceWaypoint> m_targetWaypoint;
    std::shared_ptr<HyperspaceRequest> m_hyperspaceRequest;
};

class FreighterInstructionOrbitBase : public FreighterInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    float m_orbitMin = 250.0f;
    float m_orbitMax = 350.0f;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlannerInstruction;
    // The home base; the mission's start station when unset.
    engine::Handle<engine::Transform> m_homeBase;
};

class FreighterInstructionDeployHyperspaceGate : public FreighterInstructionBase {
public:
    enum class State { Moving = 0, OpeningDoors = 1, ClosingDoors = 2 };
    static constexpr float c_openDelay = 2.0f;
    static constexpr float c_closeDelay = 5.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    bool CanCancel() override { return true; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    engine::GameObject* GetTargetWaypoint() const;
    State GetState() const { return m_state; }

    AreaData* m_gateHomeLocation = nullptr;
    AreaData* m_gateTargetLocation = nullptr;
    float m_deployDistance = 100.0f;
    engine::Handle<engine::Transform> m_targetDeployTransform;
    float m_time = 0.0f;
    State m_state = State::Moving;
};

class FreighterInstructionDockWithStation : public FreighterInstructionBase {
public:
    static constexpr float c_dockDistance = 1.0f;
    static constexpr float c_dockDot = 0.95f;
    static constexpr float c_drawInDistance = 5.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;
    bool IsParented() const { return m_parented; }

    engine::Handle<NonPlayerShipDockingStation> m_station;
    // When set, its docking station stands in for `m_station` (the station may be a set piece's).
    engine::Handle<LandableStationSurrogate> m_stationSurrogateOptional;
    engine::Handle<MissionObjectiveDefendFreighter> m_defendFreighterObjective;
    engine::Event<> OnDockingComplete;
    bool m_parented = false;
};

class FreighterInstructionDestroySelfFreighter : public FreighterInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    // The turn of one tick of `dt` seconds: 360 x revolutions per second x dt degrees.
    static float TumbleDegrees(float revolutionsPerSecond, float dt) { return 360.0f * revolutionsPerSecond * dt; }
    const engine::Vector3& GetSkewAxis() const { return m_skewAxis; }

    engine::Handle<FlashManager> m_flashManager;
    engine::Handle<engine::GameObject> m_explosionSpawnerEnabler;
    float m_delayBeforeFlash = 1.0f;
    float m_delayBeforeDestruction = 3.0f;
    float m_skewSpinRevolutionsPerSecond = 0.3f;
    float m_time = 0.0f;
    float m_intensity = 0.0f;

private:
    engine::Vector3 m_skewAxis;
    FlashManager::FlashPtr m_activeFlash;
    bool m_destroyed = false;
};
