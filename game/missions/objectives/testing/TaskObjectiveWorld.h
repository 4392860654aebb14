// Test support for the task objectives: the small sector's areas S (where the ship starts), P and
// Q (and U), a running mission whose target area is P, the player ship's target and where it is landed.
#pragma once

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/missions/manager/MissionManager.h"

// Acts as the MissionEventWorld from the end of its constructor to the start of its destructor, so
// code that asks MissionEventWorld::Get() where the ship is landed is answered from `landedAt`.
class TaskObjectiveWorld : public MissionEventWorld {
public:
    TaskObjectiveWorld() : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector") {
        // The content library is handed over before the scene and its components exist, so
        // anything that loads content while being added finds it.
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        areas = runtime.CreateGameObject("AreaManager")->AddComponent<AreaManager>();
        areas->m_areasParent = runtime.CreateGameObject("Areas");
        std::string error;
        // A failed load does not stop the set-up: the message is kept in `loadError` and the
        // constructor goes on, so a test should check that it is empty.
        if (!areas->LoadAreas({Area("S"), Area("P"), Area("Q"), Area("U")}, nullptr, &error)) loadError = error;
        // The ship begins in S while the mission's target is P, so a test must call JumpTo("P")
        // before anything that needs the target area.
        areas->JumpToArea(Area("S"));
        mission.SetTargetArea(Area("P"));
        runtime.CreateGameObject("MissionManager")
            ->AddComponent<MissionManager>()
            ->SetMissionFacts(nullptr, &mission, 5);
        ship = runtime.CreateGameObject("PlayerShip")->AddComponent<TargetIdentifier>();
        targets->RegisterPlayerShip(ship);
        // Comes last, when the members are filled in, so no query reaches a half-built world.
        MissionEventWorld::Provide(this);
    }
    // The destructor body runs before the members are destroyed, so the world is withdrawn while
    // its answers are still valid.
    ~TaskObjectiveWorld() override { MissionEventWorld::Withdraw(this); }

    // Null, the default, means the ship is not landed; a test lands it by pointing `landedAt` at a
    // station component.
    engine::Component* GetLandedAtStation() const override { return landedAt; }

    // The name is completed to a path under the SmallSector folder: "P" loads areas/P.json.
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }
    void JumpTo(const std::string& name) { areas->JumpToArea(Area(name)); }
    // Each call creates a fresh object, so two objectives made under the default name do not share
    // one.
    template <class T>
    T* Make(const char* name = "Objective") {
        return runtime.CreateGameObject(name)->AddComponent<T>();
    }

    // Declared before the runtime and so destroyed after it: the areas loaded from here outlast
    // the components that point at them.
    engine::ContentLibrary content;
    MissionData mission;
    engine::Runtime runtime;
    std::string loadError;
    TargetManager* targets = nullptr;
    AreaManager* areas = nullptr;
    TargetIdentifier* ship = nullptr;
    engine::Component* landedAt = nullptr;
};
