// The away level's working objects: a machine shot to pieces and repaired at the worker's speed,
// the resource pods counted per reward type, a lever, and who may be ordered to shoot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismBreakRepairable.h"
#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"
#include "game/awayteam/objects/AwayTeamMissionObjectiveOptionalCounter.h"
#include "game/awayteam/objects/AwayTeamRepairableInteractive.h"
#include "game/awayteam/objects/AwayTeamResourcePodInteractive.h"
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

// Logs one character per signal, so a test can check both the number and the order of switch
// calls: "+-" means one switch-on followed by one switch-off.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

// Hit events as the standard receiver raises them.
class Receiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation&) override {}
    void DoPassThroughDamage(const DamageInformation&, float) override {}
    // The machine asks for this event in Start to subscribe and again in OnDestroy to unsubscribe,
    // so both calls have to return the same object.
    DamageEvent* GetDamageEvent() override { return &hits; }
    // Raises the event directly, past the two empty damage overrides above. A hit reaches the
    // machine only after its Start has subscribed, so tests run a Step before the first Hit.
    void Hit(float amount) { hits.Invoke(DamageInformation{}, amount, {}, {}, true); }
    DamageEvent hits;
};

// One object plays user, repairer and carrier, which is why GetRepairer and GetCarrier return
// this. It is not a CharacterAvatar, so the weapon check in AwayTeamInteractiveShootable reaches
// it through GetCarrier.
class Worker : public InteractiveItemUser, public InteractiveItemRepairer, public CarryableItemCarrier {
public:
    PositionConverter* GetPositionConverter() const override { return nullptr; }
    Station* GetCurrentStation() const override { return nullptr; }
    void ClearActionProgress() override {}
    InteractiveItemRepairer* GetRepairer() override { return this; }
    CarryableItemCarrier* GetCarrier() override { return this; }
    // The machine reads the boost once, when the contract starts, so a test has to set it before
    // calling Use.
    float GetRepairSpeedBoostTotal() const override { return boost; }
    bool UsesRepairHolster() const override { return false; }
    void SetRepairAnimationSpeed(float multiplier) override { animationSpeed = multiplier; }
    void PumpRepairAnimation(bool, bool) override {}
    void SetMovementAnchoringFactor(float) override {}
    // A factor of 1 leaves the boost as the sole influence on how long a repair takes.
    float GetSlowdownSpeedMultiplier() const override { return 1.0f; }
    void HoldProjectileWeaponForRepair(bool) override {}
    CarryableItem* GetCarriedItem() const override { return carried; }
    void DropItem() override { carried = nullptr; }
    void PickUpItem(CarryableItem* item) override { carried = item; }
    engine::Transform* GetHoldItemTransform(CarryingHand) const override { return nullptr; }
    engine::Vector3 GetShipLocalPosition() const override { return {}; }
    bool FindDropSquareCentre(engine::Vector3&) const override { return false; }

    float boost = 1.0f;
    float animationSpeed = 0.0f;
    CarryableItem* carried = nullptr;
};

