/*
 * Drives crew movement through whole frames of a loaded ship interior and checks where characters
 * end up, in which frame, on which nav mesh and in which movement mode. The base fixture attaches
 * the crew and then moves the ship; tests either queue instructions and step the runtime until the
 * runners go idle, or call the controller directly and measure a single step. A second fixture
 * adds flight, statistics, achievements and speech around the same scene for the tests about
 * leaving the ship. Time, the tactical grid, the away-team query and the movement services are
 * reached through global access points, so a test that changes one of these has to put it back.
 */
#include "game/crew/movement/CharacterMovementController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "engine/render/Camera.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "game/crew/movement/CharacterInstructionFaceDirection.h"
#include "game/crew/idle/CharacterInstructionIdleWalkToLocation.h"
#include "game/crew/instructions/CharacterInstructionTraverseAirlock.h"
#include "game/crew/movement/CharacterInstructionWalkToLocationDogSniff.h"
#include "game/crew/movement/CharacterInstructionWalkToLocationOptionalWarp.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterInstructionWalkToTransform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementServices.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/Station.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/doors/ShipTraversableAirlock.h"

namespace {

using engine::Vector3;
// Tests count time in these frames: 15 of them are half a second and 60 are two seconds.
constexpr double kFrame = 1.0 / 30;

// Horizontal distance only: height is dropped, so a target and a character standing at slightly
// different heights still compare as being at the same place. For example (3, 9, 0) and (0, 0, 4)
// are sqrt(9 + 16) = 5 apart here.
float Flat(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The shipped interior scene (the pilot on the bridge, the engineer in the corridor), with the
// ship flown away from the origin and turned: the crew stand under the ship and walk in its frame.
class MovementAboard : public ::testing::Test {
protected:
    // The order matters. The content has to be set before the scene can load from it, and the
    // objects are looked up once two frames have run. The crew are attached while the ship is
    // still where the scene put it and the ship is moved afterwards, so local and world
    // coordinates differ in each test and code that mixes up the two frames shows up as a wrong
    // position.
    MovementAboard() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, kFrame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        pilot = engine::GameObject::Find("Pilot")->GetComponent<CharacterAvatar>();
        engineer = engine::GameObject::Find("Engineer")->GetComponent<CharacterAvatar>();
        for (CharacterAvatar* c : {pilot, engineer}) c->GetMovementController()->AttachToShip();
        ship->GetTransform().SetPositionAndRotation({300, 20, -150}, engine::Quaternion::Euler(0, 120, 0));
        interior = ship->GetDefaultNavMeshArea();
        leftOutside = ship->GetLeftEngineNavMesh();
        rightOutside = ship->GetRightEngineNavMesh();
        leftAirlock = interior->GetAirLockToArea(leftOutside);
    }

    CharacterMovementController& Movement(CharacterAvatar* c) { return *c->GetMovementController(); }
    // The generator holds gravity while its system is healthy and powered; a disable beam cuts it.
    void GravityOff() {
        // The zero-length step makes the generator take in its new disabled source at once without
        // any time passing, so a caller can check HasGravity on its next line and the frame's
        // delta time stays as it was.
        ShipGravityGenerator* gravity = ship->GetGravityGenerator();
        gravity->SetDisabledSource([] { return true; });
        gravity->Step(0.0f);
    }
    Vector3 Local(CharacterAvatar* c) { return Movement(c).GetShipLocalPosition(); }
    // Walk orders aboard end on the centre of the grid square under the point.
    Vector3 Snapped(const Vector3& p) const { return CharacterMovementController::SnapToGridSquare(p, interior); }
    // Only places the order; the callers then step the runtime to carry it out. The area says
    // which mesh the target lies on, and it may differ from the one the character stands on, in
    // which case the walk finds its own way through the airlock.
    void Walk(CharacterAvatar* c, Vector3 target, NavMeshArea* area) {
        c->GetInstructionRunner()->QueueAction(
            std::make_shared<CharacterInstructionWalkToLocation>(c, target, area, false), true);
    }
    // Steps until every character is idle; false when that takes longer than `seconds`.
    bool RunUntilIdle(std::vector<CharacterAvatar*> cs, double seconds, const std::function<void()>& each = {}) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            bool idle = true;
            for (CharacterAvatar* c : cs) idle = idle && c->GetInstructionRunner()->IsIdle();
            if (idle) return true;
            runtime.Step(kFrame);
            if (each) each();
        }
        return false;
    }

    // Declared before the runtime, which is handed a pointer to it: members are destroyed in
    // reverse order, so the runtime goes first and the content outlives it.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    CharacterAvatar* pilot = nullptr;
    CharacterAvatar* engineer = nullptr;
    NavMeshArea* interior = nullptr;
    NavMeshArea* leftOutside = nullptr;
    NavMeshArea* rightOutside = nullptr;
    // Comes from a lookup by area, so a test that depends on it should assert that it is not null,
    // as the first one does.
    ShipTraversableAirlock* leftAirlock = nullptr;
    const Vector3 bridge{0, 0, 12.6f};
    const Vector3 onLeftEngine{-12.5f, 0.5f, -16.0f};
};

TEST_F(MovementAboard, ACrewMemberWalksFromTheBridgeOntoTheLeftEngineAndBackThroughTheAirlock) {
    ASSERT_NE(leftAirlock, nullptr);
    CharacterMovementController& movement = Movement(pilot);
    ASSERT_EQ(movement.GetNavMeshArea(), interior);

    // Both lists hold changes rather than frames: a value is added only when it differs from the
    // last one, so a walk of several hundred frames leaves a single "walk". The modes start with
    // the current one, which also makes back() valid on the first call of the watcher.
    std::vector<std::string> heads;
    std::vector<CharacterMovementController::MovementMode> modes{movement.GetCurrentMovementMode()};
    auto watch = [&] {
        if (InstructionBase* head = pilot->GetInstructionRunner()->GetCurrentInstruction()) {
            // A crossing shows up as two kinds of instruction, the animation and the traverse
            // itself. Giving both the same name folds them into one "cross" entry, so the expected
            // list does not depend on how the two follow each other.
            const bool crossing = dynamic_cast<CharacterInstructionTraverseAirlock*>(head) ||
                                  dynamic_cast<CharacterInstructionAnimationNonInterruptable*>(head);
            const std::string name = crossing ? "cross" : "walk";
            if (heads.empty() || heads.back() != name) heads.push_back(name);
        }
        if (modes.back() != movement.GetCurrentMovementMode()) modes.push_back(movement.GetCurrentMovementMode());
        // Ship-local position and world position agree through the moving ship's frame.
        const Vector3 world = pilot->GetTransform().GetPosition();
        // A fatal assertion in a lambda leaves only that lambda, so a failure here is recorded
        // while the walk goes on. The tolerance covers float rounding, as the ship stands hundreds
        // of units from the origin.
        ASSERT_LT(Vector3::Distance(ship->GetTransform().TransformPoint(Local(pilot)), world), 1e-3f);
    };

    Walk(pilot, onLeftEngine, leftOutside);
    ASSERT_TRUE(RunUntilIdle({pilot}, 60, watch));
    // The outside target is compared as given, while the one on the bridge below is compared with
    // its snapped square. The 0.25 leaves room for the distance at which a walk counts as arrived.
    EXPECT_LT(Flat(Local(pilot), onLeftEngine), 0.25f);
    EXPECT_EQ(movement.GetNavMeshArea(), leftOutside);
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLaddering);

    Walk(pilot, bridge, interior);
    ASSERT_TRUE(RunUntilIdle({pilot}, 60, watch));
    EXPECT_LT(Flat(Local(pilot), Snapped(bridge)), 0.25f);
    EXPECT_EQ(movement.GetNavMeshArea(), interior);
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::DefaultOnboardShip);

    EXPECT_EQ(heads, (std::vector<std::string>{"walk", "cross", "walk", "cross", "walk"}))
        << "each crossing runs ahead of its walk, which then resumes";
    using Mode = CharacterMovementController::MovementMode;
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::DefaultOnboardShip, Mode::Locked, Mode::ExternalLaddering, Mode::Locked,
                                        Mode::DefaultOnboardShip}));
    // One cycle each way proves that the airlock was used once per trip, and that neither walk
    // turned back or passed through it twice.
    EXPECT_EQ(leftAirlock->m_cyclesFromInside, 1);
    EXPECT_EQ(leftAirlock->m_cyclesFromOutside, 1);
}

// The name of each character's nav mesh stand-in is put together in kept storage: each is named
// after its own character alone, whichever was set up first.
TEST_F(MovementAboard, EachCharactersNavMeshStandInIsNamedAfterItAlone) {
    for (const std::string name : {"Pilot", "Engineer"}) {
        const engine::GameObject* standIn = engine::GameObject::Find(name + " NavMeshSurrogate");
        ASSERT_NE(standIn, nullptr) << name;
        EXPECT_NE(standIn->GetComponent<engine::NavMeshAgent>(), nullptr) << name;
    }
}

