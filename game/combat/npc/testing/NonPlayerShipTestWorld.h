// Test support: non-player ships built as the ship templates build them (motion model, steering,
// target record, finder, wing membership, hub, playlist, manual runner and the fighter behaviours)
// around a player ship's target record, with the area answers and experience tally of a fake
// mission. Frame() is one frame: each ship's playlist and runner, then the fixed step of steering
// and the motion batch, then the runtime's end-of-frame destruction.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/finders/TargetFinderFighter.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipFighterInstructions.h"
#include "game/combat/npc/NonPlayerShipOtherInstructions.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/motion/ShipMotionBatch.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/core/InstructionRunner.h"

namespace npc_test {

// The step of each simulated frame, in seconds: thirty frames make one second.
inline constexpr float kDt = 1.0f / 30.0f;

// A hull whose health and experience the test sets; Kill raises its destruction.
class FakeHull : public engine::Component, public INonPlayerShipHull {
public:
    float GetHealthNormalised() const override { return health; }
    int GetXPToGiveOnDestroy() const override { return xp; }
    bool IsDestroyed() const override { return destroyed; }
    DestroyEvent& GetDestroyEvent() override { return onDestroyed; }
    // The flag is set before the event goes out, so a listener that asks IsDestroyed already gets
    // true. Health is left as it was, and a second call raises the event again.
    void Kill() {
        destroyed = true;
        onDestroyed.Invoke(nullptr);
    }
    float health = 1.0f;
    int xp = 0;
    bool destroyed = false;
    DestroyEvent onDestroyed;
};

// A fighter's finder whose sight the test decides.
class ScriptedFinder : public TargetFinderFighter {
public:
    // Left empty so that the base finder's own Start does not run; the state changes here come
    // from See and Lose.
    void Start() override {}
    void See(TargetIdentifier* target) {
        m_bestTarget = target;
        m_currentState = CurrentState::FoundCurrently;
    }
    // Only a target in sight turns into one found previously. A finder that has seen nothing keeps
    // its state, so Lose before any See does not invent a past sighting.
    void Lose() {
        m_bestTarget.Reset();
        if (m_currentState == CurrentState::FoundCurrently) m_currentState = CurrentState::FoundPreviously;
    }
};

// Answers with plain fields that a test may change at any time. Experience is added up, so xp
// holds the total over all the ships that reported some.
class FakeMission : public NonPlayerShipServices {
public:
    std::vector<engine::Vector3> GetAreaCentralPoints() const override { return centralPoints; }
    int GetMaxWingsDirect() const override { return maxWingsDirect; }
    DifficultyBoarderCounts GetBoarderCounts() const override { return boarders; }
    void ModifyCurrentXP(int amount) override { xp += amount; }
    std::vector<engine::Vector3> centralPoints{engine::Vector3{}};
    int maxWingsDirect = 2;
    DifficultyBoarderCounts boarders;
    int xp = 0;
};

// Plain pointers into one ship, filled in by AddFighter and owned by the runtime, not by this
// struct. They dangle once the ship has been destroyed, so ask Alive first; Position and Head do
// not check it themselves.
struct Fighter {
    engine::GameObject* object = nullptr;
    GenericShipMotionController* model = nullptr;
    NonPlayerShipMovementBehaviour* movement = nullptr;
    SoftCollider* soft = nullptr;
    TargetIdentifier* record = nullptr;
    ScriptedFinder* finder = nullptr;
    FighterWingMember* wing = nullptr;
    InstructionRunner* runner = nullptr;
    FakeHull* hull = nullptr;
    NonPlayerShip* ship = nullptr;
    NonPlayerShipStandardAIPlaylist* playlist = nullptr;
    NonPlayerShipInstructionIdle* idle = nullptr;
    NonPlayerShipInstructionWingFormationAttack* attack = nullptr;
    NonPlayerShipInstructionAwayFromPlayer* away = nullptr;
    NonPlayerShipInstructionOrbit* orbit = nullptr;
    NonPlayerShipInstructionFleeAndDisappear* flee = nullptr;
    NonPlayerShipInstructionDestroySelf* destroy = nullptr;

    // A handle beside the raw object pointer: it answers null after the destruction, which the
    // pointer cannot show.
    engine::Handle<engine::GameObject> alive;
    // Off: the test drives the runner by hand.
    bool usePlaylist = true;

