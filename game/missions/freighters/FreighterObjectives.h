// The freighter objectives: keeping a freighter alive until every freighter task is done (and
// ticking it by hand while it travels out of sight), escorting it to its destination, where it may
// dock with a station, and waiting while it deploys the jump gate it carries.
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

namespace engine {
class GameObject;
}
class AreaData;
class FreighterInstructionDeployHyperspaceGate;
class FreighterInstructionDockWithStation;
class NonPlayerShipFreighterBehaviour;

// Progress hangs on a counter of open tasks: another objective adds its task when it begins and
// takes it off when it succeeds. With the freighter there and the counter at 0 this objective
// reads Complete, so it also reads Complete before the first task has begun.
class MissionObjectiveDefendFreighter : public MissionObjectiveBase {
public:
    static constexpr const char* c_text = "mission_objective_freighter_defend";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    // Neither signal checks the counter, so callers must pair them: one completion for one
    // registration. Two registrations and one completion leave 1, which still counts as open.
    void SignalRegisterFreighterObjective() { ++m_allFreighterObjectives; }
    void SignalFreighterObjectiveComplete() { --m_allFreighterObjectives; }
    int32_t GetOpenTasks() const { return m_allFreighterObjectives; }

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::HealthBar;
    }
    float GetHealthBar() const override;
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    bool IsCompletionRequired() const override { return true; }
    // Holds back the return to base only while a task is open, whereas the answers on either side
    // of it stay true at a count of 0 as well.
    bool StopsReturnToBaseObjective() const override { return m_allFreighterObjectives > 0; }
    bool BlockEventsWhileActive() const override { return true; }

    // Held by handle because the ship can be destroyed while the objective lives on; the handle
    // then turns false instead of dangling.
    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
    int32_t m_allFreighterObjectives = 0;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool FreighterIsGone() const;
};

class MissionObjectiveEscortFreighter : public MissionObjectiveBase {
public:
    static constexpr const char* c_text = "mission_objective_escort_freighter";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    // m_isOptional drives four answers together: an optional escort is not required, does not hold
    // back the return to base, does not block events and is listed as optional.
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool StopsReturnToBaseObjective() const override { return !m_isOptional; }
    bool BlockEventsWhileActive() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    bool CanHide() const override { return true; }
    bool IsDone() const { return m_isDone; }
    // Gives a reward only when the escort is done, the player has landed at the base and
    // m_doOptionalCompletion is set; otherwise the result is empty.
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const override;

    // Plain pointers, null until set; unlike the handles below, they do not notice when their
    // target goes away.
    AreaData* m_startArea = nullptr;
    AreaData* m_targetArea = nullptr;
    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
    engine::Handle<FreighterInstructionDockWithStation> m_dockInstructionOptional;
    bool m_isOptional = false;
    engine::Handle<MissionObjectiveDefendFreighter> m_defendFreighterObjective;
    bool m_doOptionalCompletion = false;
    int32_t m_optionalCompletionCredits = 1000;
    int32_t m_optionalCompletionResearch = 0;
    std::string m_optionalCompletionText = "mission_objective_completed_freighter_escorted";
    bool m_didFinalizeAtDestination = false;
    bool m_isDone = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    // Docking only sets the flag; the state and the reward are worked out from it when they are
    // next asked for.
    void OnDocked() { m_isDone = true; }
    void GiveRoute();

    bool m_routeGiven = false;

    engine::SubscriptionId m_dockSubscription = 0;
};

// Lends the defend objective one open task for as long as the deployment is pending, and keeps the
// gate that is to be replaced inactive meanwhile.
class MissionObjectiveFreighterDeployBeacon : public MissionObjectiveBase {
public:
    static constexpr const char* c_text = "mission_objective_freighter_wait_for_deploy";

    void VisitFields(engine::FieldVisitor& v) override;
    // Switching the object off and on again must not register a second task: the single completion
    // would then leave the count at 1 and the defend objective in progress.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override;
    // Required, but the return to base is held back through the open task in the defend objective,
    // since this class does not override that answer itself.
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    engine::Handle<NonPlayerShipFreighterBehaviour> m_freighter;
    engine::Handle<FreighterInstructionDeployHyperspaceGate> m_deployGateInstruction;
    engine::Handle<MissionObjectiveDefendFreighter> m_defendFreighterObjective;
    bool m_isDone = false;
    bool m_failedToDeploy = false;
    bool m_didFinalizeAtDestination = false;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    void ShutTargetGate();
    void OnDeployed();
    // After a failure the objective reads Failed, its task stays on the defend objective's count
    // and the target gate stays inactive.
    void OnDeployFailed();

    bool m_registered = false;
    engine::Handle<engine::GameObject> m_targetGate;
    engine::SubscriptionId m_successSubscription = 0;
    engine::SubscriptionId m_failureSubscription = 0;
};
