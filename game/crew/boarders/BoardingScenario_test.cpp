// A scripted boarding run on a bare ship (no navigation meshes: walks arrive at once): two rifle
// androids and a bomber jetpack in from their carrier to two engine points, a bomb bot lands
// feet-first, and a crew member on watch defends itself and disarms a bomb. Run for many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/crew/boarders/AndroidBombInteractive.h"
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderAttackSearch.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToShip.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToward.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/OnBoardBombBotTarget.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/doors/EngineBoardingConfig.h"
#include "game/ship/systems/ShipSystemHealth.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;
using Type = EnemyAndroidBoarderController::AndroidBoarderType;

namespace {

// Replaces just the lookup of the engine configuration; the other services keep their base
// behaviour.
class ScenarioServices : public EnemyBoarderServices {
public:
    EngineBoardingConfig* GetEngineBoardingConfig() const override { return config; }
    EngineBoardingConfig* config = nullptr;
};

// Builds a fresh ship for each seed: a 12 by 12 grid, two engine points, three systems with a bomb
// site each, and one site for the bomb bot.
class BoardingScenarioTest : public ::testing::TestWithParam<int> {
protected:
    BoardingScenarioTest() {
        // Seeded before anything is created, so that draws from the shared random during set-up
        // also repeat for a given seed.
        engine::SharedRandom::InitState(static_cast<uint32_t>(GetParam()));
        EnemyBoarderServices::Provide(&services);
        // Bombs register with UpdateList in their Start and get their ticks from it, so the
        // count-down needs one in the scene.
        w.runtime.CreateGameObject("UpdateList", w.scene)->AddComponent<UpdateList>();
        w.MakeGrid(12, 12);
        config = w.runtime.CreateGameObject("Engines", w.scene)->AddComponent<EngineBoardingConfig>();
        config->m_closeToShipDistance = 30.0f;
        services.config = config;
        // Two points for four boarders, so they have to share them over time; the test checks that
        // no point is held twice at once.
        for (float x : {2.0f, 9.0f}) {
            engine::GameObject* point = w.runtime.CreateGameObject("BoardingPoint", w.scene);
            point->GetTransform().SetPosition({x, 0, 0});
            EngineBoardingConfig::EngineConfig c;
            c.m_offset = {0, 0, -4};
            c.m_closeToOffset = 1.0f;
            c.m_boardingPosition = &point->GetTransform();
            config->m_engineConfigs.push_back(c);
        }
        bombTemplate = w.runtime.CreateGameObject("AndroidBomb", w.scene);
        AndroidBombInteractive* bomb = bombTemplate->AddComponent<AndroidBombInteractive>();
        // Sixty seconds leave ample room for the scripted disarm, which spends one second on a
        // cancelled attempt and then starts the four-second work afresh.
        bomb->m_detonationTime = 60.0f;
        bomb->m_disarmTimeStandardSeconds = 4.0f;
        // Inactive, because this object is only the pattern for planted bombs and must not count
        // down itself.
        bombTemplate->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            // The three systems stand at x = 2, 5 and 8, each with its bomb site one unit in front
            // of it.
            ShipSystemHealth* health = System("System" + std::to_string(i), {2.0f + 3.0f * i, 0, 6});
            engine::GameObject* siteObject = w.runtime.CreateGameObject("BombSite", w.scene);
            siteObject->GetTransform().SetPosition({2.0f + 3.0f * i, 0, 5});
            auto* site = siteObject->AddComponent<OnBoardBombTarget>();
            site->m_systemHealthOptional = health;
            site->m_validBombPrefabs.emplace_back(bombTemplate);
        }
        engine::GameObject* botSite = w.runtime.CreateGameObject("BombBotSite", w.scene);
        botSite->GetTransform().SetPosition({6, 0, 9});
        // This site has no system assigned. It lies one unit from where the crew member will
        // stand.
        botSite->AddComponent<OnBoardBombBotTarget>();
    }
    // Runs before the members are destroyed, so the global services pointer is withdrawn while
    // `services` still exists.
    ~BoardingScenarioTest() override { EnemyBoarderServices::Withdraw(&services); }