TEST_F(MovementAboard, APathFromOneEngineToTheOtherHasThreeLegsThroughTwoAirlocks) {
    CharacterMovementController& movement = Movement(pilot);
    // Puts the pilot on the outside mesh directly instead of walking it there, so the plan starts
    // on the left engine and has to come in through one airlock and go out through the other.
    movement.SetNavMeshArea(leftOutside);
    movement.WarpToPosition(Vector3{-12, 0.5f, -10}, engine::Quaternion::Identity);
    CharacterMovementController::WalkPath path;
    movement.GetWalkPath(Vector3{12, 0.5f, -10}, rightOutside, path);
    ASSERT_TRUE(path.m_isValid);
    EXPECT_EQ(path.m_numConcats, 3);
    std::vector<const ShipTraversableAirlock*> airlocks;
    std::vector<const NavMeshArea*> areas;
    // Airlocks are gathered in path order and areas with repeats folded, so many nodes in one area
    // count once. This makes the check independent of how many corners the mesh gives each leg.
    for (const auto& node : path.m_walkPathNodes) {
        if (node.m_airlock.Get()) airlocks.push_back(node.m_airlock.Get());
        if (areas.empty() || areas.back() != node.m_navMeshArea.Get()) areas.push_back(node.m_navMeshArea.Get());
    }
    EXPECT_EQ(airlocks,
              (std::vector<const ShipTraversableAirlock*>{leftAirlock, interior->GetAirLockToArea(rightOutside)}));
    EXPECT_EQ(areas, (std::vector<const NavMeshArea*>{leftOutside, interior, rightOutside}));
    EXPECT_EQ(path.m_simpleWalkPath.size(), path.m_walkPathNodes.size());
    // The last node of each of the first two legs carries its airlock.
    for (size_t i = 0; i + 1 < path.m_walkPathNodes.size(); ++i) {
        const bool legEnds = path.m_walkPathNodes[i].m_navMeshArea != path.m_walkPathNodes[i + 1].m_navMeshArea;
        EXPECT_EQ(path.m_walkPathNodes[i].m_airlock.Get() != nullptr, legEnds) << "node " << i;
    }
}

// A path made after one ended takes over its buffers, emptied: none of the last path's corners,
// areas or airlocks, and not valid until it is planned.
TEST_F(MovementAboard, APathMadeAfterOneEndedStartsEmptyInItsBuffers) {
    CharacterMovementController& movement = Movement(pilot);
    movement.SetNavMeshArea(leftOutside);
    movement.WarpToPosition(Vector3{-12, 0.5f, -10}, engine::Quaternion::Identity);
    // Kept only to compare addresses after their path has ended; they must not be read through,
    // since the buffers belong to another path by then.
    const CharacterMovementController::WalkPath::WalkPathNode* nodes = nullptr;
    const Vector3* corners = nullptr;
    {
        CharacterMovementController::WalkPath planned;
        movement.GetWalkPath(Vector3{12, 0.5f, -10}, rightOutside, planned);
        ASSERT_TRUE(planned.m_isValid);
        // An empty vector may report a null buffer, and two null pointers would compare equal
        // without showing that anything was taken over.
        ASSERT_FALSE(planned.m_walkPathNodes.empty());
        nodes = planned.m_walkPathNodes.data();
        corners = planned.m_simpleWalkPath.data();
    }
    // Has to be made after the block above has closed, as it is the end of the first path that
    // releases the buffers this one picks up. With the first path still alive, the addresses could
    // not match.
    CharacterMovementController::WalkPath next;
    EXPECT_EQ(next.m_walkPathNodes.data(), nodes);
    EXPECT_EQ(next.m_simpleWalkPath.data(), corners);
    EXPECT_TRUE(next.m_walkPathNodes.empty());
    EXPECT_TRUE(next.m_simpleWalkPath.empty());
    EXPECT_FALSE(next.m_isValid);
    EXPECT_EQ(next.m_numConcats, 0);
    EXPECT_EQ(next.GetPathLength(), 0.0f);

    // Planning again into the inherited buffers from the same start must give the same three legs,
    // which shows that nothing left from the earlier path gets in the way.
    movement.WarpToPosition(Vector3{-12, 0.5f, -10}, engine::Quaternion::Identity);
    movement.GetWalkPath(Vector3{12, 0.5f, -10}, rightOutside, next);
    EXPECT_TRUE(next.m_isValid);
    EXPECT_EQ(next.m_numConcats, 3);
}

// Plans the same route with the door locked and unlocked, both directly and through a queued walk,
// so that planning and walking are seen to agree. The bridge lies near z = 12 and the goal at z =
// -5, with the door between them.
TEST_F(MovementAboard, ALockedDoorCutsThePathAndUnlockingRestoresIt) {
    auto* door =
        ship->GetTransform().Find("Doors/Door_BridgeCorridor")->GetGameObject().GetComponent<ShipOpenableDoor>();
    const Vector3 engineering{0, 0, -5};
    door->SetLocked(true);
    CharacterMovementController::WalkPath path;
    Movement(pilot).GetWalkPath(engineering, interior, path);
    EXPECT_FALSE(path.m_isValid);
    Walk(pilot, engineering, interior);
    // The result is left unused: the refused walk may end early or run out its time, and only the
    // place where the pilot ends up matters.
    RunUntilIdle({pilot}, 10);
    EXPECT_GT(Local(pilot).z, 8.0f) << "the pilot stays on the bridge side of the locked door";

    door->SetLocked(false);
    // The same path object is handed in again with the same target. It held an invalid plan before
    // and must now come out valid, so a failed plan is not passed on as the answer to a later
    // request.
    Movement(pilot).GetWalkPath(engineering, interior, path);
    EXPECT_TRUE(path.m_isValid);
    Walk(pilot, engineering, interior);
    ASSERT_TRUE(RunUntilIdle({pilot}, 30));
    EXPECT_LT(Flat(Local(pilot), Snapped(engineering)), 0.25f);
}

TEST_F(MovementAboard, TwoCharactersQueueAtTheAirlockWithItsBusyTime) {
    // Start and end game times of each crossing, per character. The watcher turns the per-frame
    // state into edges: a change to crossing opens a pair with an end of 0.0, and the change back
    // fills in that end.
    std::vector<std::pair<double, double>> crossings[2];
    CharacterAvatar* cs[2] = {engineer, pilot};
    bool crossing[2] = {false, false};
    auto watch = [&] {
        for (int i = 0; i < 2; ++i) {
            // The crossing animation runs ahead of its traverse instruction.
            const bool now = dynamic_cast<CharacterInstructionAnimationNonInterruptable*>(
                                 cs[i]->GetInstructionRunner()->GetCurrentInstruction()) != nullptr;
            if (now && !crossing[i]) crossings[i].push_back({engine::Time::GameTime(), 0.0});
            if (!now && crossing[i]) crossings[i].back().second = engine::Time::GameTime();
            crossing[i] = now;
            // When i is 0 the flag of the other character is still that of the previous frame.
            // This does not give a false alarm at a hand-over, because the airlock stays busy for
            // several frames between one crossing and the next.
            EXPECT_FALSE(crossing[0] && crossing[1]) << "one character at a time";
        }
    };
    // The two targets are two units apart, so that the characters do not compete for one spot at
    // the end and the airlock is the only place where they have to wait for each other.
    Walk(engineer, onLeftEngine + Vector3{0, 0, 2}, leftOutside);
    Walk(pilot, onLeftEngine, leftOutside);
    ASSERT_TRUE(RunUntilIdle({pilot, engineer}, 60, watch));
    // Fatal, because the lines below index the first entry of each list. A size of one also shows
    // that no crossing was broken off and started again.
    ASSERT_EQ(crossings[0].size(), 1u);
    ASSERT_EQ(crossings[1].size(), 1u);
    // Which of the two reaches the airlock first is not laid down, so the pairs are put in order
    // by their start time. The gap is then measured from the end of the earlier one to the start
    // of the later one.
    const auto& first = crossings[0][0].first < crossings[1][0].first ? crossings[0][0] : crossings[1][0];
    const auto& second = crossings[0][0].first < crossings[1][0].first ? crossings[1][0] : crossings[0][0];
    EXPECT_GE(second.first - first.second, ShipTraversableAirlock::c_busyTime - 1e-6);
    EXPECT_EQ(Movement(pilot).GetNavMeshArea(), leftOutside);
    EXPECT_EQ(Movement(engineer).GetNavMeshArea(), leftOutside);
}

