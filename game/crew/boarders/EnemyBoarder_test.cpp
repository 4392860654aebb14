// Android boarders without navigation meshes or a ship: the ship's frame is the world's, its
// position the origin, and walks arrive at once, which leaves the choices and timings to observe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/boarders/AndroidBombInteractive.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidMeleeAttackTarget.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderAttackSearch.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderSabotage.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBombBotSelfDestruct.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidPlantBomb.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackMoveLockedToShip.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToShip.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToward.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/crew/boarders/OnBoardBombBotTarget.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/doors/EngineBoardingConfig.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;
using Type = EnemyAndroidBoarderController::AndroidBoarderType;

namespace {

// Stands for whatever combat puts on a system or character: counts what reaches it.
class RecordingReceiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) override { taken += info.m_maxDamage; }
    void DoPassThroughDamage(const DamageInformation&, float amount) override { taken += amount; }
    float taken = 0.0f;
};

// Stands for the presentation's exhaust effect: remembers every amount it is given.
class RecordingExhaust : public IEffectEngineExhaust {
public:
    void SetAmount(float amount) override { amounts.push_back(amount); }
    std::vector<float> amounts;
};

class FakeBoarderServices : public EnemyBoarderServices {
public:
    float GetPlayerShipMaxSpeed() const override { return maxSpeed; }
    bool IsPlayerShipEvading() const override { return evading; }
    EngineBoardingConfig* GetEngineBoardingConfig() const override { return config; }
    // Stands for the pooled explosion: an object at the point, counted.
    engine::GameObject* DoBombBotBoom(const engine::Vector3& position, engine::Transform* parent) override {
        engine::GameObject* boom = engine::Runtime::Current().CreateGameObject("Boom");
        boom->GetTransform().SetParent(parent, true);
        boom->GetTransform().SetPosition(position);
        booms.push_back(boom);
        return boom;
    }
    float maxSpeed = 10.0f;
    bool evading = false;
    EngineBoardingConfig* config = nullptr;
    std::vector<engine::GameObject*> booms;
};

// The bot's shipped count-down animation on its own object (as in the bot's template), and the
// bridge to it; the animation is advanced by hand.
EnemyAndroidBombBotAnimationTriggers* GiveCountDown(OnBoardCombatTestWorld& w, Fighter& bot,
                                                    engine::Animator*& animator) {
    engine::GameObject* countDown = w.runtime.CreateGameObject("CountDown", w.scene);
    countDown->GetTransform().SetParent(&bot.object->GetTransform(), false);
    animator = countDown->AddComponent<engine::Animator>();
    animator->SetStateMachine(w.content.Load<engine::AnimationStateMachine>("animation/BombBotCountDown.json"));
    w.runtime.BeginCreationBatch();
    auto* triggers = bot.object->AddComponent<EnemyAndroidBombBotAnimationTriggers>();
    triggers->m_animator = animator;
    triggers->m_healthState = bot.health;
    w.runtime.EndCreationBatch();
    return triggers;
}

class EnemyBoarderTest : public ::testing::Test {
protected:
    EnemyBoarderTest() {
        EnemyBoarderServices::Provide(&services);
        config = w.runtime.CreateGameObject("Engines", w.scene)->AddComponent<EngineBoardingConfig>();
        config->m_closeToShipDistance = 30.0f;
        services.config = config;
    }
    ~EnemyBoarderTest() override { EnemyBoarderServices::Withdraw(&services); }

    Fighter& Android(const std::string& name, engine::Vector3 at, Type type) {
        Fighter& f = w.Make(name, at, Team::EnemyTeam);
        auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
        controller->m_type = type;
        return f;
    }
    EnemyAndroidBoarderController* Controller(Fighter& f) {
        return f.object->GetComponent<EnemyAndroidBoarderController>();
    }
    // A boarding point whose transform sits at `at`, its offset 5 units further along +z.
    void BoardingPoint(engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject("BoardingPoint", w.scene);
        o->GetTransform().SetPosition(at);
        EngineBoardingConfig::EngineConfig c;
        c.m_offset = {0, 0, 5};
        c.m_closeToOffset = 1.0f;
        c.m_boardingPosition = &o->GetTransform();
        config->m_engineConfigs.push_back(c);
    }
    RecordingReceiver* Receiver(engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject("Receiver", w.scene);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        engine::Physics::SyncTransforms();
        return o->AddComponent<RecordingReceiver>();
    }
    ShipSystemHealth* System(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, w.scene);
        o->GetTransform().SetPosition(at);
        auto* health = o->AddComponent<ShipSystemHealth>();
        health->m_currentHealth = 100.0f;
        return health;
    }
    OnBoardBombTarget* BombSite(engine::Vector3 at, ShipSystemHealth* health = nullptr) {
        engine::GameObject* o = w.runtime.CreateGameObject("BombSite", w.scene);
        o->GetTransform().SetPosition(at);
        auto* site = o->AddComponent<OnBoardBombTarget>();
        site->m_systemHealthOptional = health;
        site->Tick();  // registers
        return site;
    }

    OnBoardCombatTestWorld w;
    FakeBoarderServices services;
    EngineBoardingConfig* config = nullptr;
};

// (evading, close, factor of the ship's top speed)
class JetpackSpeedTest : public ::testing::TestWithParam<std::tuple<bool, bool, float>> {};

