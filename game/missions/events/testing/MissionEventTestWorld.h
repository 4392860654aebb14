// Test support for mission events and actions: a runtime with a target registry, a campaign save,
// feature blocks and a recording stand-in for the mission parts events ask through
// MissionEventWorld; a recording action; frames of a thirtieth of a second.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/missions/events/MissionEvent.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

namespace mission_event_test {

// Counts its performs and keeps the amounts it was given (-1 for the plain form).
class RecordingAction : public MissionEventAction {
public:
    // The marker is negative so that a plain perform can be told from one that was given an
    // ordinary amount.
    void PerformAction() override { amounts.push_back(-1.0f); }
    void PerformAction(float amt) override { amounts.push_back(amt); }
    int Performs() const { return static_cast<int>(amounts.size()); }
    // One entry per perform in call order, so its size is the perform count.
    std::vector<float> amounts;
};

// Answers the events' questions from public fields that a scenario sets directly. It makes itself
// the current world on construction and withdraws on destruction, so it must be built once a
// runtime exists.
class RecordingWorld : public MissionEventWorld {
public:
    RecordingWorld() { Provide(this); }
    ~RecordingWorld() override { Withdraw(this); }

    ObjectiveState GetCurrentObjectiveStateRaw(const engine::Component* objective) const override {
        // An objective without an entry counts as still running, so forgetting to add one can
        // neither finish nor fail it.
        auto it = objectives.find(objective);
        return it == objectives.end() ? ObjectiveState::InProgress : it->second;
    }
    bool IsCompleteExcludingReturnToBase() const override { return returning; }
    engine::Event<>* UpdateObjectiveEvents() override { return &objectiveUpdates; }
    engine::Event<>* GetMissionObjectEvent(const engine::Component* subject) override {
        // The first request creates the subject's event. Map entries do not move when others are
        // added, so the returned pointer stays valid for listeners. A null subject gets null and
        // adds no entry.
        return subject ? &objectEvents[subject] : nullptr;
    }
    engine::Component* GetLandedAtStation() const override { return landedAt; }
    // While no start station is set, a null station compares equal and the answer is true.
    bool IsMissionStartStation(const engine::Component* station) const override { return station == startStation; }
    engine::Component* GetSurrogateStation(const engine::Component* surrogate) const override {
        // A surrogate without an entry has no station yet; a scenario can add the entry later to
        // let the station appear in mid-flight.
        auto it = surrogates.find(surrogate);
        return it == surrogates.end() ? nullptr : it->second;
    }
    bool HasShipController(const TargetIdentifier* t) const override { return ships.count(t) != 0; }
    // The presence check comes first because at() throws for a missing ship. An entry in the table
    // is what gives a target a controller.
    bool IsFleeing(const TargetIdentifier* t) const override { return ships.count(t) && ships.at(t).fleeing; }
    bool FleesOnHoldOff(const TargetIdentifier* t) const override { return ships.count(t) && ships.at(t).mayFlee; }
    float GetActiveTimer(const TargetIdentifier* t) const override { return ships.count(t) ? ships.at(t).timer : 0; }
    // Only notes the request. The ship's fleeing flag stays as it was, so a scenario that wants
    // IsFleeing to follow must set it.
    void Flee(TargetIdentifier* t) override { fled.push_back(t); }

    struct Ship {
        bool mayFlee = false;
        bool fleeing = false;
        float timer = 0.0f;
    };
    // Keyed by address and not cleaned up when an objective is destroyed.
    std::map<const engine::Component*, ObjectiveState> objectives;
    bool returning = false;
    engine::Event<> objectiveUpdates;
    std::map<const engine::Component*, engine::Event<>> objectEvents;
    engine::Component* landedAt = nullptr;
    const engine::Component* startStation = nullptr;
    std::map<const engine::Component*, engine::Component*> surrogates;
    std::map<const TargetIdentifier*, Ship> ships;
    std::vector<TargetIdentifier*> fled;
};

// Builds what events need before they wake, then offers scenarios helpers to step time, add
// enemies and make events. Game objects belong to the runtime, so the pointers kept and returned
// here are borrowed.
class MissionEventTestWorld {
public:
    static constexpr double kFrame = 1.0 / 30;

    MissionEventTestWorld() {
        engine::GameObject* system = runtime.CreateGameObject("System");  // the campaign save
        system->AddComponent<VersionInfo>()->InitFromText("13100\n0.1.0\nDESKTOP");
        system->AddComponent<SystemLoader>();
        campaign = system->AddComponent<SaveDataContainer>();
        auto* access = system->AddComponent<SaveTypeAccess>();
        access->SetContainers(system->AddComponent<SystemDataContainer>(), campaign);
        access->SetEnabled(false);
        // A failure here is reported in the running test but does not stop construction. Save()
        // relies on the data this call creates.
        EXPECT_EQ(campaign->NewUnwritten(), SaveDataContainer::SaveError::NoError);
        runtime.CreateGameObject("UpdateList")->AddComponent<UpdateList>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        blocks = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
    }

    SaveData& Save() { return *campaign->GetData(); }
    // Rounds to the nearest whole frame: 3.9 seconds gives 117 steps and 0.1 gives 3, while
    // anything under half a frame gives none. Leave a margin around time limits rather than
    // testing exactly on them.
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) runtime.Step(kFrame);
    }
    TargetIdentifier* Enemy() {
        auto* record = runtime.CreateGameObject("Enemy")->AddComponent<TargetIdentifier>();
        // Set before registration, so the manager is handed a target that is already an enemy.
        record->m_targetType = TargetIdentifier::TargetType::EnemyTeam;
        targets->RegisterTarget(record);
        return record;
    }
    // Takes the enemy out of the registry before destroying it, so the manager is not left with a
    // destroyed target. The caller's pointer is dead afterwards.
    void Remove(TargetIdentifier* enemy) {
        targets->RemoveTarget(enemy);
        runtime.DestroyImmediate(&enemy->GetGameObject());
    }
    // A component of kind T on an object of its own (under `parent`), built in one creation
    // batch so its fields are set before it wakes.
    template <class T, class Setup>
    T* Make(Setup&& setup, engine::GameObject* parent = nullptr, bool active = true) {
        runtime.BeginCreationBatch();
        engine::GameObject* object = runtime.CreateGameObject("Event", nullptr, parent);
        // Set before the component is added, so an event asked for as inactive does not wake until
        // the scenario switches its object on.
        object->SetActive(active);
        T* made = object->template AddComponent<T>();
        setup(*made);
        runtime.EndCreationBatch();
        return made;
    }
    RecordingAction* Recorder() { return runtime.CreateGameObject("Recorder")->AddComponent<RecordingAction>(); }

    // Declared before the world because members are built in order: the world provides itself to a
    // runtime that must already exist. Destruction runs in reverse, so the world withdraws first.
    engine::Runtime runtime;
    RecordingWorld world;  // provided in the runtime before any event wakes
    SaveDataContainer* campaign = nullptr;
    TargetManager* targets = nullptr;
    GameFeatureBlockSettings* blocks = nullptr;
};

}  // namespace mission_event_test