TEST_F(MovementAboard, APathAskedAgainWithinASecondIsReusedAndLaterRebuilt) {
    CharacterMovementController& movement = Movement(pilot);
    const Vector3 target{0, 0, -5};
    CharacterMovementController::WalkPath path;
    movement.GetWalkPath(target, path);
    ASSERT_TRUE(path.m_isValid);
    const double built = path.m_updatedTime;
    // Moves the start by 0.3 so that reuse can be told from a rebuild: the time stamp stays the
    // same while the first node has to follow the character.
    movement.WarpToPosition(Local(pilot) + Vector3{0.3f, 0, 0}, engine::Quaternion::Identity);
    runtime.StepFrames(15, kFrame);
    movement.GetWalkPath(target, path);
    EXPECT_EQ(path.m_updatedTime, built) << "reused";
    EXPECT_EQ(path.m_walkPathNodes.front().m_walkPosition, Local(pilot)) << "its first node moved to the start";
    EXPECT_EQ(path.m_simpleWalkPath.front(), Local(pilot));

    // With the 15 frames above this makes 35, about 1.17 seconds since the path was built. The age
    // counts from the building and not from the last use, so the reuse at half a second did not
    // extend its life.
    runtime.StepFrames(20, kFrame);
    movement.GetWalkPath(target, path);
    EXPECT_GT(path.m_updatedTime, built) << "older than a second: rebuilt";

    // Asked straight after the rebuild, so age cannot be the reason for a new plan; only the
    // target differs. It also shows that planning keeps the point as given, x = 0.5, where a walk
    // order aboard would move it to the centre of a grid square.
    movement.GetWalkPath(target + Vector3{0.5f, 0, 0}, path);
    EXPECT_NEAR(path.m_target.x, 0.5f, 1e-6f) << "another target is never reused";
}

TEST_F(MovementAboard, ZeroGravityWalksAtATenthOfTheSpeedAndPushesTheDrift) {
    CharacterMovementController& movement = Movement(pilot);
    movement.WarpToPosition(Vector3{0, 0, 12}, engine::Quaternion::Identity);
    const Vector3 dir{1, 0, 0};
    // The pilot faces ship-local +x, the way it is about to walk, because a step shrinks when the
    // character does not face its direction. The rotation is converted to world space since the
    // ship itself is turned.
    movement.WarpToPosition(Vector3{0, 0, 12},
                            PositionConverter::LocalRotationToWorldRotation(engine::Quaternion::Euler(0, 90, 0)));
    runtime.Step(kFrame);
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    Vector3 before = Local(pilot);
    // Moves the character at once, with no frame in between, by an amount scaled by the last
    // frame's delta time. Reading the position before and after therefore isolates exactly one
    // step.
    movement.WalkInDirection(false, dir, dir, 1.0f, 0.0f, Vector3{});
    const float normal = Local(pilot).x - before.x;
    EXPECT_NEAR(normal, dt * movement.m_walkSpeedBase * movement.GetCurrentSpeedMultiplier(), 1e-4f);

    GravityOff();
    ASSERT_FALSE(movement.HasGravity());
    before = Local(pilot);
    // With a multiplier of 1.05 the normal step is 1.05 times base speed times dt; without gravity
    // it is 0.8 x 0.1 = 0.08 times that product. The same call also adds 0.3 times base speed
    // times dt to the drift velocity, which goes on carrying the character afterwards.
    movement.WalkInDirection(false, dir, dir, 1.0f, 0.0f, Vector3{});
    const float zeroG = Local(pilot).x - before.x;
    // The multiplier 1.05 is held to at most 0.8, then a tenth.
    EXPECT_NEAR(zeroG, dt * movement.m_walkSpeedBase * 0.8f * 0.1f, 1e-4f);
    EXPECT_NEAR(movement.m_nonWalkVelocityZeroGravity.x, dt * movement.m_walkSpeedBase * 0.3f, 1e-5f);

    movement.SetSpeedMultiplier(1.0f, true);
    EXPECT_TRUE(movement.HasGravity()) << "boots hold a character without the ship's gravity";
}

// Walked characters are anchored for the next frame only: the mark is spent once the update reads
// it, so a character that stops walking drifts at 0.6 of the pull again.
TEST_F(MovementAboard, TheWalkedMarkAnchorsOneFrameAndIsThenCleared) {
    CharacterMovementController& movement = Movement(pilot);
    GravityOff();
    movement.WalkInDirection(false, Vector3{0, 0, -1}, Vector3{0, 0, -1}, 1.0f, 0.0f, Vector3{});
    EXPECT_TRUE(movement.WalkedThisFrame());
    // The first step's update reads the mark, sets the factor from it and clears it. The second
    // finds no mark and gives the standing factor of 0.4, so a walking character has to renew its
    // mark each frame.
    runtime.Step(kFrame);
    EXPECT_FLOAT_EQ(movement.GetAnchoringFactor(), 0.0f);
    EXPECT_FALSE(movement.WalkedThisFrame());
    runtime.Step(kFrame);
    EXPECT_FLOAT_EQ(movement.GetAnchoringFactor(), 0.4f);

    // The pull acts at 1 - anchoring of its strength.
    movement.m_nonWalkVelocityZeroGravity = Vector3{};
    const Vector3 drift = ship->GetGravityGenerator()->GetGravityDriftForce();
    // With no pull along x the check below would compare zero with zero and pass whatever the
    // factor was.
    ASSERT_NE(drift.x, 0.0f);
    movement.Update();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    EXPECT_NEAR(movement.m_nonWalkVelocityZeroGravity.x, drift.x * 0.6f * (1 - dt * 0.5f), 1e-5f);
}

TEST_F(MovementAboard, AnIncapacitatedCrewMemberFloatsOffTheHullEvenWithBoots) {
    CharacterMovementController& movement = Movement(pilot);
    movement.SetSpeedMultiplier(1.0f, true);
    movement.SetNavMeshArea(interior);
    // Warps take a position in the ship's mesh frame, while the airlock's transform gives a world
    // position, so it has to be converted first.
    movement.WarpToPosition(PositionConverter::WorldToNavMeshPoint(leftAirlock->GetInternalTransform()->GetPosition()),
                            engine::Quaternion::Identity);
    pilot->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionTraverseAirlock>(pilot, leftAirlock), true);
    runtime.Step(kFrame);
    // Set after one step, when the crossing has already begun, so the character is struck down on
    // its way out. Boots alone would hold it to the hull; its health decides when the crossing
    // ends.
    pilot->GetHealthState()->m_currentState = CharacterHealthState::CharacterState::Incapacitated;
    ASSERT_TRUE(RunUntilIdle({pilot}, 5));
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose);

    // A healthy one with boots stays on the hull.
    CharacterMovementController& other = Movement(engineer);
    other.SetSpeedMultiplier(1.0f, true);
    // Takes the engineer to the hull mode without any walking. The same call is then made with and
    // without boots, so the boots are the only difference between holding on and coming loose.
    other.SetExternalLaddering();
    other.DetachIfOutside(false);
    EXPECT_EQ(other.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLaddering);
    other.SetSpeedMultiplier(1.0f, false);
    other.DetachIfOutside(false);
    EXPECT_EQ(other.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose);
}

TEST_F(MovementAboard, TheAirlocksBusyTimeRunsInScaledTime) {
    // The busy time starts at EndUse and not at StartUse: from then on InUse goes on reporting
    // true until it has run out.
    leftAirlock->StartUse();
    EXPECT_TRUE(leftAirlock->InUse());
    leftAirlock->EndUse();
    engine::Time::SetTimeScale(0.5);
    // At half speed 14 frames are 14/30 x 0.5 = 0.233 seconds and 16 frames are 0.267, so the busy
    // time has to end between the two. In unscaled time 14 frames would be 0.467 seconds and the
    // airlock would already be free.
    runtime.StepFrames(14, kFrame);  // 0.23 s of scaled time
    EXPECT_TRUE(leftAirlock->InUse());
    runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(leftAirlock->InUse());
    // The time scale is global and would otherwise carry over into the tests that run later in the
    // same process.
    engine::Time::SetTimeScale(1.0);
}

TEST_F(MovementAboard, AWalkerTouchingABreachedExternalDoorIsThrownOffTheShip) {
    CharacterMovementController& movement = Movement(pilot);
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    // The touch is reported only once, while the door is still closed, and it still counts on the
    // later step after the door has opened. The vacuum velocity on the next line gives the throw
    // its direction.
    movement.ExternalDoorCollision(door);
    movement.AddMotionVelocityVacuum(Vector3{0, 0, 1});
    runtime.Step(kFrame);
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::DefaultOnboardShip)
        << "a closed door holds";
    door->RequestOpen();
    door->UpdateDoor();
    ASSERT_TRUE(door->IsOpenWithBreach());
    runtime.Step(kFrame);
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose);
    // The speed is the kick alone, as no flight services are provided in this fixture. With them
    // the ship's own velocity is added, as the breached-door test further down checks.
    EXPECT_NEAR(movement.m_externalLooseVelocity.Magnitude(), movement.m_kickSpeed, 1e-4f);
    EXPECT_FALSE(pilot->CanSelect());
    const Vector3 before = pilot->GetTransform().GetPosition();
    runtime.Step(kFrame);
    EXPECT_GT(Vector3::Distance(pilot->GetTransform().GetPosition(), before), 0.0f) << "it floats away";
}