TEST_P(JetpackSpeedTest, TheJetpackOutpacesTheShipUnlessItEvades) {
    const auto [evading, close, factor] = GetParam();
    engine::Runtime runtime;  // the answer is provided in its slot
    FakeBoarderServices services;
    services.maxSpeed = 20.0f;
    services.evading = evading;
    EnemyBoarderServices::Provide(&services);
    EXPECT_FLOAT_EQ(EnemyAndroidBoarderController::GetJetpackSpeed(close), 20.0f * factor);
    EnemyBoarderServices::Withdraw(&services);
}

INSTANTIATE_TEST_SUITE_P(Factors, JetpackSpeedTest,
                         ::testing::Values(std::make_tuple(false, false, 1.25f), std::make_tuple(false, true, 1.1f),
                                           std::make_tuple(true, false, 0.9f), std::make_tuple(true, true, 0.9f)));

TEST_F(EnemyBoarderTest, AnAndroidFarFromTheShipForFortyFiveSecondsIsRemovedAndComingBackResetsTheCount) {
    Fighter& f = Android("Drifter", {0, 0, 100}, Type::Default);
    f.avatar->GetMovementController()->UnlockMovementToDetached();
    ASSERT_FALSE(f.avatar->GetMovementController()->IsOnBoardShip());
    EnemyAndroidBoarderController* controller = Controller(f);
    const engine::Handle<engine::GameObject> object(f.object);

    for (int i = 0; i < 400; ++i) controller->Tick(0.1f);  // 40 s
    f.object->GetTransform().SetPosition({0, 0, 10});      // back within reach
    controller->Tick(0.1f);
    EXPECT_FLOAT_EQ(controller->m_timeToDestroy, 0.0f);
    f.object->GetTransform().SetPosition({0, 0, 100});
    for (int i = 0; i < 440; ++i) controller->Tick(0.1f);  // 44 s
    w.runtime.Step(0.0);
    ASSERT_TRUE(object);
    for (int i = 0; i < 15; ++i) controller->Tick(0.1f);
    w.runtime.Step(0.0);
    EXPECT_FALSE(object);
}

TEST_F(EnemyBoarderTest, ADriftingAndroidQueuesAnApproachAndAnAndroidAboardItsTypesSearch) {
    Fighter& drifter = Android("Drifter", {0, 0, 100}, Type::Bomber);
    drifter.avatar->GetMovementController()->UnlockMovementToDetached();
    Controller(drifter)->Tick(0.1f);
    auto* approach = dynamic_cast<CharacterInstructionEnemyJetpackToShip*>(drifter.runner->GetCurrentInstruction());
    ASSERT_NE(approach, nullptr);
    EXPECT_FLOAT_EQ(approach->m_startDelay, 3.0f);

    Fighter& rifle = Android("Rifle", {0, 0, 0}, Type::Default);
    Fighter& bomber = Android("Bomber", {1, 0, 0}, Type::Bomber);
    Controller(rifle)->Tick(0.1f);
    Controller(bomber)->Tick(0.1f);
    EXPECT_NE(dynamic_cast<CharacterInstructionEnemyAndroidBoarderAttackSearch*>(rifle.runner->GetCurrentInstruction()),
              nullptr);
    EXPECT_NE(dynamic_cast<CharacterInstructionEnemyAndroidBoarderSabotage*>(bomber.runner->GetCurrentInstruction()),
              nullptr);
}

TEST_F(EnemyBoarderTest, TwoAndroidsNeverShareABoardingPointAndTheClimbTakesTenSecondsOfFourShrinkingBobs) {
    BoardingPoint({0, 0, 10});
    Fighter& first = Android("First", {0, 0, 40}, Type::Default);
    Fighter& second = Android("Second", {0, 0, 45}, Type::Default);
    CharacterInstructionEnemyJetpackToShip a(first.avatar, 0.0f, nullptr);
    CharacterInstructionEnemyJetpackToShip b(second.avatar, 0.0f, nullptr);
    a.DoBegin();
    b.DoBegin();
    const float dt = 0.05f;
    for (int i = 0; i < 400 && a.m_currentState != CharacterInstructionEnemyJetpackToShip::State::NavigatingToEngine;
         ++i) {
        a.Run(dt);
        b.Run(dt);
    }
    ASSERT_EQ(a.m_currentState, CharacterInstructionEnemyJetpackToShip::State::NavigatingToEngine);
    ASSERT_TRUE(config->m_engineConfigs[0].IsReserved());
    // The second waits at the close-to-ship distance without a point.
    EXPECT_EQ(b.m_currentState, CharacterInstructionEnemyJetpackToShip::State::NavigatingToShip);
    const engine::Vector3 waiting = second.object->GetTransform().GetPosition();
    EXPECT_NEAR(waiting.Magnitude(), 30.0f, 1.0f);

    int ticks = 0;
    int peaks = 0;
    float previousLift = 0.0f;
    float rising = true;
    float firstPeak = 0.0f;
    float lastPeak = 0.0f;
    InstructionBaseRunResult result = InstructionBaseRunResult::IsStillRunning;
    while (result == InstructionBaseRunResult::IsStillRunning && ticks < 1000) {
        result = a.Run(dt);
        b.Run(dt);
        ++ticks;
        const float lift = first.object->GetTransform().GetPosition().y;
        if (rising && lift < previousLift && previousLift > 0.0f) {
            ++peaks;
            if (peaks == 1) firstPeak = previousLift;
            lastPeak = previousLift;
        }
        rising = lift >= previousLift;
        previousLift = lift;
    }
    EXPECT_NEAR(ticks * dt, CharacterInstructionEnemyJetpackToShip::c_boardingTime, 2 * dt);
    EXPECT_EQ(peaks, 4);
    EXPECT_GT(firstPeak, lastPeak);
    EXPECT_LE(firstPeak, 2.5f);
    EXPECT_NEAR(first.object->GetTransform().GetPosition().z, 10.0f, 1e-3f);
    EXPECT_TRUE(first.avatar->GetMovementController()->IsOnBoardShip());
    EXPECT_EQ(b.m_currentState, CharacterInstructionEnemyJetpackToShip::State::NavigatingToShip);

    a.DoFinish();  // frees the point: the second takes it
    EXPECT_FALSE(config->m_engineConfigs[0].IsReserved());
    b.Run(dt);
    EXPECT_EQ(b.m_currentState, CharacterInstructionEnemyJetpackToShip::State::NavigatingToEngineOffset);
    EXPECT_TRUE(config->m_engineConfigs[0].IsReserved());
    b.DoCancel();
    EXPECT_FALSE(config->m_engineConfigs[0].IsReserved());
}

