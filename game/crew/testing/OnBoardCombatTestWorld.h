// Test support for on-board combat: a runtime with the target registry, characters assembled in
// code (runner ticked by hand, health, in-mission controller, animation relay, target and finder)
// and walls on one layer for the sight lines. Positions are world positions; with no ship set the
// ship's frame is the world's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

namespace onboard_test {

// Assembles a small on-board fight in code, so that target search and sight lines can be tested
// without loading a mission. The constructor sets up the runtime, an active scene and the target
// manager, so the manager exists by the time Make registers a fighter's target. Wall puts its
// boxes on the layer declared here, and Make hands the matching mask to each finder, which is what
// ties walls to visibility. AwayFloor and MakeGrid are optional extras for tests that need walking
// or grid squares. The world keeps the fighters and their crew records alive.
constexpr int c_wallLayer = 8;
// Objects take the layer's index while the finder takes a bit mask, so the two must change
// together: layer 8 gives 1 << 8 = 256.
constexpr int32_t c_wallMask = 1 << c_wallLayer;

// Borrowed pointers to one character's components, gathered so a test can reach them without
// lookups. Deleting a Fighter deletes none of them.
struct Fighter {
    engine::GameObject* object = nullptr;
    CharacterAvatar* avatar = nullptr;
    CharacterHealthState* health = nullptr;
    CharacterInMissionController* controller = nullptr;
    CharacterAnimation* animation = nullptr;
    InstructionRunner* runner = nullptr;
    OnBoardTarget* target = nullptr;
    OnBoardTargetFinder* finder = nullptr;
};

class OnBoardCombatTestWorld {
public:
    OnBoardCombatTestWorld() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        // The fixed seed makes shared random draws repeat from run to run. The generator is
        // reached through a static call, so each new world restarts the same sequence.
        engine::SharedRandom::InitState(1);
        scene = runtime.CreateScene("OnBoard");
        runtime.SetActiveScene(scene);
        manager = runtime.CreateGameObject("OnBoardTargetManager", scene)->AddComponent<OnBoardTargetManager>();
    }

    // A character at `position` facing +z, registered at once while up.
    Fighter& Make(const std::string& name, engine::Vector3 position, OnBoardTarget::TargetTeam team) {
        auto f = std::make_unique<Fighter>();
        f->object = runtime.CreateGameObject(name, scene);
        f->object->GetTransform().SetPosition(position);
        f->runner = f->object->AddComponent<InstructionRunner>();
        f->runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        f->health = f->object->AddComponent<CharacterHealthState>();
        f->health->Initialise();
        f->controller = f->object->AddComponent<CharacterInMissionController>();
        f->animation = f->object->AddComponent<CharacterAnimation>();
        PositionConverter* pc = f->object->AddComponent<PositionConverter>();
        f->avatar = f->object->AddComponent<CharacterAvatar>();
        // The avatar's references are filled in by hand, because no authored content supplies them
        // here. A component that a test relies on through the avatar has to be assigned in this
        // block.
        f->avatar->m_instructionRunner = f->runner;
        f->avatar->m_healthState = f->health;
        f->avatar->m_inMissionController = f->controller;
        f->avatar->m_characterAnimation = f->animation;
        f->avatar->m_positionConverter = pc;
        f->avatar->m_characterMovement = f->object->AddComponent<CharacterMovementController>();
        // The avatar holds a plain pointer to its record. Each record has its own heap allocation,
        // so that pointer survives the vector growing with later fighters.
        records.push_back(std::make_unique<CrewMemberData>());
        f->avatar->m_memberData = records.back().get();
        f->target = f->object->AddComponent<OnBoardTarget>();
        f->target->m_team = team;
        f->target->m_avatar = f->avatar;
        f->target->m_healthState = f->health;
        f->finder = f->object->AddComponent<OnBoardTargetFinder>();
        // An enemy looks for players, and a fighter of any other team looks for enemies.
        f->finder->m_searchForTeam = team == OnBoardTarget::TargetTeam::EnemyTeam
                                         ? OnBoardTarget::TargetTeam::PlayerTeam
                                         : OnBoardTarget::TargetTeam::EnemyTeam;
        f->finder->m_visibilityLayer = c_wallMask;
        // Registration runs last, once team, avatar and health are set, so the target is never
        // registered half filled. The zero is the elapsed time.
        f->target->UpdateRegistration(0.0f);
        fighters.push_back(std::move(f));
        // f is empty after the move, so the result comes from the vector. The reference stays
        // valid when more fighters are made, since only the owning pointers move.
        return *fighters.back();
    }

    // A box on the wall layer.
    engine::BoxCollider* Wall(engine::Vector3 centre, engine::Vector3 size) {
        engine::GameObject* o = runtime.CreateGameObject("Wall", scene);
        o->SetLayer(c_wallLayer);
        o->GetTransform().SetPosition(centre);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        // Passes the new pose to physics at once, so a sight line can be tested without stepping
        // the runtime first.
        engine::Physics::SyncTransforms();
        return box;
    }

    // A flat away-level floor 60 units across, centred on the origin, that away characters walk.
    NavMeshArea* AwayFloor() {
        engine::NavMeshSource s;
        s.vertices = {{-30, 0, -30}, {-30, 0, 30}, {30, 0, 30}, {30, 0, -30}};
        // Two triangles split the square along one diagonal, both wound to face up: for the first,
        // edges (0, 0, 60) and (60, 0, 60) have the cross product (0, 3600, 0).
        s.triangles = {0, 1, 2, 0, 2, 3};
        engine::GameObject* floor = runtime.CreateGameObject("Floor", scene);
        std::string error;
        EXPECT_TRUE(floor->AddComponent<engine::NavMeshSurface>()->Build(s, &error)) << error;
        NavMeshArea* area = floor->AddComponent<NavMeshArea>();
        area->m_isAwayTeamArea = true;
        return area;
    }

    // A columns x rows grid of 1-unit squares, square (x, z) centred at (x, 0, z).
    OnBoardCombatShipTacticalGrid* MakeGrid(int columns, int rows) {
        grid = runtime.CreateGameObject("TacticalGrid", scene)->AddComponent<OnBoardCombatShipTacticalGrid>();
        // Squares are stored column by column, so (x, z) lands at index x * rows + z. With 3 rows,
        // square (2, 1) is entry 7.
        for (int x = 0; x < columns; ++x)
            for (int z = 0; z < rows; ++z) {
                ShipGridSquare s;
                s.m_gridX = x;
                s.m_gridZ = z;
                s.m_shipLocalCentrePosition = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
                grid->m_grid.push_back(s);
            }
        grid->m_gridSpaceSize = 1.0f;
        // The end is the outer edge of the last square, not its centre: 4 columns have their last
        // centre at x = 3 and end at 3.5.
        grid->m_gridEndPositionShipLocal = {columns - 0.5f, 0, rows - 0.5f};
        // The flag is cleared and Initialise called only after squares, size and end position are
        // in place.
        grid->m_isInitialised = false;
        grid->Initialise();
        return grid;
    }

    // Null until MakeGrid runs. A second call points this at the new grid and leaves the earlier
    // object in the scene.
    OnBoardCombatShipTacticalGrid* grid = nullptr;
    // Declared before the runtime, which is given its address, so it is built first and destroyed
    // after it.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    OnBoardTargetManager* manager = nullptr;
    std::vector<std::unique_ptr<Fighter>> fighters;
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

}  // namespace onboard_test