TEST_F(MovementAboard, TheTractorBeamBringsALooseCharacterBackOnItsFeetAboard) {
    CharacterMovementController& movement = Movement(pilot);
    movement.AddMotionVelocityVacuum(Vector3{1, 0, 0});
    movement.ForceDetach();
    runtime.StepFrames(5, kFrame);
    // The grab takes away the drift, so that the beam alone moves the character from here on. The
    // haul is played by setting the world position by hand, and the release with true then has to
    // find the mesh and the mode from wherever the character is.
    movement.OnTractorBeamGrab();
    EXPECT_EQ(movement.m_externalLooseVelocity, Vector3{});
    // Hauled back into the bridge.
    pilot->GetTransform().SetPosition(ship->GetTransform().TransformPoint(Vector3{1, 0, 11}));
    movement.OnTractorBeamRelease(true);
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::DefaultOnboardShip);
    EXPECT_EQ(movement.GetNavMeshArea(), interior);
    EXPECT_LT(Flat(Local(pilot), Vector3{1, 0, 11}), 1e-3f);
    Walk(pilot, bridge, interior);
    ASSERT_TRUE(RunUntilIdle({pilot}, 10));
    EXPECT_LT(Flat(Local(pilot), Snapped(bridge)), 0.25f) << "walks on from where it was put";
}

TEST_F(MovementAboard, AWalkerPushedOffTheMeshIsPutBackOnItsNearestPoint) {
    // The bridge floor ends at x = 3.8 less the agent's radius; half a unit beyond it is off the mesh.
    pilot->GetPositionConverter()->SetByShipLocalPosition(Vector3{4.0f, 0, 12});
    runtime.Step(kFrame);
    EXPECT_LT(Local(pilot).x, 3.8f);
    // The nearest point of the mesh lies straight inboard, so only x is corrected. A change in z
    // would mean that the character was sent to some other point instead of the nearest one.
    EXPECT_NEAR(Local(pilot).z, 12.0f, 1e-3f);
}

TEST_F(MovementAboard, AnIdleStrollWalksSlowlyAndLeavesTheNormalSpeedsBehind) {
    CharacterMovementController& movement = Movement(pilot);
    // Starts from raised speeds with boots on, so that the end state is clearly not a leftover: a
    // stat of 2.1 gives 2.0 and 1.86, the stroll itself uses the values for 0.5, and it finishes
    // on those for 1.0 with the boots off. It does not bring back what was set before it.
    movement.SetSpeedMultiplier(2.1f, true);
    pilot->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionIdleWalkToLocation>(pilot, Vector3{0, 0, 9}, interior), true);
    runtime.StepFrames(3, kFrame);
    EXPECT_FLOAT_EQ(movement.GetSpeedMultiplier(), 0.575f);
    EXPECT_FLOAT_EQ(movement.GetSpeedMultiplierAwayTeam(), 0.9f);
    ASSERT_TRUE(RunUntilIdle({pilot}, 20));
    EXPECT_LT(Flat(Local(pilot), Vector3{0, 0, 9}), 0.3f);
    EXPECT_FLOAT_EQ(movement.GetSpeedMultiplier(), 1.05f);
    EXPECT_FLOAT_EQ(movement.GetSpeedMultiplierAwayTeam(), 1.2f);
    EXPECT_FALSE(movement.HasGravityBoots());
}

TEST_F(MovementAboard, FacingWithNoBlendTimeTurnsForOneTickAndFinishesOnTheNext) {
    engine::GameObject* marker = runtime.CreateGameObject("Facing");
    marker->GetTransform().SetRotation(engine::Quaternion::Euler(0, 200, 0));
    auto face = std::make_shared<CharacterInstructionFaceDirection>(pilot, &marker->GetTransform(), false, Vector3{},
                                                                    1.0f, 0.0f);
    pilot->GetInstructionRunner()->QueueAction(face, true);
    // The first tick turns the character and must still report the instruction as running; only
    // the second finds nothing left to do. Code that waits for idle therefore loses one frame even
    // when no blending was asked for.
    runtime.Step(kFrame);
    EXPECT_FALSE(pilot->GetInstructionRunner()->IsIdle());
    runtime.Step(kFrame);
    EXPECT_TRUE(pilot->GetInstructionRunner()->IsIdle());
}

TEST_F(MovementAboard, TheDogIgnoresWalksShorterThanFive) {
    const Vector3 start = Local(pilot);
    pilot->GetInstructionRunner()->QueueAction(std::make_shared<CharacterInstructionWalkToLocationDogSniff>(
                                                   pilot, start + Vector3{0, 0, -4}, interior, false, true),
                                               true);
    // The four-unit walk ends within its first tick without moving the character at all, hence the
    // exact comparison of the positions. The same instruction with a goal well beyond five units
    // has to set off.
    runtime.Step(kFrame);
    EXPECT_TRUE(pilot->GetInstructionRunner()->IsIdle());
    EXPECT_EQ(Local(pilot), start);
    pilot->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocationDogSniff>(pilot, Vector3{0, 0, -5}, interior, false, true),
        true);
    runtime.StepFrames(60, kFrame);  // turning round first, slowly while it sniffs
    EXPECT_LT(Local(pilot).z, start.z - 0.5f);
}

TEST_F(MovementAboard, TheOptionalWarpNeverJumpsOnScreenAndJumpsOnceOffIt) {
    auto* camera = runtime.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* warp = runtime.CreateGameObject("Warp");
    warp->GetTransform().SetPosition(ship->GetTransform().TransformPoint(Vector3{0, 0, -5}));
    // Looking down on the ship: both points in view.
    camera->GetTransform().SetPositionAndRotation(ship->GetTransform().TransformPoint(Vector3{0, 40, 0}),
                                                  engine::Quaternion::Euler(90, 0, 0));
    auto walk = std::make_shared<CharacterInstructionWalkToLocationOptionalWarp>(pilot, Vector3{0, 0, -9}, interior,
                                                                                 &warp->GetTransform(), camera);
    pilot->GetInstructionRunner()->QueueAction(walk, true);
    runtime.StepFrames(5, kFrame);
    EXPECT_FALSE(walk->HasWarped());
    // Looking away into space.
    camera->GetTransform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
    // One frame with both points out of view is enough. The character lands on the warp point at z
    // = -5 and walks only the remaining stretch to z = -9.
    runtime.Step(kFrame);
    EXPECT_TRUE(walk->HasWarped());
    EXPECT_LT(Flat(Local(pilot), Vector3{0, 0, -5}), 0.2f);
    ASSERT_TRUE(RunUntilIdle({pilot}, 10));
    // Compared in three dimensions and within 0.05, tighter than for a plain walk, because this
    // walk ends by placing the character on its target instead of stopping near it.
    EXPECT_LT(Vector3::Distance(Local(pilot), Snapped(Vector3{0, 0, -9})), 0.05f) << "put exactly on the target";
}

TEST_F(MovementAboard, TheAirlocksUseCompletesOnceNobodyPassesAndSendsTheCharacterThrough) {
    const InteractiveItem::InteractionOption* option = leftAirlock->GetInteraction(pilot);
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->m_isInstant);
    InteractiveItem::InteractionContract contract;
    contract.m_forCharacter = pilot;
    leftAirlock->StartUse();
    EXPECT_FALSE(leftAirlock->PumpContract(contract, nullptr));
    leftAirlock->EndUse();
    // No frame has passed since EndUse, so the airlock's busy time is still running, yet the
    // contract is complete. It waits for the one passing through, while the pause between two
    // crossings is kept separately.
    EXPECT_TRUE(leftAirlock->PumpContract(contract, nullptr));
    leftAirlock->FinishContractInternal(contract, nullptr);
    // Looked up without stepping, so finishing the contract has to queue the traverse itself, and
    // on an idle runner it becomes the current instruction at once.
    auto* crossing =
        dynamic_cast<CharacterInstructionTraverseAirlock*>(pilot->GetInstructionRunner()->GetCurrentInstruction());
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(crossing->GetAirlock(), leftAirlock);
}

struct FacingCase {
    bool dog;
    bool juggernaut;
    Vector3 dir;     // ship-local, the character facing +z
    float expected;  // share of a full step
};
// The parameter comes in through WithParamInterface because MovementAboard already derives from
// the gtest Test class; TestWithParam would bring in a second copy of that base.
class FacingStep : public MovementAboard, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingStep, AStepAdvancesByHowFarTheCharacterFacesItsWay) {
    CharacterMovementController& movement = Movement(pilot);
    movement.WarpToPosition(Vector3{0, 0, 11},
                            PositionConverter::LocalRotationToWorldRotation(engine::Quaternion::Identity));
    movement.m_isDog = GetParam().dog;
    movement.m_isJuggernautMovement = GetParam().juggernaut;
    // Gives a valid delta time while the character stands still, so the juggernaut case starts
    // from rest. The position is read only after it, which keeps whatever this frame did out of
    // the measured step.
    runtime.Step(kFrame);
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const Vector3 before = Local(pilot);
    movement.WalkInDirection(false, GetParam().dir, GetParam().dir, 1.0f, 0.0f, Vector3{});
    const float full = dt * movement.m_walkSpeedBase * movement.GetCurrentSpeedMultiplier();
    EXPECT_NEAR(Vector3::Distance(Local(pilot), before), GetParam().expected * full, 1e-4f);
}