class AwayObjects : public ::testing::Test {
protected:
    AwayObjects() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        // Use pumps contracts without stepping the runtime, so the delta time the machine adds on
        // each pump has to be set here and match the step Use counts with.
        runtime.GetTime().deltaTime = c_dt;
        manager = runtime.CreateGameObject("AwayTeam")->AddComponent<AwayTeamManager>();
        worker = runtime.CreateGameObject("Worker")->AddComponent<Worker>();
    }
    // Runs a use as the interact order does; the seconds it took, -1 when it did not finish.
    float Use(InteractiveItem& item, float limit = 30.0f) {
        // No option means no order is offered, and the use ends with -1 before a contract is made.
        const auto* option = item.GetInteraction(worker);
        if (!option) return -1.0f;
        auto contract = item.CreateContract(worker, *option);
        item.StartContract(*contract, nullptr);
        // Time starts at one step because the first pump already counts as elapsed time: a use
        // that finishes on pump n returns n/64 seconds.
        for (float t = c_dt; t < limit; t += c_dt) {
            // Validity is tested before every pump, the first included, so a user who stops
            // qualifying gets no further progress.
            if (!item.IsContractStillValid(*contract)) return -1.0f;
            if (item.PumpContract(*contract, nullptr)) {
                item.FinishContract(*contract, nullptr);
                return t;
            }
        }
        return -1.0f;
    }
    // Builds a machine wired to its own receiver, shoot target and recorder, and leaves those
    // three in the fixture for the test to reach. Start reads these fields, so further changes
    // such as m_invincible belong between this call and the first Step.
    AwayTeamRepairableInteractive* Machine(bool startBroken) {
        engine::GameObject* o = runtime.CreateGameObject("Machine");
        receiver = o->AddComponent<Receiver>();
        auto* machine = o->AddComponent<AwayTeamRepairableInteractive>();
        machine->m_damageable = receiver;
        machine->m_startBroken = startBroken;
        machine->m_sendSwitchOnAtStart = true;
        machine->m_healthMax = 100.0f;
        machine->m_repairTimeSecondsStandard = 10.0f;
        shootable = o->AddComponent<AwayTeamInteractiveShootable>();
        machine->m_shootable = shootable;
        recorder = runtime.CreateGameObject("Lights")->AddComponent<Recorder>();
        machine->m_onRepairMechanisms = {recorder};
        return machine;
    }

    // 1/64 is exact in binary floating point, so adding it up repeatedly in Use brings no rounding
    // drift into the measured times.
    static constexpr float c_dt = 1.0f / 64;
    engine::Runtime runtime;
    // Members are built before the constructor body runs, so the services exist before the first
    // game object is created.
    ShipInteriorTestServices services;
    AwayTeamManager* manager = nullptr;
    Worker* worker = nullptr;
    Receiver* receiver = nullptr;
    AwayTeamInteractiveShootable* shootable = nullptr;
    Recorder* recorder = nullptr;
};

// Health goes 100 - 60 = 40, then 40 - 60 = -20, which breaks the machine. The third hit meets the
// broken check in DoDamage and returns before subtracting.
TEST_F(AwayObjects, AMachineOf100HitFor60TwiceBreaksOnTheSecondAndAThirdHitChangesNothing) {
    AwayTeamRepairableInteractive* machine = Machine(false);
    runtime.Step(c_dt);
    EXPECT_EQ(recorder->log, "+") << "a working start switches its mechanisms on";
    receiver->Hit(60.0f);
    EXPECT_FALSE(machine->IsBroken());
    EXPECT_FLOAT_EQ(machine->GetHealth(), 40.0f);
    receiver->Hit(60.0f);
    EXPECT_TRUE(machine->IsBroken());
    EXPECT_TRUE(shootable->IsDestroyed());
    EXPECT_EQ(recorder->log, "+-");
    receiver->Hit(60.0f);
    // Health is not clamped at zero, so the overshoot of the second hit stays visible; -80 here
    // would mean the third one had counted.
    EXPECT_FLOAT_EQ(machine->GetHealth(), -20.0f);
    EXPECT_EQ(recorder->log, "+-");
    EXPECT_NE(machine->GetInteraction(worker), nullptr) << "broken: it can be repaired";
}