    bool Alive() const { return alive.Get() != nullptr; }
    engine::Vector3 Position() const { return object->GetTransform().GetPosition(); }
    InstructionBase* Head() const { return runner->GetCurrentInstruction(); }
};

// Owns the runtime, the fake mission and the list of fighters. Tests add ships, script what they
// see or suffer, then advance time with Frame or Seconds.
class World {
public:
    World() {
        // Both time steps are set before any object is created, so code that reads them during
        // creation finds the frame length the tests use.
        runtime.GetTime().fixedDeltaTime = kDt;
        runtime.GetTime().deltaTime = kDt;
        NonPlayerShipServices::Provide(&mission);
        runtime.CreateGameObject("ShipMotionBatch")->AddComponent<ShipMotionBatch>();
        // Taken only after the component has been added, since the instance is the one created on
        // the line before.
        batch = ShipMotionBatch::Instance();
        targets = runtime.CreateGameObject("TargetManager")->AddComponent<TargetManager>();
        engine::GameObject* player = runtime.CreateGameObject("PlayerShip");
        // The player is a bare object with a target record: this world gives it no motion model,
        // hull or behaviour, so a test that wants it elsewhere has to move it.
        playerRecord = player->AddComponent<TargetIdentifier>();
        playerRecord->m_targetType = TargetIdentifier::TargetType::PlayerTeam;
        targets->RegisterPlayerShip(playerRecord);
    }
    // The destructor's body runs before the members go, so the mission is withdrawn while it still
    // exists. The runtime is declared first and therefore destroyed last, after the mission.
    ~World() { NonPlayerShipServices::Withdraw(&mission); }