// An ordinary character covers the cosine of the angle between its facing and its way, and nothing
// from sideways round to backwards: 45 degrees gives 0.7071. A dog walking backwards still covers
// 0.75. The juggernaut starts at 0.25 and gains within its first frame: 0.25 + 0.75 x 0.5 / 30 =
// 0.2625.
INSTANTIATE_TEST_SUITE_P(Facing, FacingStep,
                         ::testing::Values(FacingCase{false, false, {0, 0, 1}, 1.0f},
                                           FacingCase{false, false, {0, 0, -1}, 0.0f},
                                           FacingCase{false, false, {1, 0, 0}, 0.0f},
                                           FacingCase{true, false, {0, 0, -1}, 0.75f},
                                           FacingCase{false, false, Vector3{1, 0, 1}.Normalized(), 0.70710678f},
                                           // A juggernaut from rest moves at its minimum speed factor.
                                           FacingCase{false, true, {0, 0, 1}, 0.25f + 0.75f * 0.5f / 30.0f}));

// The last stretch of a soft walk slows: half speed at the threshold, full from a unit beyond it.
class SoftStop : public MovementAboard, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(SoftStop, TheLastStretchSlowsWithTheDistanceLeft) {
    const auto [distance, multiplier] = GetParam();
    CharacterMovementController& movement = Movement(pilot);
    const Vector3 start{0, 0, 10};
    movement.WarpToPosition(start, PositionConverter::LocalRotationToWorldRotation(engine::Quaternion::Identity));
    runtime.Step(kFrame);
    CharacterMovementController::WalkPath path;
    // The path is made by hand so that the distance left is exact. The node list and the simple
    // list have to be filled together, as a planned path keeps them at the same length; the empty
    // last field means that no airlock lies on the way.
    for (Vector3 p : {start, start + Vector3{0, 0, distance}}) {
        path.m_walkPathNodes.push_back({p, interior, {}});
        path.m_simpleWalkPath.push_back(p);
    }
    const float threshold = 0.1f;
    EXPECT_FALSE(movement.WalkTowardsWithThresholdIsFinished(&path, threshold, nullptr, true));
    const float full =
        static_cast<float>(engine::Time::DeltaTime()) * movement.m_walkSpeedBase * movement.GetCurrentSpeedMultiplier();
    EXPECT_NEAR(Local(pilot).z - start.z, multiplier * full, 1e-4f);
}

// With a threshold of 0.1 the multiplier is 0.5 plus half of the distance beyond it, held to 1. So
// 0.6 gives 0.5 + 0.25 = 0.75, 1.1 gives 1.0 and 3.0 stays at 1.0. The first case lies just past
// the threshold, since a walk within it would already be finished.
INSTANTIATE_TEST_SUITE_P(Distances, SoftStop,
                         ::testing::Values(std::pair{0.1001f, 0.5f}, std::pair{0.6f, 0.75f}, std::pair{1.1f, 1.0f},
                                           std::pair{3.0f, 1.0f}));

TEST_F(MovementAboard, StrafingWalksSidewaysAtHalfSpeedWhileFacingElsewhere) {
    CharacterMovementController& movement = Movement(pilot);
    const Vector3 start{0, 0, 11};
    movement.WarpToPosition(start, PositionConverter::LocalRotationToWorldRotation(engine::Quaternion::Identity));
    runtime.Step(kFrame);
    CharacterMovementController::WalkPath path;
    movement.GetWalkPath(start + Vector3{2, 0, 0}, path);
    ASSERT_TRUE(path.m_isValid);
    const Vector3 face{0, 0, 1};
    // The facing is handed in apart from the path, so the full step is not cut by the angle
    // between them as it is for an ordinary walk; only the strafe multiplier applies.
    EXPECT_FALSE(movement.StrafeWalkRelativeToTarget(&path, 0.2f, face, true, nullptr));
    const float full =
        static_cast<float>(engine::Time::DeltaTime()) * movement.m_walkSpeedBase * movement.GetCurrentSpeedMultiplier();
    EXPECT_NEAR(Local(pilot).x - start.x, full * movement.m_strafeWalkMultiplier, 1e-4f);
    // A dot product above 0.999 means the facing is within about 2.6 degrees of the one asked for.
    EXPECT_GT(Vector3::Dot(pilot->GetPositionConverter()->GetShipLocalFowardDirection(), face), 0.999f)
        << "still facing its way";
    // As an instruction does: the path handed back each tick, its first node moved to the start.
    for (int i = 0; i < 200; ++i) {
        // Each call moves by one frame's delta time, so the runtime has to be stepped before each
        // of them. The 200 frames are a limit of under seven seconds that keeps a walk which never
        // finishes from hanging the test.
        runtime.Step(kFrame);
        if (movement.StrafeWalkRelativeToTarget(&movement.GetWalkPath(start + Vector3{2, 0, 0}, path), 0.2f, face, true,
                                                nullptr))
            break;
    }
    EXPECT_LT(Flat(Local(pilot), start + Vector3{2, 0, 0}), 0.21f);
}

TEST_F(MovementAboard, ACrossingDroppedUnfinishedFreesItsAirlock) {
    Walk(pilot, onLeftEngine, leftOutside);
    // The reset empties the runner, so the wait does return true, but by then the airlock has
    // cycled once and the second half is false. The assertion fails only if the pilot goes idle
    // without having reached the airlock at all.
    ASSERT_FALSE(RunUntilIdle({pilot}, 30,
                              [&] {
                                  // Mid-crossing: the airlock has cycled, the animation runs on.
                                  if (leftAirlock->m_cyclesFromInside == 1)
                                      pilot->GetInstructionRunner()->TotalBreakingReset();
                              }) &&
                 leftAirlock->m_cyclesFromInside == 0);
    EXPECT_EQ(leftAirlock->m_cyclesFromInside, 1);
    EXPECT_TRUE(pilot->GetInstructionRunner()->IsIdle());
    // Ten frames are 0.33 seconds, longer than the airlock's busy time, so the pause that follows
    // any crossing is over and only a crossing that never released the airlock could still hold
    // it.
    runtime.StepFrames(10, kFrame);
    EXPECT_FALSE(leftAirlock->InUse()) << "the next character may pass";
}

struct SpeedCase {
    float stat;
    float aboard;
    float away;
};
class SpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTable, StatFactorsGiveTheAboardAndAwayMultipliers) {
    // A bare controller with no scene, avatar or ship: the speed arithmetic depends on none of
    // them.
    CharacterMovementController movement;
    movement.SetSpeedMultiplier(GetParam().stat, false);
    EXPECT_NEAR(movement.GetSpeedMultiplier(), GetParam().aboard, 1e-5f);
    EXPECT_NEAR(movement.GetSpeedMultiplierAwayTeam(), GetParam().away, 1e-5f);
    EXPECT_NEAR(movement.GetCurrentSpeedMultiplier(), GetParam().aboard, 1e-5f);
    // The query is global, so the earlier one is kept and put back at the end. While it answers
    // true, the current multiplier comes from the away value instead of the aboard one, times the
    // fixed multiplier: for a stat of 1.0 this is 0.5 x 1.2 = 0.6.
    const auto previous = AwayTeamModeState::SetQuery([] { return true; });
    movement.SetFixedSpeedMultiplier(0.5f);
    EXPECT_NEAR(movement.GetCurrentSpeedMultiplier(), 0.5f * GetParam().away, 1e-5f);
    AwayTeamModeState::SetQuery(previous);
}

// The rows fit 0.1 + 0.95 x stat aboard and 0.6 + 0.6 x stat away. For 2.1 the first gives 2.095,
// which is held to 2.0, while the second gives 1.86 and is not held. A stat of zero still leaves
// the character able to move.
INSTANTIATE_TEST_SUITE_P(Stats, SpeedTable,
                         ::testing::Values(SpeedCase{1.0f, 1.05f, 1.2f}, SpeedCase{0.5f, 0.575f, 0.9f},
                                           SpeedCase{2.1f, 2.0f, 1.86f}, SpeedCase{0.0f, 0.1f, 0.6f}));

}  // namespace