TEST_F(EnemyBoarderTest, ABombBotThatDriftsBackOutFreesItsPointAndLandsFeetFirstWhenItComesIn) {
    BoardingPoint({0, 0, 10});
    Fighter& bot = Android("BombBot", {0, 0, 25}, Type::BombBot);
    auto* exhaust = bot.object->AddComponent<RecordingExhaust>();
    engine::GameObject* sphere = w.runtime.CreateGameObject("SoftCollider", nullptr, bot.object);
    Controller(bot)->m_softCollider = sphere->AddComponent<engine::SphereCollider>();
    sphere->SetActive(false);
    CharacterInstructionEnemyJetpackToward toward(bot.avatar, nullptr, exhaust, {0, 1, 0});
    toward.DoBegin();
    EXPECT_EQ(exhaust->amounts, std::vector<float>{1.0f}) << "full burn from the start";
    toward.Run(0.05f);
    ASSERT_NE(toward.m_boardingConfig, nullptr);
    EXPECT_TRUE(config->m_engineConfigs[0].IsReserved());
    EXPECT_TRUE(sphere->GetActiveSelf()) << "kept clear of others on its way to the point";

    bot.object->GetTransform().SetPosition({0, 0, 45});  // knocked back out of reach
    toward.Run(0.05f);
    EXPECT_EQ(toward.m_boardingConfig, nullptr);
    EXPECT_FALSE(config->m_engineConfigs[0].IsReserved());
    EXPECT_FALSE(toward.m_landing);

    InstructionBaseRunResult result = InstructionBaseRunResult::IsStillRunning;
    int ticks = 0;
    bool throttled = false;
    for (; ticks < 2000 && result == InstructionBaseRunResult::IsStillRunning; ++ticks) {
        const float distance = (engine::Vector3(0, 0, 10) - bot.object->GetTransform().GetPosition()).Magnitude();
        const bool landing = toward.m_landing;
        exhaust->amounts.clear();
        result = toward.Run(0.05f);
        ASSERT_FALSE(exhaust->amounts.empty());
        // Landing, the burn eases off with the distance left (15 units and more: full).
        if (landing) {
            EXPECT_FLOAT_EQ(exhaust->amounts.back(), std::min(distance / 15.0f, 1.0f));
        } else if (!toward.m_landing) {
            EXPECT_FLOAT_EQ(exhaust->amounts.back(), 1.0f);
        }
        if (landing && distance < 7.5f) throttled = true;
    }
    ASSERT_EQ(result, InstructionBaseRunResult::IsFinished);
    EXPECT_TRUE(throttled);
    EXPECT_FALSE(sphere->GetActiveSelf()) << "none while it lands";
    toward.DoFinish();
    EXPECT_FALSE(config->m_engineConfigs[0].IsReserved());
    EXPECT_LT((bot.object->GetTransform().GetPosition() - engine::Vector3(0, 0, 10)).Magnitude(), 1e-3f);
    EXPECT_TRUE(bot.avatar->GetMovementController()->IsOnBoardShip());
}