// Breaking through a mechanism bypasses the damage path, so health stays at 100 and only the
// broken state makes the machine repairable.
TEST_F(AwayObjects, ABrokenByAMechanismMachineKeepsItsHealthAndAtBoostOnePointFiveRepairsIn6Point67) {
    AwayTeamRepairableInteractive* machine = Machine(false);
    auto* breaker = runtime.CreateGameObject("Break")->AddComponent<AwayTeamMechanismBreakRepairable>();
    breaker->m_repairable = machine;
    runtime.Step(c_dt);
    EXPECT_EQ(machine->GetInteraction(worker), nullptr) << "working: nothing to repair";
    breaker->DoSwitchOn();
    EXPECT_TRUE(machine->IsBroken());
    EXPECT_FLOAT_EQ(machine->GetHealth(), 100.0f);
    worker->boost = 1.5f;
    const float took = Use(*machine);
    // Each pump adds 1.5/64 = 0.0234 seconds of work. 426 pumps give 9.98 and 427 give 10.01, so
    // the repair ends after 427/64 = 6.672 seconds, just above 6.667 and inside the two-step
    // margin.
    EXPECT_GT(took, 10.0f / 1.5f);
    EXPECT_LT(took, 10.0f / 1.5f + 2 * c_dt);
    // The animation speed is the boost plus one: 1.5 + 1 = 2.5.
    EXPECT_FLOAT_EQ(worker->animationSpeed, 2.5f);
    EXPECT_FALSE(machine->IsBroken());
    EXPECT_FALSE(shootable->IsDestroyed());
    EXPECT_EQ(recorder->log, "+-+");
}

// Start marks an invincible machine's shoot target as destroyed, which withdraws the order
// although the machine works. The flag guards against damage only, so a mechanism can still break
// it.
TEST_F(AwayObjects, AnInvincibleMachineIgnoresShotsAndOffersNoShootOrderButBreaksAndRepairs) {
    AwayTeamRepairableInteractive* machine = Machine(false);
    machine->m_invincible = true;
    auto* breaker = runtime.CreateGameObject("Break")->AddComponent<AwayTeamMechanismBreakRepairable>();
    breaker->m_repairable = machine;
    runtime.Step(c_dt);
    CarryableItem* gun = runtime.CreateGameObject("Gun")->AddComponent<CarryableItem>();
    // With a gun in hand the worker counts as armed, so the missing order below can come only from
    // the destroyed flag.
    worker->carried = gun;
    EXPECT_EQ(shootable->GetInteraction(worker), nullptr);
    receiver->Hit(500.0f);
    EXPECT_FALSE(machine->IsBroken());
    breaker->DoSwitchOn();
    EXPECT_TRUE(machine->IsBroken());
    // Use returns -1 for a repair that is refused or times out, so a positive time proves it
    // finished.
    EXPECT_GT(Use(*machine), 0.0f);
    EXPECT_FALSE(machine->IsBroken());
    // Finishing a repair normally clears the destroyed flag; for an invincible machine that step
    // is skipped.
    EXPECT_EQ(shootable->GetInteraction(worker), nullptr) << "still not a target once repaired";
}

// No Step is needed, since GetInteraction looks only at the destroyed flag and at what the worker
// carries at that moment.
TEST_F(AwayObjects, OnlyACrewMemberCarryingAGunIsOfferedTheShootOrder) {
    shootable = runtime.CreateGameObject("Target")->AddComponent<AwayTeamInteractiveShootable>();
    EXPECT_EQ(shootable->GetInteraction(worker), nullptr) << "no weapon";
    CarryableItem* kit = runtime.CreateGameObject("Kit")->AddComponent<CarryableItem>();
    kit->m_category = CarryableItem::CarryableItemCategory::MedicalKit;
    worker->carried = kit;
    EXPECT_EQ(shootable->GetInteraction(worker), nullptr) << "not a weapon";
    CarryableItem* gun = runtime.CreateGameObject("Gun")->AddComponent<CarryableItem>();
    // The gun keeps the default item category, so this case also relies on that default being
    // ProjectileWeapon.
    worker->carried = gun;
    EXPECT_NE(shootable->GetInteraction(worker), nullptr);
    shootable->SetIsDestroyed(true);
    EXPECT_EQ(shootable->GetInteraction(worker), nullptr) << "destroyed";
}