namespace {

// Takes a ship-local point. The result can be null where the grid has no square, so a test with a
// new point should check it before using it.
ShipGridSquare* SquareAt(const Vector3& p) { return OnBoardCombatShipTacticalGrid::Instance()->GetGridSquare(p); }

// A walk order aboard ends on the centre of the grid square under the point; outside the ship
// the point is kept. The same for the plain, the optional-warp and the dog's walk.
TEST_F(MovementAboard, WalkTargetsAboardSnapToTheirGridSquareAndOutsideStayExact) {
    const Vector3 inside{0.3f, 0, -4.7f};
    const Vector3 outside = onLeftEngine + Vector3{0.3f, 0, 0.3f};
    ASSERT_NE(SquareAt(inside), nullptr);
    const Vector3 centre = SquareAt(inside)->m_shipLocalCentrePosition;
    // The sample point has to lie well away from its square's centre. Otherwise a walk that
    // stopped near the centre would also be near the point, and the last check could not tell
    // which of the two was the goal.
    ASSERT_GT(Flat(centre, inside), 0.3f);
    // These instructions are made only to be asked for their location and are never queued, which
    // is why the optional warp can go without a warp point and a camera.
    const std::vector<std::pair<std::string, std::function<Vector3(const Vector3&, NavMeshArea*)>>> kinds{
        {"walk",
         [&](const Vector3& p, NavMeshArea* a) {
             return CharacterInstructionWalkToLocation(pilot, p, a, false).GetNavMeshLocation();
         }},
        {"optional warp",
         [&](const Vector3& p, NavMeshArea* a) {
             return CharacterInstructionWalkToLocationOptionalWarp(pilot, p, a, nullptr, nullptr).GetNavMeshLocation();
         }},
        {"dog",
         [&](const Vector3& p, NavMeshArea* a) {
             return CharacterInstructionWalkToLocationDogSniff(pilot, p, a, false, true).GetNavMeshLocation();
         }},
    };
    for (const auto& [name, make] : kinds) {
        // Exact equality: aboard, the target is replaced by the stored centre of the square, and
        // outside it passes through unchanged, so no rounding is to be expected in either case.
        EXPECT_EQ(make(inside, interior), centre) << name;
        EXPECT_EQ(make(outside, leftOutside), outside) << name;
    }

    Walk(pilot, inside, interior);
    ASSERT_TRUE(RunUntilIdle({pilot}, 30));
    EXPECT_LE(Flat(Local(pilot), centre), 0.2f + 1e-3f);
    EXPECT_GT(Flat(Local(pilot), inside), 0.2f) << "the tapped point itself is not the goal";
}

TEST_F(MovementAboard, WalkingToATransformsSquareEasesToAStopHalfAUnitShort) {
    engine::GameObject* mark = runtime.CreateGameObject("Mark", pilot->GetGameObject().GetScene());
    mark->GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(Vector3{0.2f, 0, -5}));
    const Vector3 centre = SquareAt(Vector3{0.2f, 0, -5})->m_shipLocalCentrePosition;
    auto walk = std::make_shared<CharacterInstructionWalkToTransform>(
        pilot, &mark->GetTransform(), CharacterInstructionWalkToTransform::Mode::ToNearestGridSquare);
    // The target is known before the instruction is queued, worked out from where the mark stands.
    EXPECT_EQ(walk->GetWalkTarget(), centre);
    pilot->GetInstructionRunner()->QueueAction(walk, true);
    std::vector<float> steps;
    Vector3 last = Local(pilot);
    ASSERT_TRUE(RunUntilIdle({pilot}, 30, [&] {
        // The distance covered is taken before the last position is overwritten; the other way
        // round, each entry would be zero. The list ends up as the speed profile of the walk, one
        // entry per frame.
        steps.push_back(Flat(Local(pilot), last));
        last = Local(pilot);
    }));
    const float arrived = Flat(Local(pilot), centre);
    EXPECT_LE(arrived, CharacterInstructionWalkToTransform::c_threshold + 1e-3f);
    EXPECT_GT(arrived, 0.4f) << "it stops at the threshold, not on the centre";
    while (!steps.empty() && steps.back() < 1e-5f) steps.pop_back();
    // Frames at the end in which the character no longer moved have been dropped above, so the
    // last entry is a real step. Requiring more than ten entries makes sure that the walk was long
    // enough to reach its full speed.
    ASSERT_GT(steps.size(), 10u);
    const float cruising = *std::max_element(steps.begin(), steps.end());
    // The last step is compared with the fastest one instead of a fixed speed. A soft stop falls
    // towards half speed at the threshold, so the final step should come out close to 0.5 and stay
    // below 0.6.
    EXPECT_LT(steps.back(), 0.6f * cruising) << "the last stretch slows down";
}

TEST_F(MovementAboard, WalkingToSeeATransformTakesTheNearestFreeSquareWithASightLineToIt) {
    engine::GameObject* mark = runtime.CreateGameObject("Mark", pilot->GetGameObject().GetScene());
    mark->GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(Vector3{0, 0, -5}));
    const ShipGridSquare* watched = SquareAt(Vector3{0, 0, -5});
    const auto& seeing = watched->m_lineOfSightToThisPositions;
    // The crate below takes the first choice, so at least one more seeing square has to be left
    // for the second.
    ASSERT_GT(seeing.size(), 2u);
    auto walk = std::make_shared<CharacterInstructionWalkToTransform>(
        pilot, &mark->GetTransform(), CharacterInstructionWalkToTransform::Mode::ToVisibleGridSquare);
    // Asks the walk for its target afresh on each call and checks it against the grid: the square
    // must be in the list of those that see the mark, and no free square in that list may be
    // nearer to the pilot. The small allowance lets two squares at the same distance both count as
    // right.
    auto chosen = [&] {
        const ShipGridSquare* s = SquareAt(walk->GetWalkTarget());
        EXPECT_NE(std::find(seeing.begin(), seeing.end(), s->GetPos()), seeing.end()) << "it sees the square";
        for (const engine::Vector2Int& p : seeing) {
            const ShipGridSquare* other = OnBoardCombatShipTacticalGrid::Instance()->GetGridSquare(p.x, p.y);
            // A listed position need not have a square on the grid, hence the null check. Occupied
            // squares are skipped because the walk may pass over them even when they are nearer.
            if (other && !OnBoardCombatShipTacticalGrid::Instance()->IsOccupied(other)) {
                EXPECT_GE(Vector3::Distance(other->m_shipLocalCentrePosition, Local(pilot)),
                          Vector3::Distance(s->m_shipLocalCentrePosition, Local(pilot)) - 1e-5f);
            }
        }
        return s;
    };
    const ShipGridSquare* first = chosen();
    // Someone standing there sends the walk to the next nearest.
    engine::GameObject* crate = runtime.CreateGameObject("Crate", pilot->GetGameObject().GetScene());
    crate->GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(first->m_shipLocalCentrePosition));
    crate->AddComponent<OnBoardCombatShipTacticalGridOccupant>();
    // A frame runs after the crate is placed and before its square is expected to count as taken.
    // The target is then worked out anew although the walk was made earlier, so it is not fixed
    // when the instruction is created.
    runtime.Step(kFrame);
    const ShipGridSquare* second = chosen();
    EXPECT_NE(second, first);
    pilot->GetInstructionRunner()->QueueAction(walk, true);
    ASSERT_TRUE(RunUntilIdle({pilot}, 30));
    // It stops by the square it last chose, which it still chooses from where it stands.
    EXPECT_LE(Flat(Local(pilot), chosen()->m_shipLocalCentrePosition),
              CharacterInstructionWalkToTransform::c_threshold + 1e-3f);
}

}  // namespace

namespace {

// Flight and missions as a mission would answer them.
class FakeMovementServices : public CharacterMovementServices {
public:
    // Registers itself for as long as it lives, so the controllers find it with no further set-up
    // and it is withdrawn even when a test stops early on a fatal assertion. The tests change the
    // plain fields below to set the answers.
    FakeMovementServices() { Provide(this); }
    ~FakeMovementServices() override { Withdraw(this); }
    Vector3 GetPlayerShipVelocity() const override { return velocity; }
    bool GetNearestAreaCentralPoint(const Vector3&, Vector3& point) const override {
        point = centre;
        return hasCentre;
    }
    engine::Transform* GetAreaSpawningHierarchy() const override { return space; }

    Vector3 velocity;
    Vector3 centre;
    bool hasCentre = false;
    engine::Transform* space = nullptr;
};

class RecordingAchievements : public AchievementSystem {
public:
    // Records the award instead of passing it to a platform. The order is kept, and an achievement
    // awarded twice would appear twice, so comparing the whole list also catches repeats.
    void PlatformAwardAchievement(Achievement& ach) override { awarded.push_back(ach.m_internalRef); }
    std::vector<std::string> awarded;
};

// The shipped interior with a mission's services around the crew: flight and the area, the
// campaign's statistics, achievements and the crew's speech.
class MovementOffShip : public MovementAboard {
protected:
    MovementOffShip() {
        engine::GameObject* system = runtime.CreateGameObject("System");
        system->AddComponent<VersionInfo>()->InitFromText("13100\n0.1.0\nDESKTOP");
        system->AddComponent<SystemLoader>();
        campaign = system->AddComponent<SaveDataContainer>();
        auto* access = system->AddComponent<SaveTypeAccess>();
        access->SetContainers(system->AddComponent<SystemDataContainer>(), campaign);
        access->SetEnabled(false);
        // A plain expectation, since gtest's fatal assertions return from the function and cannot
        // be used in a constructor. The call gives the campaign the data that Stats() reads, so it
        // has to come before any test uses the statistics.
        EXPECT_EQ(campaign->NewUnwritten(), SaveDataContainer::SaveError::NoError);
        achievements = system->AddComponent<RecordingAchievements>();
        std::vector<AchievementSystem::Achievement> list(2);
        list[0].m_internalRef = "CrewMemberPurged";
        list[1].m_internalRef = "CrewMemberPurgedThenSaved";
        achievements->SetLists({}, std::move(list));
        speechCrew = system->AddComponent<FakeSpeechCrew>();
        // Enters the pilot in the speech crew with a record of its own. Said() matches a request
        // by that record, so a line meant for another crew member would not count.
        auto member = std::make_unique<FakeSpeechCrew::Member>();
        member->record = std::make_unique<CrewMemberData>();
        speechCrew->m_order.emplace_back(pilot, std::move(member));
        speech = system->AddComponent<SpeechPrioritiser>();
        space = runtime.CreateGameObject("Space");
        services.space = &space->GetTransform();
    }
    // Reads the live campaign data on each call, so a test can ask again after each event without
    // keeping a stale copy.
    GameplayStatistics& Stats() { return campaign->GetData()->GetStats(); }
    // Looks at the requests the prioritiser holds at that moment, not at whether a line was
    // played, so it has to be asked soon after the event that caused the line.
    bool Said(const SpeechRequestTemplate& line) const {
        for (const auto& request : speech->GetCurrentSpeechRequests())
            if (request->IsEquivalent(line, speechCrew->Find(pilot)->record.get())) return true;
        return false;
    }