TEST_F(EnemyBoarderTest, ALockedBurnLightsTheExhaustOnlyOnceItsDelayIsOverAndPutsItOutAtTheEnd) {
    Fighter& bot = Android("BombBot", {0, 0, 25}, Type::BombBot);
    auto* exhaust = bot.object->AddComponent<RecordingExhaust>();
    CharacterInstructionEnemyJetpackMoveLockedToShip burn(bot.avatar, {0, 1, 0}, {0, 0, 1}, 3.0f, 1.0f, nullptr, false,
                                                          true, exhaust);
    burn.Run(0.5f);
    EXPECT_TRUE(exhaust->amounts.empty());
    burn.Run(0.6f);
    EXPECT_EQ(exhaust->amounts, std::vector<float>{1.0f});
    while (burn.Run(0.5f) == InstructionBaseRunResult::IsStillRunning) {}
    burn.DoFinish();
    EXPECT_EQ(exhaust->amounts, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(EnemyBoarderTest, AnAndroidWithinReachAndFacingItsTargetPunchesWithAlternatingHands) {
    w.MakeGrid(5, 5);
    Fighter& android = Android("Brawler", {2, 0, 1}, Type::Default);
    android.target->SetGridSquare(w.grid->GetGridSquare(2, 1));
    Fighter& crew = w.Make("Crew", {2, 0, 1.8f}, Team::PlayerTeam);  // straight ahead, within reach
    crew.target->SetGridSquare(w.grid->GetGridSquare(2, 2));
    w.grid->GetGridSquare(2, 2)->m_lineOfSightToThisPositions = {{1, 1}};
    auto melee = std::make_shared<CharacterInstructionEnemyAndroidMeleeAttackTarget>(android.avatar, crew.target);
    const bool first = melee->m_mirrorPunchAttack;
    android.runner->QueueAction(melee, false);
    melee->Run(0.1f);
    auto* punch = dynamic_cast<CharacterInstructionDoMeleeAttack*>(android.runner->GetCurrentInstruction());
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(punch->m_mirrorPunch, first);
    EXPECT_EQ(melee->m_mirrorPunchAttack, !first);

    Fighter& far = Android("Far", {0, 0, 0}, Type::Default);  // out of reach: no punch
    far.target->SetGridSquare(w.grid->GetGridSquare(0, 0));
    auto reaching = std::make_shared<CharacterInstructionEnemyAndroidMeleeAttackTarget>(far.avatar, crew.target);
    far.runner->QueueAction(reaching, false);
    reaching->Run(0.1f);
    EXPECT_EQ(far.runner->GetCurrentInstruction(), reaching.get());
}

TEST_F(EnemyBoarderTest, TheBobIsFlatForAClimbOfNoLength) {
    EXPECT_FLOAT_EQ(CharacterInstructionEnemyJetpackToShip::GetBob(0.0f, 0.3f), 0.0f);
    EXPECT_FLOAT_EQ(CharacterInstructionEnemyJetpackToShip::GetBob(5.0f, 0.0625f), 2.5f * (1.0f - 0.0625f));
    EXPECT_NEAR(CharacterInstructionEnemyJetpackToShip::GetBob(5.0f, 1.0f), 0.0f, 1e-5f);
}

TEST_F(EnemyBoarderTest, WithTwoSitesOutOfPlayABomberFightsWithItsPistolInsteadOfPlanting) {
    Fighter& bomber = Android("Bomber", {0, 0, 0}, Type::Bomber);
    OnBoardBombTarget* bombed = BombSite({3, 0, 0});
    OnBoardBombTarget* planting = BombSite({6, 0, 0});
    BombSite({9, 0, 0});
    bombed->SetBombAtSite(bombed);  // any live component stands for the bomb
    auto sabotage = std::make_shared<CharacterInstructionEnemyAndroidBoarderSabotage>(bomber.avatar, nullptr);
    bomber.runner->QueueAction(sabotage, false);

    // One out of play: it plants at the free one.
    sabotage->Run(1.6f);
    auto* plant = dynamic_cast<CharacterInstructionEnemyAndroidPlantBomb*>(bomber.runner->GetCurrentInstruction());
    ASSERT_NE(plant, nullptr);
    EXPECT_NE(plant->m_bombTarget.Get(), bombed);
    bomber.runner->CancelAll();

    planting->SetIsBeingPlantingBy(bomber.avatar);
    sabotage = std::make_shared<CharacterInstructionEnemyAndroidBoarderSabotage>(bomber.avatar, nullptr);
    bomber.runner->QueueAction(sabotage, false);
    sabotage->Run(1.6f);
    EXPECT_EQ(bomber.runner->GetCurrentInstruction(), sabotage.get());
    EXPECT_TRUE(sabotage->IsFightingWithPistol());
    EXPECT_TRUE(bomber.finder->m_ignoreLineOfSight);
}

TEST_F(EnemyBoarderTest, ABomberThatBeginsPlantingWithTwoOtherSitesOutOfPlayGivesUpAndFreesTheSite) {
    Fighter& bomber = Android("Bomber", {0, 0, 0}, Type::Bomber);
    BombSite({3, 0, 0})->SetBombAtSite(config);
    BombSite({6, 0, 0})->SetBombAtSite(config);
    OnBoardBombTarget* site = BombSite({9, 0, 0});
    CharacterInstructionEnemyAndroidPlantBomb plant(bomber.avatar, site);
    plant.DoBegin();
    EXPECT_EQ(site->GetIsBeingPlantedBy(), bomber.avatar);
    EXPECT_EQ(plant.Run(0.1f), InstructionBaseRunResult::IsFinished);
    plant.DoFinish();
    EXPECT_EQ(site->GetIsBeingPlantedBy(), nullptr);
}

class BombTest : public EnemyBoarderTest {
protected:
    BombTest() {
        system = System("Oxygen", {0, 0, 0});
        site = BombSite({0, 0, 0}, system);
        engine::GameObject* o = w.runtime.CreateGameObject("Bomb", w.scene);
        bomb = o->AddComponent<AndroidBombInteractive>();
        bomb->m_detonationTime = 20.0f;  // count-down speed 0.5
        bomb->m_disarmTimeStandardSeconds = 5.0f;
        bomb->m_explodeRange = 3.0f;
        bomb->m_maxDamage = 40.0f;
        bomb->m_minDamage = 40.0f;
        bomb->SetTarget(site);
        bomb->Start();
        handle = o;
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.1f)); ++i) bomb->Tick(0.1f);
    }
    ShipSystemHealth* system = nullptr;
    OnBoardBombTarget* site = nullptr;
    AndroidBombInteractive* bomb = nullptr;
    engine::Handle<engine::GameObject> handle;
};