    // Makes a system with 100 health and an OnBoardSystemTarget on the same object, which lets
    // boarders find it as something to attack.
    ShipSystemHealth* System(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, w.scene);
        o->GetTransform().SetPosition(at);
        auto* health = o->AddComponent<ShipSystemHealth>();
        health->m_currentHealth = 100.0f;
        o->AddComponent<OnBoardSystemTarget>()->m_systemHealth = health;
        systems.push_back(health);
        return health;
    }
    // An android on its carrier, outside the ship; its brain runs with the frame.
    Fighter& Android(const std::string& name, engine::Vector3 at, Type type) {
        Fighter& f = w.Make(name, at, Team::EnemyTeam);
        w.runtime.DestroyImmediate(f.controller);  // boarders have no crew orders
        // Cleared along with the destroyed controller, so the avatar does not go on using it.
        f.avatar->m_inMissionController = nullptr;
        // The runner advances with each Step of the runtime; the test loop never pumps it by hand.
        f.runner->SetRunStyle(InstructionRunner::RunStyle::OnUpdate);
        f.health->SetDefenseStats(0.0f, 0.0f, std::numeric_limits<float>::max(), 0.0f);  // androids do not breathe
        auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
        controller->m_type = type;
        if (type == Type::BombBot) {
            // The shipped count-down animation, on its own object as in the bot's template.
            engine::GameObject* countDown = w.runtime.CreateGameObject("CountDown", w.scene);
            countDown->GetTransform().SetParent(&f.object->GetTransform(), false);
            auto* animator = countDown->AddComponent<engine::Animator>();
            animator->SetStateMachine(w.content.Load<engine::AnimationStateMachine>("animation/BombBotCountDown.json"));
            w.runtime.BeginCreationBatch();
            auto* triggers = f.object->AddComponent<EnemyAndroidBombBotAnimationTriggers>();
            // Animator and health are filled in before the creation batch ends.
            triggers->m_animator = animator;
            triggers->m_healthState = f.health;
            w.runtime.EndCreationBatch();
            controller->m_bombBotAnimTriggers = triggers;
        }
        f.object->GetTransform().SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
        // Androids begin off the ship, so their movement starts detached. The end of the test
        // checks that the rifle androids and the bomber got on board.
        f.avatar->GetMovementController()->UnlockMovementToDetached();
        return f;
    }
    // No animator here: a shot's animation is played by hand so the attacks come to an end.
    static void PlayAttack(Fighter& f, InstructionBase* current) {
        engine::AnimatorStateInfo state;
        if (dynamic_cast<CharacterInstructionDoRifleAttack*>(current))
            state.m_name = "FireRifle";
        else if (dynamic_cast<CharacterInstructionDoPhasePistolAttack*>(current))
            state.m_name = "HolsterItemFire";
        else
            return;
        // Entering and leaving the state in the same step makes the shot count as played through.
        // For other instructions the method has already returned.
        f.animation->SetEnterState(state);
        f.animation->SetExitState(state);
    }
    // Finds bombs through their sites, not through the scene. A bomb leaves its site in
    // DestroyBomb, so one that exploded or was disarmed is no longer listed.
    std::vector<AndroidBombInteractive*> LiveBombs() {
        std::vector<AndroidBombInteractive*> bombs;
        for (const auto& handle : w.manager->GetPlayerShipBombTargets())
            if (OnBoardBombTarget* site = handle.Get())
                if (auto* bomb = dynamic_cast<AndroidBombInteractive*>(site->m_bombAtSite.Get())) bombs.push_back(bomb);
        return bombs;
    }

    // Declared first and therefore destroyed last, after the members that refer to objects in its
    // runtime.
    OnBoardCombatTestWorld w;
    ScenarioServices services;
    EngineBoardingConfig* config = nullptr;
    engine::GameObject* bombTemplate = nullptr;
    std::vector<ShipSystemHealth*> systems;
};