    // Belongs to the derived fixture, so it is destroyed, and with it withdrawn, before the base
    // fixture takes down the runtime and the scene.
    FakeMovementServices services;
    SaveDataContainer* campaign = nullptr;
    RecordingAchievements* achievements = nullptr;
    FakeSpeechCrew* speechCrew = nullptr;
    SpeechPrioritiser* speech = nullptr;
    engine::GameObject* space = nullptr;
};

TEST_F(MovementOffShip, AWalkerThrownOutOfABreachedDoorKeepsTheShipsWayAndIsCounted) {
    CharacterMovementController& movement = Movement(pilot);
    services.velocity = Vector3{30, 0, 0};
    auto* door = runtime.CreateGameObject("Door")->AddComponent<ShipExternalDoor>();
    // The door is marked as breached directly and VelocityMove is called by hand, so no frame runs
    // in between and nothing but the kick and the ship's velocity can enter the result.
    door->m_isOpenWithBreach = true;
    movement.m_nonWalkVelocityVacuum = Vector3{0, 0, 1};
    movement.ExternalDoorCollision(door);
    movement.VelocityMove();
    EXPECT_EQ(movement.GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose);
    EXPECT_EQ(pilot->GetTransform().GetParent(), &space->GetTransform()) << "it belongs to the area now";
    // The vacuum velocity is given in the ship's mesh frame, while the loose velocity is in world
    // space. The direction is turned by the ship's rotation and then scaled, so the strength of
    // the pull affects only the way the character flies and not its speed.
    const Vector3 kick =
        PositionConverter::NavMeshDirectionToWorldDirection(Vector3{0, 0, 1}).Normalized() * movement.m_kickSpeed;
    EXPECT_LT(Vector3::Distance(movement.m_externalLooseVelocity, services.velocity + kick), 1e-4f);
    EXPECT_EQ(Stats().GetCrewJettisoned().Get(), 1);
    // Comparing the whole list also shows that the second achievement has not been given yet; it
    // has to wait until the character is back aboard.
    EXPECT_EQ(achievements->awarded, std::vector<std::string>{"CrewMemberPurged"});
    EXPECT_TRUE(Said(StaticSpeechSets::CrewJettisonedNoSuit));
    EXPECT_FALSE(Said(StaticSpeechSets::CrewJettisonedWithSuit));

    // The tractor beam lets go of it in space: it drifts on with the ship.
    movement.OnTractorBeamRelease(false);
    // Exactly the ship's velocity: what was left of the kick is gone, so the character stays
    // alongside the ship instead of drifting away from it.
    EXPECT_EQ(movement.m_externalLooseVelocity, services.velocity);
    // And brings it back aboard.
    pilot->GetTransform().SetPosition(ship->GetTransform().TransformPoint(Vector3{1, 0, 11}));
    movement.OnTractorBeamRelease(true);
    EXPECT_EQ(Stats().GetCrewRecovered().Get(), 1);
    EXPECT_EQ(achievements->awarded, (std::vector<std::string>{"CrewMemberPurged", "CrewMemberPurgedThenSaved"}));
}

TEST_F(MovementOffShip, ACrewMemberCarryingASpaceSuitYelpsTheSuitedLine) {
    auto* suit = runtime.CreateGameObject("Suit")->AddComponent<CarryableItem>();
    suit->m_category = CarryableItem::CarryableItemCategory::SpaceSuit;
    pilot->GetInMissionController()->SetCarriedItem(suit);
    // ForceDetach takes the character off the ship without any door, so it still yelps but does
    // not add to the jettisoned crew. The breach in the test above is what makes the difference in
    // the count.
    Movement(pilot).ForceDetach();
    EXPECT_TRUE(Said(StaticSpeechSets::CrewJettisonedWithSuit));
    EXPECT_FALSE(Said(StaticSpeechSets::CrewJettisonedNoSuit));
    EXPECT_EQ(Stats().GetCrewJettisoned().Get(), 0) << "only a breach counts as jettisoned";
}

TEST_F(MovementOffShip, ABoarderThrownOffTheShipCountsAsAnEnemyJettisoned) {
    auto* shipped = content.Load<engine::Template>("templates/boarders/AndroidBoarder.json");
    ASSERT_NE(shipped, nullptr);
    engine::GameObject* boarder = content.Instantiate(*shipped);
    // Placed at the ship before it is activated and attached, so it begins aboard like any other
    // boarder.
    boarder->GetTransform().SetPosition(ship->GetTransform().TransformPoint(Vector3{0, 0, 0}));
    boarder->SetActive(true);
    CharacterMovementController& movement = *boarder->GetComponent<CharacterAvatar>()->GetMovementController();
    movement.AttachToShip();
    // For an enemy the forced detach is enough to be counted, unlike for crew. The count is made
    // only on the change from aboard to loose, so the second call below leaves it at one.
    movement.ForceDetach();
    EXPECT_EQ(Stats().GetEnemiesJettisoned().Get(), 1);
    EXPECT_EQ(Stats().GetCrewJettisoned().Get(), 0);
    movement.ForceDetach();  // already loose: nothing more
    Movement(pilot).ForceDetach();
    EXPECT_EQ(Stats().GetEnemiesJettisoned().Get(), 1) << "crew are not enemies";
}

TEST_F(MovementOffShip, ALooseCharacterEnabledFarFromTheAreaComesBackToItsEdgeAtRest) {
    CharacterMovementController& movement = Movement(pilot);
    movement.ForceDetach();
    services.hasCentre = true;
    services.centre = Vector3{100, 0, 0};
    pilot->GetTransform().SetPosition(Vector3{100, 0, 2000});
    movement.m_externalLooseVelocity = Vector3{5, 0, 0};
    // Switching the object off and on again is what triggers the check; merely being far away does
    // not. From the centre at (100, 0, 0) the character is 2000 out and is brought in along the
    // same line to 1750, while the later one at 1000 is left alone.
    pilot->GetGameObject().SetActive(false);
    pilot->GetGameObject().SetActive(true);
    EXPECT_EQ(movement.m_externalLooseVelocity, Vector3{});
    EXPECT_LT(Vector3::Distance(pilot->GetTransform().GetPosition(), Vector3{100, 0, 1750}), 1e-2f);
    // Within reach it stays where it is.
    pilot->GetTransform().SetPosition(Vector3{100, 0, 1000});
    pilot->GetGameObject().SetActive(false);
    pilot->GetGameObject().SetActive(true);
    EXPECT_EQ(pilot->GetTransform().GetPosition(), (Vector3{100, 0, 1000}));
}

TEST_F(MovementAboard, AWalkerInAPurgingRoomIsDraggedAlongThePathToTheBreach) {
    auto* innerDoor =
        ship->GetTransform().Find("Doors/Door_CargoBay")->GetGameObject().GetComponent<ShipOpenableDoor>();
    // Both doors are needed: the outer one opens the breach, and the inner one lets the corridor
    // lose its air through the cargo bay. The few frames afterwards let them open before the
    // room's state is checked.
    innerDoor->RequestOpen();
    ship->GetCargoBayDoor()->RequestOpen();
    runtime.StepFrames(3, kFrame);
    ShipRoomArea* corridors = ship->GetShipRoomLookup()->GetAccessCorridors();
    ASSERT_TRUE(corridors->GetAtmosphere()->IsPurgingObjects());
    CharacterMovementController& movement = Movement(engineer);
    movement.WarpToPosition(Vector3{0, 0, -8}, engine::Quaternion::Identity);
    // Leaves the corridor as the only room the engineer is in, so the pull can come from nowhere
    // else. The velocity is then cleared, and one update gives the pull of a single frame.
    movement.ClearRoomAreas();
    movement.EnterArea(corridors);
    movement.m_nonWalkVelocityVacuum = Vector3{};
    movement.Update();
    const Vector3 pull = movement.m_nonWalkVelocityVacuum;
    EXPECT_GT(pull.Magnitude(), 0.0f);
    // The doorway at (1.5, -3.5) lies ahead and a little to starboard; the breach beyond it would
    // pull mostly to starboard.
    EXPECT_GT(pull.z, pull.x);
    EXPECT_GT(pull.x, 0.0f);
    EXPECT_TRUE(engineer->GetAnimation()->m_isOnFire.m_currentValue) << "it flails";
}

TEST_F(MovementAboard, AtAStationWithARoomOverrideTheCharacterIsInThatRoom) {
    ShipRoomArea* corridors = ship->GetShipRoomLookup()->GetAccessCorridors();
    auto* station = runtime.CreateGameObject("Seat", nullptr, &ship->GetGameObject())->AddComponent<Station>();
    station->m_roomOverride = corridors;
    CharacterMovementController& movement = Movement(pilot);
    // Takes away the other ways of being in a room, so the station's override is the only thing
    // that can give one.
    movement.ClearRoomAreas();
    movement.SetInitialRoom(nullptr);
    pilot->GetInMissionController()->SetCurrentStation(station);
    movement.LockMovement(nullptr, nullptr);
    EXPECT_EQ(movement.GetRoomArea(), corridors);
    // The seat is taken away without locking again, so the room is worked out from the current
    // station on each request and not stored when the movement was locked.
    pilot->GetInMissionController()->SetCurrentStation(nullptr);
    EXPECT_EQ(movement.GetRoomArea(), nullptr) << "locked elsewhere it is in no room";
}

TEST_F(MovementAboard, TheBootsEffectShowsWhileTheBootsHoldAHealthyCharacter) {
    CharacterMovementController& movement = Movement(pilot);
    auto* effect =
        runtime.CreateGameObject("Boots", nullptr, &pilot->GetGameObject())->AddComponent<engine::ParticleSystem>();
    // The controller is given the effect by hand here, so both the pointer and the flag that says
    // there is one have to be set.
    movement.m_gravityBootsInUseParticleSystem = effect;
    movement.m_hasGravityBootsParticleEffect = true;
    effect->SetEmissionEnabled(false);  // as the controller's start leaves it
    movement.SetSpeedMultiplier(1.0f, true);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool shows;
    };
    // The cases run in order and build on each other: gravity stays off from the second one on,
    // the fourth undoes the injury set by the third before moving to the hull, and the last takes
    // the boots away there. Moving a case changes what the ones after it test.
    const std::vector<Case> cases{
        {"aboard with the ship's gravity", [] {}, false},
        {"aboard without it", [&] { GravityOff(); }, true},
        {"incapacitated",
         [&] { pilot->GetHealthState()->m_currentState = CharacterHealthState::CharacterState::Incapacitated; }, false},
        {"on the hull",
         [&] {
             pilot->GetHealthState()->m_currentState = CharacterHealthState::CharacterState::Normal;
             movement.SetExternalLaddering();
         },
         true},
        {"on the hull without boots", [&] { movement.SetSpeedMultiplier(1.0f, false); }, false},
    };
    for (const Case& c : cases) {
        c.set();
        movement.SetGravityBootsEffect();
        // Both the controller's own answer and the particle system are checked, so the two cannot
        // drift apart unseen.
        EXPECT_EQ(movement.IsGravityBootsEffectShowing(), c.shows) << c.what;
        EXPECT_EQ(effect->IsEmissionEnabled(), c.shows) << c.what;
    }
}