TEST_F(BombTest, ACancelledDisarmLosesItsWorkAndTheCountDownStopsOnlyWhileSomeoneWorks) {
    Fighter& crew = w.Make("Engineer", {1, 0, 0}, Team::PlayerTeam);
    EXPECT_EQ(site->m_bombAtSite.Get(), bomb);
    EXPECT_FALSE(site->IsTargetable());

    Wait(10.0f);  // half the count-down
    auto contract = bomb->CreateContract(crew.avatar, *bomb->GetInteraction(crew.avatar));
    bomb->StartContract(*contract, nullptr);
    EXPECT_EQ(bomb->GetBeingDisarmedBy(), crew.avatar);
    Wait(30.0f);  // frozen meanwhile
    EXPECT_FALSE(bomb->PumpContract(2.0f));
    EXPECT_FLOAT_EQ(bomb->GetContractProgress(), 0.4f);
    bomb->CancelContract(*contract);
    EXPECT_FLOAT_EQ(bomb->GetContractProgress(), 0.0f);
    EXPECT_EQ(bomb->GetBeingDisarmedBy(), nullptr);

    Wait(9.8f);  // the count-down ran on: nearly out
    w.runtime.Step(0.0);
    ASSERT_TRUE(handle);
    contract = bomb->CreateContract(crew.avatar, *bomb->GetInteraction(crew.avatar));
    bomb->StartContract(*contract, nullptr);
    EXPECT_FALSE(bomb->PumpContract(4.9f));  // the full disarm time again
    EXPECT_TRUE(bomb->PumpContract(0.2f));
    bomb->FinishContract(*contract, nullptr);
    w.runtime.Step(0.0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(system->IsDestroyed());
    EXPECT_TRUE(site->IsTargetable());
}

TEST_F(EnemyBoarderTest, TheShippedBombShowsItsDisarmOverItAndLeavesItsEffectWhereItWasDisarmed) {
    w.runtime.CreateGameObject("PoolManager", w.scene)->AddComponent<PoolManager>();
    engine::GameObject* effectTemplate = w.runtime.CreateGameObject("DisarmEffect", w.scene);
    effectTemplate->SetActive(false);
    auto* shipped = w.content.Load<engine::Template>("templates/boarders/AndroidBomb.json");
    ASSERT_NE(shipped, nullptr);
    engine::GameObject* o = w.content.Instantiate(*shipped, nullptr, w.scene);
    o->GetTransform().SetPosition({2, 0, 3});
    auto* bomb = o->GetComponent<AndroidBombInteractive>();
    bomb->m_disarmEffect = effectTemplate;
    o->SetActive(true);
    bomb->Start();
    ShipSystemOverlayWithProgress* overlay = bomb->GetDisarmOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->IsOverlayEnabled());
    const engine::Handle<engine::GameObject> overlayObject(&overlay->GetGameObject());

    Fighter& crew = w.Make("Engineer", {1, 0, 3}, Team::PlayerTeam);
    auto contract = bomb->CreateContract(crew.avatar, *bomb->GetInteraction(crew.avatar));
    bomb->StartContract(*contract, nullptr);
    EXPECT_TRUE(overlay->IsOverlayEnabled());
    bomb->PumpContract(1.0f);
    EXPECT_FALSE(overlay->IsNormal()) << "it shows the progress";
    bomb->CancelContract(*contract);
    EXPECT_TRUE(overlay->IsNormal());

    contract = bomb->CreateContract(crew.avatar, *bomb->GetInteraction(crew.avatar));
    bomb->StartContract(*contract, nullptr);
    while (!bomb->PumpContract(0.5f)) {}
    bomb->FinishContract(*contract, nullptr);
    std::vector<engine::Transform*> all;
    w.runtime.FindObjectsOfType(all);
    std::vector<engine::GameObject*> effects;
    for (engine::Transform* t : all)
        if (engine::GameObject* e = &t->GetGameObject(); e != effectTemplate && e->GetName() == "DisarmEffect")
            effects.push_back(e);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().GetPosition(), engine::Vector3(2, 0, 3));
    w.runtime.Step(0.0);
    EXPECT_FALSE(overlayObject) << "the overlay goes with the bomb";
}

