// Test support: a mission scene with the control hub (for the abort request), a mission manager
// holding a running mission and the objective manager; objectives of a settable kind.
#pragma once

#include <memory>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Runtime.h"
#include "game/control/hub/ContextControl.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveManager.h"

// An authored objective whose answers the test sets.
class SettableObjective : public MissionObjectiveBase {
public:
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override { return area; }
    ProcessedStringPtr GetText() const override { return ProcessedString::Empty(); }
    bool IsCompletionRequired() const override { return required; }
    bool CategoriseAsOptional() const override { return optional; }
    // The inverse of `optional`, so a test cannot set the two apart: the default objective answers
    // true, and one made optional answers false.
    bool StopsReturnToBaseObjective() const override { return !optional; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return mandatoryReturn; }

    // A test may change this at any time; GetCurrentObjectiveStateInternal hands back whatever
    // stands here when it is called.
    MissionObjectiveState state = MissionObjectiveState::InProgress;
    bool required = true;
    bool optional = false;
    bool mandatoryReturn = false;
    AreaData* area = nullptr;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return state; }
};

// Builds the scene once and then leaves time to the test: nothing moves until Steps is called. The
// component pointers are borrowed from the runtime, which owns the objects behind them, so they
// must not be deleted or used after this world is gone.
class ObjectiveTestWorld {
public:
    static constexpr float kStep = 0.02f;

    ObjectiveTestWorld() {
        runtime.CreateScene("InGameMission");
        hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
        missions = runtime.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
        // The mission facts are in place before the objective manager is added on the same object,
        // so the manager finds a running mission from its first moment.
        missions->SetMissionFacts(nullptr, &mission, 5);
        objectives = missions->GetGameObject().AddComponent<ObjectiveManager>();
    }

    // The state is assigned after AddComponent returns, so whatever runs while the component is
    // being added still sees InProgress, even when the test asked for another state.
    SettableObjective* AddObjective(MissionObjectiveState state = MissionObjectiveState::InProgress) {
        auto* objective = runtime.CreateGameObject("Objective")->AddComponent<SettableObjective>();
        objective->state = state;
        return objective;
    }
    void SetAbort(bool abort) {
        // The hub offers a toggle here, so the wanted value is compared first. Calling
        // SetAbort(true) twice toggles once; without the check the second call would withdraw the
        // request.
        if (hub->HasRequestedAbortMission() != abort) hub->ToggleAbortMission();
    }
    void Steps(int count) {
        // Steps the objective manager directly and does not tick the runtime. Steps(50) hands it
        // fifty steps of 0.02, 1.0 in all.
        for (int i = 0; i < count; ++i) objectives->Step(kStep);
    }
    bool Listed(const MissionObjective* objective) const {
        // Matched by address, so another objective with the same answers does not count as listed.
        for (const auto& o : objectives->GetAllObjectives())
            if (o.get() == objective) return true;
        return false;
    }
    bool ReturnToBaseListed() const { return Listed(&objectives->GetReturnToBaseObjective()); }
    int CompletionSounds() const {
        int n = 0;
        // Each comparison adds 0 or 1. The count covers all events the audio layer still holds, so
        // a test of one step should compare the number before and after it.
        for (const auto& e : audio.GetPostedEvents()) n += e.eventName == ObjectiveManager::c_completeSound;
        return n;
    }

    // Declared before the runtime and so destroyed after it: components torn down with the runtime
    // can still reach the audio layer.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    MissionData mission;
    ContextControl* hub = nullptr;
    MissionManager* missions = nullptr;
    ObjectiveManager* objectives = nullptr;
};