TEST_F(MovementAboard, DisembarkingPutsTheCharacterAtTheStationOffTheShip) {
    engine::GameObject* station = runtime.CreateGameObject("LandedStation");
    station->GetTransform().SetPosition(Vector3{500, 3, 40});
    Movement(pilot).DisembarkShip(&station->GetTransform());
    EXPECT_EQ(Movement(pilot).GetCurrentMovementMode(),
              CharacterMovementController::MovementMode::ExternalLandableStation);
    // Being a child of the station, the character moves with it from now on and no longer with the
    // ship. Its position equals the station's exactly.
    EXPECT_EQ(pilot->GetTransform().GetParent(), &station->GetTransform());
    EXPECT_EQ(pilot->GetTransform().GetPosition(), (Vector3{500, 3, 40}));
}

}  // namespace

namespace {

// A seat and an escape pod in one object, so a controller that knows only its current station can
// still find the pod in it. Ejecting and cancelling do nothing: the state changes only when the
// test writes it.
class LaunchablePod : public Station, public IEscapePod {
public:
    State GetState() const override { return state; }
    void EjectPod() override {}
    void CancelEjection() override {}
    State state = State::Normal;
};

// Each change of seat is seen at once: a plain seat first, then the pod, back and forth.
TEST_F(MovementAboard, ACharacterInALaunchedPodHasLeftTheShip) {
    auto* pod = runtime.CreateGameObject("Pod", nullptr, &ship->GetGameObject())->AddComponent<LaunchablePod>();
    auto* seat = runtime.CreateGameObject("Seat", nullptr, &ship->GetGameObject())->AddComponent<Station>();
    CharacterMovementController& movement = Movement(pilot);
    CharacterInMissionController* controller = pilot->GetInMissionController();
    controller->SetCurrentStation(seat);
    movement.LockMovement(nullptr, nullptr);
    movement.ClearRoomAreas();
    movement.SetInitialRoom(nullptr);
    EXPECT_TRUE(movement.IsOnBoardShip()) << "seated at a plain station";
    controller->SetCurrentStation(pod);
    EXPECT_TRUE(movement.IsOnBoardShip()) << "seated in the pod aboard";
    // Written straight into the pod, with no frame run and no change of seat, and the next
    // question already has to see it. The pod's state is therefore read anew and not remembered
    // from when the character sat down.
    pod->state = IEscapePod::State::Launched;
    EXPECT_FALSE(movement.IsOnBoardShip());
    controller->SetCurrentStation(seat);
    EXPECT_TRUE(movement.IsOnBoardShip());
    controller->SetCurrentStation(pod);
    EXPECT_FALSE(movement.IsOnBoardShip());

    // The pod gone, a seat made in its place is no pod.
    runtime.DestroyImmediate(&pod->GetGameObject());
    // A new object can be given the memory of the one just destroyed. If the controller remembered
    // by address alone that this seat was a pod, the new seat would be taken for the launched one
    // and the character would seem to have left the ship.
    auto* after = runtime.CreateGameObject("After", nullptr, &ship->GetGameObject())->AddComponent<Station>();
    controller->SetCurrentStation(after);
    EXPECT_TRUE(movement.IsOnBoardShip());
}

}  // namespace

#include "game/crew/testing/FireTestWorld.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// Answers only the ship's velocity and leaves the rest to the base class. The speed along z is
// different from the drift set in the test, so the two cannot be confused.
class ShipVelocity : public CharacterMovementServices {
public:
    ShipVelocity() { Provide(this); }
    ~ShipVelocity() override { Withdraw(this); }
    engine::Vector3 GetPlayerShipVelocity() const override { return {0, 0, 4}; }
};

// The character's own grabbable tells its movement when the beam takes hold and lets go.
TEST(MovementTractorBeam, TheGrabbableEventsStopTheDriftAndBringTheCharacterAboard) {
    fire_test::FireTestWorld w;
    ShipVelocity velocity;
    fire_test::FireTestWorld::Character& c = w.MakeCharacter("Lost", {1, 0, 1});
    auto* grabbable = w.runtime.CreateGameObject("Grabbable", nullptr, &c.avatar->GetGameObject())
                          ->AddComponent<TractorBeamGrabbableObject>();
    // Connected before the frame below runs and before any grab. From here on the test speaks only
    // to the grabbable, so the movement can learn of the beam only through its events.
    c.movement->m_tractorBeamObject = grabbable;
    w.runtime.StepFrames(1, 0.1);
    c.movement->ForceDetach();
    // A drift across the ship's course, written over whatever the detach left. The grab has to
    // bring it to zero, and the release in space then has to replace it with the ship's 4 along z.
    c.movement->m_externalLooseVelocity = {2, 0, 0};

    grabbable->SetGrabbed(&w.ship->GetTransform());
    EXPECT_EQ(c.movement->m_externalLooseVelocity, (engine::Vector3{}));
    grabbable->SetReleased(nullptr, false);
    EXPECT_EQ(c.movement->m_externalLooseVelocity, (engine::Vector3{0, 0, 4})) << "let go in space: the ship's drift";
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose);

    grabbable->SetGrabbed(&w.ship->GetTransform());
    // The same pair of events with a release aboard. It follows a release into space, which shows
    // that a character that was let go can be caught again and still be brought back to walking.
    grabbable->SetReleased(&w.ship->GetTransform(), true);
    EXPECT_EQ(c.movement->GetCurrentMovementMode(), CharacterMovementController::MovementMode::DefaultOnboardShip);
}

}  // namespace