    // A fighter with the shipped playlist: wing attack, break-away, orbit of the player.
    Fighter& AddFighter(const engine::Vector3& at, const std::shared_ptr<FighterWing>& wingShared = nullptr) {
        auto f = std::make_unique<Fighter>();
        // The whole ship is created and wired inside one creation batch, which is closed only
        // after the last reference has been set. Keep new components and their wiring between the
        // two calls.
        runtime.BeginCreationBatch();
        f->object = runtime.CreateGameObject("EnemyFighter");
        f->object->GetTransform().SetPosition(at);
        f->alive = f->object;
        f->model = f->object->AddComponent<GenericShipMotionController>();
        f->model->m_maxSpeed = 60.0f;
        f->model->m_acceleration = 40.0f;
        f->model->m_rotateAcceleration = 180.0f;
        f->model->m_angRotMaxNorm = 20.0f;
        f->model->m_maxRotateVel = 180.0f;
        f->model->m_slowdown = 0.5f;
        f->model->m_rotateSlowdown = 2.0f;
        f->movement = f->object->AddComponent<NonPlayerShipMovementBehaviour>();
        f->movement->m_controller = f->model;
        f->movement->m_orbitSatisfactionCurve = engine::AnimationCurve(
            {{0.0f, 0.0f, 2.0f, 2.0f}, {0.25f, 0.5f, 0.0f, 0.0f}, {0.75f, 0.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
        // On its own child: switching the avoidance off deactivates the sphere's object.
        f->soft = runtime.CreateGameObject("SoftCollider", nullptr, f->object)->AddComponent<SoftCollider>();
        // The sphere sits on a child object, so it is told to move the ship's transform instead of
        // its own.
        f->soft->m_transformToMove = &f->object->GetTransform();
        f->movement->m_softCollider = f->soft;
        f->record = f->object->AddComponent<TargetIdentifier>();
        f->record->m_targetType = TargetIdentifier::TargetType::EnemyTeam;
        f->record->m_movementController = f->model;
        f->finder = f->object->AddComponent<ScriptedFinder>();
        f->wing = f->object->AddComponent<FighterWingMember>();
        // Without a shared wing the fighter is not added to any; its membership component is still
        // there for the instructions that refer to it.
        if (wingShared) f->wing->AddToWing(wingShared);
        f->runner = f->object->AddComponent<InstructionRunner>();
        // Frame updates the runner itself, right after the playlist, so the runner must not also
        // advance on its own.
        f->runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        f->hull = f->object->AddComponent<FakeHull>();
        f->ship = f->object->AddComponent<NonPlayerShip>();
        f->ship->m_movement = f->movement;
        f->ship->m_targetFinder = f->finder;
        f->ship->m_targetIdentifier = f->record;
        f->ship->m_softCollider = f->soft;
        f->ship->m_shipHull = f->hull;
        f->idle = f->object->AddComponent<NonPlayerShipInstructionIdle>();
        f->idle->m_ship = f->ship;
        f->idle->m_targetFinder = f->finder;
        f->idle->m_fighterWing = f->wing;
        f->idle->m_useWingFormation = true;
        f->attack = f->object->AddComponent<NonPlayerShipInstructionWingFormationAttack>();
        f->attack->m_ship = f->ship;
        // In spite of its name, this field takes the finder, the same one that the idle
        // instruction and the playlist use, and not the ship's target record.
        f->attack->m_targetIdentifier = f->finder;
        f->attack->m_wingDetails = f->wing;
        f->away = f->object->AddComponent<NonPlayerShipInstructionAwayFromPlayer>();
        f->away->m_ship = f->ship;
        f->away->m_wingDetails = f->wing;
        f->orbit = f->object->AddComponent<NonPlayerShipInstructionOrbit>();
        f->orbit->m_ship = f->ship;
        f->orbit->m_maxTimeToOperate = 6.0f;
        f->flee = f->object->AddComponent<NonPlayerShipInstructionFleeAndDisappear>();
        f->flee->m_ship = f->ship;
        f->flee->m_fighterWingDetails = f->wing;
        f->destroy = f->object->AddComponent<NonPlayerShipInstructionDestroySelf>();
        f->destroy->m_ship = f->ship;
        f->destroy->m_delayMin = 0.5f;
        f->destroy->m_delayMax = 1.0f;
        f->playlist = f->object->AddComponent<NonPlayerShipStandardAIPlaylist>();
        f->playlist->m_ship = f->ship;
        f->playlist->m_targetFinder = f->finder;
        f->playlist->m_instructionRunner = f->runner;
        f->playlist->m_damageableHull = f->hull;
        f->playlist->m_idleInstruction = f->idle;
        f->playlist->m_fleeInstruction = f->flee;
        f->playlist->m_destroyInstruction = f->destroy;
        // Only these three make up the list; idle, flee and destroy are handed over separately
        // above.
        f->playlist->m_playlist = {f->attack, f->away, f->orbit};
        // The idle instruction and the playlist refer to each other, so this half of the link has
        // to wait until the playlist exists.
        f->idle->m_playlist = f->playlist;
        runtime.EndCreationBatch();
        // The fighters are held through unique pointers, so the returned reference stays valid
        // when the vector grows with later ships.
        fighters.push_back(std::move(f));
        return *fighters.back();
    }

    // Places the fighters 30 apart along x: three at the origin stand at x = 0, 30 and 60. They
    // join one wing in that order, and a count of zero gives an empty list.
    std::vector<Fighter*> AddWing(int count, const engine::Vector3& at) {
        auto wing = std::make_shared<FighterWing>();
        std::vector<Fighter*> wingFighters;
        for (int i = 0; i < count; ++i)
            wingFighters.push_back(&AddFighter(at + engine::Vector3{30.0f * static_cast<float>(i), 0.0f, 0.0f}, wing));
        return wingFighters;
    }

    // One frame, as the shipped tick sets run it.
    void Frame() {
        // The clock moves first, so playlists, runners and steering all see the same new time
        // within a frame.
        runtime.GetTime().time += kDt;
        for (const auto& f : fighters) {
            // Destroyed fighters stay in the list with dangling pointers, so each loop has to test
            // for them. Do not add fighters from a callback during the frame, as growing the
            // vector would invalidate the loop.
            if (!f->Alive()) continue;
            if (f->usePlaylist) f->playlist->TickFor(kDt);
            f->runner->DoUpdate();
        }
        // A second loop, so that each ship has made its decision for this frame before any of them
        // steers.
        for (const auto& f : fighters)
            if (f->Alive()) f->movement->TickFor(kDt);
        // Runs once for the whole world, after the steering of all ships, so the motion works from
        // this frame's input.
        batch->Tick();
        runtime.Step(0.0);  // end-of-frame destruction
        // Both steps are set again after the zero-length Step, so the next frame starts with kDt
        // whatever that call left in them.
        runtime.GetTime().deltaTime = kDt;
        runtime.GetTime().fixedDeltaTime = kDt;
    }
    // The added half rounds to the nearest frame, because a quotient just under a whole number
    // would otherwise lose one. One second gives 30 frames; 0.01 seconds gives 0.3, which rounds
    // to none.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) Frame();
    }

    engine::Runtime runtime;
    FakeMission mission;
    ShipMotionBatch* batch = nullptr;
    TargetManager* targets = nullptr;
    TargetIdentifier* playerRecord = nullptr;
    std::vector<std::unique_ptr<Fighter>> fighters;
};

}  // namespace npc_test