TEST_F(BombTest, AnUndisarmedBombDestroysItsSystemAndSplashesThoseNear) {
    RecordingReceiver* near = Receiver({1, 0, 0});
    Wait(19.8f);
    EXPECT_FALSE(system->IsDestroyed());
    Wait(0.3f);
    EXPECT_TRUE(system->IsDestroyed());
    EXPECT_FLOAT_EQ(near->taken, 40.0f);
    // Its blast looks a quarter of its reach on every axis.
    ASSERT_EQ(services.booms.size(), 1u);
    EXPECT_EQ(services.booms[0]->GetTransform().GetPosition(), bomb->GetTransform().GetPosition());
    EXPECT_EQ(services.booms[0]->GetTransform().GetLocalScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
    w.runtime.Step(0.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(site->m_bombAtSite.Get(), nullptr);
}

TEST_F(EnemyBoarderTest, ABombBotWithoutASiteFallsBackToTheAttackSearch) {
    engine::LogCapture log;
    Fighter& bot = Android("BombBot", {0, 0, 0}, Type::BombBot);
    Controller(bot)->Tick(0.1f);
    EXPECT_NE(dynamic_cast<CharacterInstructionEnemyAndroidBoarderAttackSearch*>(bot.runner->GetCurrentInstruction()),
              nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    bot.runner->CancelAll();
    Controller(bot)->Tick(0.1f);  // said once
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(EnemyBoarderTest, ABombBotTakesAFreeSiteCountsDownAndBlowsUpWhatIsNear) {
    engine::GameObject* siteObject = w.runtime.CreateGameObject("BombBotSite", w.scene);
    auto* site = siteObject->AddComponent<OnBoardBombBotTarget>();
    engine::GameObject* takenObject = w.runtime.CreateGameObject("TakenSite", w.scene);
    auto* taken = takenObject->AddComponent<OnBoardBombBotTarget>();
    Fighter& other = Android("OtherBot", {5, 0, 0}, Type::BombBot);
    taken->SetBombBotAssigned(other.avatar);

    Fighter& bot = Android("BombBot", {0, 0, 0}, Type::BombBot);
    engine::Animator* animator = nullptr;
    auto* triggers = GiveCountDown(w, bot, animator);
    Controller(bot)->m_bombBotAnimTriggers = triggers;
    RecordingReceiver* near = Receiver({1, 0, 0});

    Controller(bot)->Tick(0.1f);
    auto* selfDestruct =
        dynamic_cast<CharacterInstructionEnemyAndroidBombBotSelfDestruct*>(bot.runner->GetCurrentInstruction());
    ASSERT_NE(selfDestruct, nullptr);
    selfDestruct->DoBegin();
    EXPECT_EQ(selfDestruct->m_target.Get(), site);  // the free one
    EXPECT_EQ(site->GetBombBotAssigned(), bot.avatar);
    selfDestruct->Run(0.1f);  // arrives: the count-down starts
    EXPECT_TRUE(triggers->IsCountingDown());
    const engine::Handle<engine::GameObject> handle(bot.object);
    // The animation's ten seconds, not a clock of the instruction's own.
    for (int i = 0; i < 95; ++i) {
        animator->Advance(0.1f);
        selfDestruct->Run(0.1f);
    }
    EXPECT_FLOAT_EQ(near->taken, 0.0f);
    EXPECT_TRUE(bot.health->m_nearlyInvincible) << "past the point of no return";
    animator->Advance(1.0f);
    selfDestruct->Run(0.1f);
    EXPECT_FLOAT_EQ(near->taken, CharacterInstructionEnemyAndroidBombBotSelfDestruct::c_maxDamage);
    ASSERT_EQ(services.booms.size(), 1u);
    EXPECT_EQ(services.booms[0]->GetTransform().GetPosition(), bot.object->GetTransform().GetPosition());
    EXPECT_EQ(services.booms[0]->GetTransform().GetLocalScale(), engine::Vector3::One);
    EXPECT_EQ(site->GetBombBotAssigned(), nullptr);
    w.runtime.Step(0.0);
    EXPECT_FALSE(handle);
}

}  // namespace

namespace {

// (template, type) of every android boarder.
class AndroidTemplateTest : public ::testing::TestWithParam<std::tuple<const char*, Type>> {};

TEST_P(AndroidTemplateTest, TheTemplateCarriesAWiredBrainThatFliesToTheShip) {
    const auto [path, type] = GetParam();
    OnBoardCombatTestWorld w;
    const engine::Template* t = w.content.Load<engine::Template>(path);
    ASSERT_NE(t, nullptr);
    engine::GameObject* android = w.content.Instantiate(*t);
    ASSERT_NE(android, nullptr);
    auto* controller = android->GetComponent<EnemyAndroidBoarderController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->m_type, type);
    EXPECT_NE(controller->GetVoiceAudio(), nullptr);
    ASSERT_NE(controller->m_jetpackParticleFxNode.Get(), nullptr);
    EXPECT_FALSE(controller->m_jetpackParticleFxNode->GetActiveSelf());
    EXPECT_EQ(type == Type::BombBot, controller->m_bombBotAnimTriggers.Get() != nullptr);
    EXPECT_NE(android->GetComponent<DamageReceiver>(), nullptr);
    controller->JetpackToEngine(1.0f);
    CharacterAvatar* avatar = android->GetComponent<CharacterAvatar>();
    EXPECT_NE(dynamic_cast<CharacterInstructionEnemyJetpackMoveLockedToShip*>(
                  avatar->GetInstructionRunner()->GetCurrentInstruction()),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boarders, AndroidTemplateTest,
                         ::testing::Values(std::make_tuple("templates/boarders/AndroidBoarder.json", Type::Default),
                                           std::make_tuple("templates/boarders/AndroidBomber.json", Type::Bomber),
                                           std::make_tuple("templates/boarders/AndroidBombBot.json", Type::BombBot)));

}  // namespace

namespace {

class RewardServices : public EnemyBoarderServices {
public:
    void ModifyCurrentXP(int amount) override { xp += amount; }
    void PrepareExperienceLabel(int amount) override { prepared.push_back(amount); }
    void AddUserStatistic(const std::string& name, int amount) override {
        if (name == "BoardersKilled") killed += amount;
    }
    void SetBalanceInfluencerValue(const engine::Component* influencer, float value) override {
        influence.emplace_back(influencer, value);
    }
    void SetMusicTrigger(const std::string& trigger, bool raised) override { music[trigger] += raised ? 1 : -1; }
    int xp = 0;
    std::vector<int> prepared;
    int killed = 0;
    std::vector<std::pair<const engine::Component*, float>> influence;
    std::map<std::string, int> music;
};

// Stands for the mission's balance influencer on the boarder.
class InfluencerStandIn : public engine::Component {};

class BoarderDeathTest : public ::testing::Test {
protected:
    BoarderDeathTest() { EnemyBoarderServices::Provide(&services); }
    ~BoarderDeathTest() override { EnemyBoarderServices::Withdraw(&services); }
    EnemyAndroidBoarderController* Android(int xp) {
        Fighter& f = w.Make("Android", {0, 0, 0}, Team::EnemyTeam);
        auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
        controller->m_xpGainedOnDeath = xp;
        fighter = &f;
        return controller;
    }
    OnBoardCombatTestWorld w;
    RewardServices services;
    Fighter* fighter = nullptr;
};

TEST_F(BoarderDeathTest, EveryKillCountsAndEarnsItsExperienceAndTheDeathInstructionTakesOver) {
    EnemyAndroidBoarderController* controller = Android(25);
    fighter->health->InstantIncapacitate(true);  // no damage record
    EXPECT_EQ(services.killed, 1);
    EXPECT_EQ(services.xp, 25);
    EXPECT_TRUE(controller->m_isDead);
    EXPECT_NE(dynamic_cast<CharacterInstructionDeadAndDestroy*>(fighter->runner->GetCurrentInstruction()), nullptr);
    controller->Tick(0.1f);  // a dead android queues nothing more
    EXPECT_NE(dynamic_cast<CharacterInstructionDeadAndDestroy*>(fighter->runner->GetCurrentInstruction()), nullptr);
}

TEST_F(BoarderDeathTest, TheBoarderWeighsInTheBalanceUntilItDiesAndKeepsItsMusicUpOnlyWhileEnabled) {
    Fighter& f = w.Make("Android", {0, 0, 0}, Team::EnemyTeam);
    f.object->SetActive(false);  // wired before it wakes, as content would be
    auto* controller = f.object->AddComponent<EnemyAndroidBoarderController>();
    auto* influencer = f.object->AddComponent<InfluencerStandIn>();
    controller->m_balanceInfluencer = influencer;
    controller->m_musicTrigger = "Boarders";
    f.object->SetActive(true);
    ASSERT_EQ(services.influence.size(), 1u);
    EXPECT_EQ(services.influence[0], std::make_pair(static_cast<const engine::Component*>(influencer), 1.0f));
    EXPECT_EQ(services.music["Boarders"], 1);
    controller->SetEnabled(false);
    EXPECT_EQ(services.music["Boarders"], 0);
    controller->SetEnabled(false);  // a second disable withdraws nothing more
    EXPECT_EQ(services.music["Boarders"], 0);
    controller->SetEnabled(true);
    EXPECT_EQ(services.music["Boarders"], 1);

    f.health->InstantIncapacitate(true);
    ASSERT_EQ(services.influence.size(), 2u);
    EXPECT_EQ(services.influence[1].second, 0.0f);
    w.runtime.DestroyImmediate(f.object);
    EXPECT_EQ(services.music["Boarders"], 0);  // a destroyed boarder leaves the music
}

TEST_F(BoarderDeathTest, ABoarderWithoutInfluencerOrMusicAsksForNeither) {
    EnemyAndroidBoarderController* controller = Android(10);
    controller->SetEnabled(false);
    fighter->health->InstantIncapacitate(true);
    EXPECT_TRUE(services.influence.empty());
    EXPECT_TRUE(services.music.empty());
}

// Its label's text is made as the boarder arrives, wired as content wires it before it wakes.
TEST_F(BoarderDeathTest, ABoarderWorthExperienceHasItsLabelMadeAheadAsItWakes) {
    for (const int xp : {15, 0}) {
        Fighter& f = w.Make("Android" + std::to_string(xp), {0, 0, 0}, Team::EnemyTeam);
        f.object->SetActive(false);
        f.object->AddComponent<EnemyAndroidBoarderController>()->m_xpGainedOnDeath = xp;
        services.prepared.clear();
        f.object->SetActive(true);
        EXPECT_EQ(services.prepared, xp ? std::vector<int>{xp} : std::vector<int>{}) << xp;
    }
}

TEST_F(BoarderDeathTest, ABoarderWorthNoExperienceAddsNone) {
    Android(0);
    fighter->health->InstantIncapacitate(true);
    EXPECT_EQ(services.killed, 1);
    EXPECT_EQ(services.xp, 0);
}

}  // namespace

namespace {

class CasualServices : public EnemyBoarderServices {
public:
    bool IsCasualCampaign() const override { return casual; }
    bool casual = false;
};

// A bomb at the reactor: on the gentlest campaign it spares the reactor, else it goes sub-critical.
class ReactorBombTest : public ::testing::TestWithParam<bool> {};

TEST_P(ReactorBombTest, ABombAtTheReactorPushesItSubCriticalExceptOnCasual) {
    CasualServices services;
    services.casual = GetParam();
    {
        OnBoardCombatTestWorld w;
        EnemyBoarderServices::Provide(&services);
        engine::GameObject* core = w.runtime.CreateGameObject("Reactor", w.scene);
        auto* reactor = core->AddComponent<ShipSystemHealthReactor>();
        engine::GameObject* siteObject = w.runtime.CreateGameObject("BombSite", w.scene);
        auto* site = siteObject->AddComponent<OnBoardBombTarget>();
        site->m_systemHealthOptional = reactor;
        auto* bomb = w.runtime.CreateGameObject("Bomb", w.scene)->AddComponent<AndroidBombInteractive>();
        bomb->m_detonationTime = 1.0f;
        bomb->SetTarget(site);
        bomb->Start();
        for (int i = 0; i < 11; ++i) bomb->Tick(0.1f);
        EXPECT_EQ(reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::SubCritical, !GetParam());
        EnemyBoarderServices::Withdraw(&services);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, ReactorBombTest, ::testing::Bool());

}  // namespace

namespace {

TEST(BombBotAnimationTriggers, TheCountDownAnimationEndsInTheBlastAndItsFinalStateMakesTheBotNearlyInvincible) {
    OnBoardCombatTestWorld w;
    Fighter& bot = w.Make("BombBot", {0, 0, 0}, Team::EnemyTeam);
    engine::Animator* animator = nullptr;
    EnemyAndroidBombBotAnimationTriggers* triggers = GiveCountDown(w, bot, animator);

    animator->Advance(20.0f);
    EXPECT_FALSE(triggers->ShouldExplode()) << "not counting yet";
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    // Called off before the final state, the count-down goes back to rest and starts over.
    triggers->BeginDetonation();
    animator->Advance(0.1f);
    animator->Advance(5.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "CountDown");
    triggers->CancelDetonate();
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(bot.health->m_nearlyInvincible);

    // At double speed the ten seconds take five; the last three make the bot nearly invincible.
    triggers->BeginDetonation();
    triggers->ScaleTimescale(2.0f);
    animator->Advance(0.05f);
    animator->Advance(3.0f);
    EXPECT_FALSE(bot.health->m_nearlyInvincible);
    animator->Advance(1.0f);
    animator->Advance(0.05f);  // the state changes at the start of a step
    EXPECT_EQ(animator->GetCurrentStateName(), "CountDownFinal");
    EXPECT_TRUE(bot.health->m_nearlyInvincible);
    EXPECT_FALSE(triggers->ShouldExplode());
    triggers->CancelDetonate();  // too late to stop it
    animator->Advance(2.0f);
    EXPECT_TRUE(triggers->ShouldExplode());
}

}  // namespace

namespace {

// The shipped player ship, its systems at full health and listed as the boarders' targets.
engine::GameObject* PlaceShippedShip(OnBoardCombatTestWorld& w) {
    auto* shipTemplate = w.content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    if (!shipTemplate) return nullptr;
    engine::GameObject* ship = w.content.Instantiate(*shipTemplate);
    ship->SetActive(true);
    w.runtime.Step(0.0);  // the systems start at full health
    std::vector<OnBoardSystemTarget*> systemTargets;
    ship->GetComponentsInChildren(systemTargets);
    for (OnBoardSystemTarget* t : systemTargets) t->Tick();
    return ship;
}

TEST(BoarderTargetsShipped, ThePlayerShipOffersBoardersItsSystemsBombSitesAndBombBotSites) {
    OnBoardCombatTestWorld w;
    engine::GameObject* ship = PlaceShippedShip(w);
    ASSERT_NE(ship, nullptr);
    std::vector<OnBoardBombTarget*> bombSites;
    ship->GetComponentsInChildren(bombSites);
    for (OnBoardBombTarget* t : bombSites) t->Tick();

    const auto& systems = w.manager->GetPlayerShipSystemTarget();
    EXPECT_EQ(systems.size(), 8u);
    EXPECT_EQ(std::count_if(systems.begin(), systems.end(), [](const auto& t) { return t->IsReactor(); }), 1);
    EXPECT_EQ(std::count_if(systems.begin(), systems.end(), [](const auto& t) { return t->IsConduit(); }), 4);
    for (const auto& t : systems) EXPECT_NE(t->GetRoom(), nullptr);
    EXPECT_EQ(w.manager->GetPlayerShipBombTargets().size(), 4u);
    for (const auto& site : w.manager->GetPlayerShipBombTargets()) {
        ASSERT_NE(site->GetRandomValidBombPrefab(), nullptr);
        EXPECT_TRUE(site->GetRandomValidBombPrefab()->IsSet());
    }
    EXPECT_EQ(w.manager->GetPlayerShipBombBotTargets().size(), 2u);
    EXPECT_NE(CharacterInstructionEnemyAndroidBoarderSabotage::ChooseBombSite(), nullptr);
    EXPECT_NE(CharacterInstructionEnemyAndroidBombBotSelfDestruct::ChooseSite(), nullptr);
}

TEST(BoarderTargetsShipped, ARifleAndroidShootsEveryTargetableSystemButTheReactor) {
    OnBoardCombatTestWorld w;
    ASSERT_NE(PlaceShippedShip(w), nullptr);
    std::set<const OnBoardSystemTarget*> expected;
    for (const auto& t : w.manager->GetPlayerShipSystemTarget())
        if (t->IsTargetable() && !t->IsReactor()) expected.insert(t.Get());
    ASSERT_GE(expected.size(), 2u);

    onboard_test::Fighter& rifle = w.Make("Rifle", {0, 0, 0}, OnBoardTarget::TargetTeam::EnemyTeam);
    std::set<const OnBoardSystemTarget*> shot;
    for (int draw = 0; draw < 80; ++draw) {
        auto search = std::make_shared<CharacterInstructionEnemyAndroidBoarderAttackSearch>(rifle.avatar, nullptr);
        rifle.runner->TotalBreakingReset();
        rifle.runner->QueueAction(search, true);
        search->Run(CharacterInstructionEnemyAndroidBoarderAttackSearch::c_nextActionDelay);
        auto* attack = dynamic_cast<CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed*>(
            rifle.runner->GetCurrentInstruction());
        ASSERT_NE(attack, nullptr);
        shot.insert(attack->m_currentTarget.Get());
    }
    EXPECT_EQ(shot, expected);
}

}  // namespace