// Launches the boarders, puts one crew member on watch, then steps the world for 150 seconds. Each
// step gathers what happened into maps and flags, and the expectations after the loop judge the
// run as a whole.
TEST_P(BoardingScenarioTest, AndroidsFlyToTheEnginesClimbAttackPlantAndABombBotBlowsItselfUp) {
    std::vector<Fighter*> androids = {&Android("RifleA", {3, 0, -60}, Type::Default),
                                      &Android("RifleB", {6, 0, -62}, Type::Default),
                                      &Android("Bomber", {9, 0, -64}, Type::Bomber)};
    Fighter& bot = Android("BombBot", {5, 0, -70}, Type::BombBot);
    // Departures are staggered at 0, 0.5 and 1 second; the bomb bot leaves at 0 as well.
    for (size_t i = 0; i < androids.size(); ++i)
        androids[i]->object->GetComponent<EnemyAndroidBoarderController>()->JetpackToEngine(0.5f * i);
    bot.object->GetComponent<EnemyAndroidBoarderController>()->JetpackToEngine(0.0f);
    // The bot is expected to be destroyed during the run, so its object and runner may be used
    // only while this handle is still set.
    const engine::Handle<engine::GameObject> botHandle(bot.object);

    Fighter& crew = w.Make("Crew", {6, 0, 10}, Team::PlayerTeam);
    crew.runner->SetRunStyle(InstructionRunner::RunStyle::OnUpdate);
    // The square is set by hand to match the crew member's position at x = 6, z = 10.
    crew.target->SetGridSquare(w.grid->GetGridSquare(6, 10));
    crew.object->AddComponent<CrewmemberDefaultBehaviour>();

    // Capturing starts after set-up, so the error count below covers the run itself.
    engine::LogCapture log;
    // Name, last movement mode and last position are copied out here, so a failure can still be
    // described once the android's object is gone.
    std::map<Fighter*, engine::Handle<engine::GameObject>> alive;
    std::map<Fighter*, std::string> names;
    std::map<Fighter*, int> modes;
    std::map<Fighter*, engine::Vector3> pos;
    for (Fighter* f : androids) {
        alive[f] = f->object;
        names[f] = f->object->GetName();
    }
    // Steps of 0.05 seconds make about 3000 steps for the 150 seconds.
    const float dt = 0.05f;
    std::map<const CharacterAvatar*, float> climbStarted;
    std::map<const CharacterAvatar*, float> climbTime;
    std::set<const CharacterAvatar*> attackedSystems;
    bool crewDefended = false;
    size_t mostBombs = 0;
    InteractiveItem::ContractPtr disarm;
    // A handle, so a bomb that disappears during the work reads as null and the loop turns to
    // another.
    engine::Handle<AndroidBombInteractive> disarming;
    float disarmWork = 0.0f;
    int disarmAttempts = 0;
    bool disarmed = false;

    for (int step = 0; step < static_cast<int>(150.0f / dt); ++step) {
        const float now = step * dt;
        w.runtime.Step(dt);

        std::vector<const EngineBoardingConfig::EngineConfig*> held;
        for (Fighter* f : androids) {
            // All three androids must survive the run; the first one lost ends the test with its
            // last known state.
            if (!alive[f]) {
                ADD_FAILURE() << names[f] << " gone at " << now << " mode " << modes[f] << " pos " << pos[f].x << ","
                              << pos[f].y << "," << pos[f].z;
                return;
            }
            InstructionBase* current = f->runner->GetCurrentInstruction();
            modes[f] = static_cast<int>(f->avatar->GetMovementController()->GetCurrentMovementMode());
            pos[f] = f->object->GetTransform().GetPosition();
            // Measures the climb from the first step seen in NavigatingToEngine to the first step
            // with a different instruction. The count checks keep the first measurement for each
            // android, so a later flight cannot overwrite it.
            if (auto* toShip = dynamic_cast<CharacterInstructionEnemyJetpackToShip*>(current)) {
                if (toShip->m_boardingConfig) held.push_back(toShip->m_boardingConfig);
                const bool climbing =
                    toShip->m_currentState == CharacterInstructionEnemyJetpackToShip::State::NavigatingToEngine;
                if (climbing && !climbStarted.count(f->avatar)) climbStarted[f->avatar] = now;
            } else if (climbStarted.count(f->avatar) && !climbTime.count(f->avatar)) {
                climbTime[f->avatar] = now - climbStarted[f->avatar];
            }
            if (dynamic_cast<CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed*>(current))
                attackedSystems.insert(f->avatar);
            PlayAttack(*f, current);
        }
        // The bomb bot flies with a different instruction from the others, but the point it holds
        // counts in the same list.
        if (botHandle)
            if (auto* toward =
                    dynamic_cast<CharacterInstructionEnemyJetpackToward*>(bot.runner->GetCurrentInstruction()))
                if (toward->m_boardingConfig) held.push_back(toward->m_boardingConfig);
        // Removing duplicates shortens the list only if two boarders hold one point: A, B, A
        // becomes A, B, and 2 differs from 3. Sorting comes first because std::unique drops only
        // neighbouring duplicates.
        std::vector<const EngineBoardingConfig::EngineConfig*> unique = held;
        std::sort(unique.begin(), unique.end());
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        ASSERT_EQ(unique.size(), held.size()) << "two boarders on one point at " << now << " s";

        // Latched, since the defence may last only part of the run.
        if (dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(crew.runner->GetCurrentInstruction()))
            crewDefended = true;
        PlayAttack(crew, crew.runner->GetCurrentInstruction());

        const std::vector<AndroidBombInteractive*> bombs = LiveBombs();
        mostBombs = std::max(mostBombs, bombs.size());
        // The crew member works on the first bomb: a second of work, called away, then again in full.
        if (!disarmed && !disarming && !bombs.empty()) {
            // Starting takes a step of its own; pumping begins with the next one through the else
            // branch.
            disarming = bombs.front();
            disarm = bombs.front()->CreateContract(crew.avatar, *bombs.front()->GetInteraction(crew.avatar));
            bombs.front()->StartContract(*disarm, nullptr);
            disarmWork = 0.0f;
            ++disarmAttempts;
        } else if (AndroidBombInteractive* bomb = disarming.Get()) {
            disarmWork += dt;
            // The test pumps the contract itself, outside the crew member's runner, so the same
            // character can fight while the bomb is being disarmed.
            if (bomb->PumpContract(dt)) {
                bomb->FinishContract(*disarm, nullptr);
                disarmed = true;
                disarming = nullptr;
            } else if (disarmAttempts == 1 && disarmWork >= 1.0f) {
                // Cancelled after about 20 steps. Progress must fall back to zero, and clearing
                // the handle lets the next step begin the second attempt.
                bomb->CancelContract(*disarm);
                EXPECT_FLOAT_EQ(bomb->GetContractProgress(), 0.0f);
                disarming = nullptr;
            }
        }
    }

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(climbTime.size(), androids.size());
    // Times are known only to the step, so the tolerance of 0.2 seconds allows four steps of
    // error.
    for (const auto& [avatar, seconds] : climbTime)
        EXPECT_NEAR(seconds, CharacterInstructionEnemyJetpackToShip::c_boardingTime, 0.2f);
    for (Fighter* f : androids) EXPECT_TRUE(f->avatar->GetMovementController()->IsOnBoardShip());
    // The bomber is the third android and is not expected to attack a system directly.
    EXPECT_EQ(attackedSystems.size(), 2u);  // both rifle androids went for the systems
    EXPECT_GE(mostBombs, 1u);
    EXPECT_LE(mostBombs, static_cast<size_t>(OnBoardBombTarget::MAX_ACTIVE_BOMBS_ALLOWED));
    EXPECT_TRUE(disarmed);
    // One cancelled attempt and one completed; a third would mean that the bomb vanished during
    // the work.
    EXPECT_EQ(disarmAttempts, 2);
    EXPECT_FALSE(botHandle);  // the bomb bot blew itself up
    EXPECT_TRUE(crewDefended);
}

// The end of the range is exclusive, so the scenario runs for the 20 seeds from 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, BoardingScenarioTest, ::testing::Range(1, 21));

}  // namespace