TEST_F(AwayObjects, TwoCreditPodsAndOneResearchPodCountTwoAndOneAndAClaimAddsFiveHundred) {
    AwayTeamResourcePodInteractive* pods[3];
    auto* opened = runtime.CreateGameObject("Opened")->AddComponent<Recorder>();
    for (int i = 0; i < 3; ++i) {
        pods[i] = runtime.CreateGameObject("Pod" + std::to_string(i))->AddComponent<AwayTeamResourcePodInteractive>();
        // Pods 0 and 1 give type 0 (credits) and pod 2 gives type 1 (research), hence the expected
        // totals of 2 and 1 after the Step.
        pods[i]->m_rewardType = i == 2 ? 1 : 0;
        pods[i]->m_timeToGetResources = 1.0f;
    }
    pods[0]->m_onRepairMechanisms = {opened};
    runtime.Step(c_dt);
    AwayTeamMissionObjectiveOptionalCounter* credits = manager->GetAwayTeamPodObjective(0);
    AwayTeamMissionObjectiveOptionalCounter* research = manager->GetAwayTeamPodObjective(1);
    // Stops the test on a null counter, because the lines below dereference both.
    ASSERT_TRUE(credits && research);
    EXPECT_EQ(credits->GetMax(), 2);
    EXPECT_EQ(research->GetMax(), 1);
    EXPECT_FALSE(credits->GetOptionalObjectiveCompletion(false).has_value()) << "nothing claimed yet";
    // Two steps of tolerance, about 0.031 seconds, allow for the pump on which the time limit is
    // passed.
    EXPECT_NEAR(Use(*pods[0]), 1.0f, 2 * c_dt);
    EXPECT_TRUE(pods[0]->IsClaimed());
    EXPECT_EQ(opened->log, "+");
    EXPECT_EQ(credits->GetDone(), 1);
    EXPECT_EQ(credits->GetAmount(), 500);
    EXPECT_EQ(pods[0]->GetInteraction(worker), nullptr) << "claimed once";
    const auto reward = credits->GetOptionalObjectiveCompletion(false);
    // An assertion rather than an expectation, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(reward.has_value());
    // One pod of two is enough for a payout: the reward depends on at least one claim, not on
    // completing the count.
    EXPECT_EQ(reward->m_credits, 500);
    EXPECT_EQ(reward->m_research, 0);
    EXPECT_EQ(reward->m_namedText, "awayteam_pods_credits_done");
    // The research count stands at 0 of 1, so claiming a credit pod has not touched it.
    EXPECT_EQ(research->GetCurrentObjectiveStateRaw(), MissionObjectiveState::InProgress);
}

TEST_F(AwayObjects, ALeverThatStartsOnSignalsAtStartAndEachUseFlipsItLinkedThenOwn) {
    std::string log;
    // Both mechanisms write to one string, which shows the order between them as well as their own
    // signals. A local struct cannot use the test's local variables, so it takes a pointer, to be
    // set before the first signal.
    struct Named : AwayTeamMechanism {
        void DoSwitchOn() override { *log += name + "+"; }
        void DoSwitchOff() override { *log += name + "-"; }
        std::string name;
        std::string* log = nullptr;
    };
    auto* lever = runtime.CreateGameObject("Lever")->AddComponent<AwayTeamSwitchableInteractive>();
    lever->m_startOn = true;
    lever->m_switchTime = 0.5f;
    auto* linked = runtime.CreateGameObject("Door")->AddComponent<Named>();
    linked->name = "door";
    linked->log = &log;
    auto* own = runtime.CreateGameObject("Lamp")->AddComponent<Named>();
    own->name = "lamp";
    own->log = &log;
    lever->m_linkedMechanisms = {linked};
    lever->m_internalMechanism = own;
    runtime.Step(c_dt);
    // The linked mechanism is signalled before the lever's own one, and the flip below keeps that
    // order.
    EXPECT_EQ(log, "door+lamp+");
    EXPECT_NEAR(Use(*lever), 0.5f, 2 * c_dt);
    EXPECT_FALSE(lever->IsOn());
    EXPECT_EQ(log, "door+lamp+door-lamp-");
    // Blocking withdraws the offer whichever way the lever stands.
    lever->SetBlockInteractive(true);
    EXPECT_EQ(lever->GetInteraction(worker), nullptr);
}

}  // namespace
