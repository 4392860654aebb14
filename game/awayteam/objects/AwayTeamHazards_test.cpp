// The away level's fires, barrels and gizmo racks: a fire's growth and its clearing away, a chain
// of barrels, and a rack that switches as it fills and empties.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismFireSuppression.h"
#include "game/awayteam/objects/AwayTeamExplosiveBarrel.h"
#include "game/awayteam/objects/AwayTeamFire.h"
#include "game/awayteam/objects/AwayTeamGizmoHolder.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/rooms/FireEffectController.h"
#include "game/ship/testing/ShipInteriorTestServices.h"

namespace {

// Logs signals in order, so a test can check their number as well as their sequence.
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

// Raises every hit, direct or splash, as the standard receiver does.
class Receiver : public DamageReceiver {
public:
    // Takes the full m_maxDamage, with no falloff by distance.
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) override { Hit(info.m_maxDamage, info); }
    void DoPassThroughDamage(const DamageInformation& info, float amount) override { Hit(amount, info); }
    DamageEvent* GetDamageEvent() override { return &hits; }
    // With no info given the hit has the default damage source, which the tests use as gunfire: it
    // must differ from ExplosiveBarrel.
    void Hit(float amount, const DamageInformation& info = {}) { hits.Invoke(info, amount, {}, {}, true); }
    DamageEvent hits;
};

// Gives each test a runtime of its own with an active scene, and advances it in fixed steps so
// that growth and timers can be worked out beforehand.
class AwayHazards : public ::testing::Test {
protected:
    AwayHazards() { runtime.SetActiveScene(runtime.CreateScene("Level")); }
    void Seconds(float s) {
        // Rounds up to whole steps: 0.25 seconds takes 8 and 1.9 seconds takes 61. The small
        // margin guards against an extra step from rounding.
        for (float t = 0.0f; t < s - 1e-4f; t += c_dt) runtime.Step(c_dt);
    }
    AwayTeamFire* Fire(float initial, bool reignite = false) {
        engine::GameObject* o = runtime.CreateGameObject("Fire");
        // The effect member follows the fire made last, so a test with two fires sees the second
        // one's controller.
        effect = o->AddComponent<FireEffectController>();
        auto* fire = o->AddComponent<AwayTeamFire>();
        fire->m_effectController = effect;
        fire->m_initialFireAmt = initial;
        fire->m_shouldReignite = reignite;
        return fire;
    }
    // Hands back the receiver as well, so a test can hit the barrel directly. The least splash
    // damage, 10, is twice the default health of 5, so one blast is enough to set off a neighbour.
    AwayTeamExplosiveBarrel* Barrel(const std::string& name, float x, Receiver*& receiver) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->GetTransform().SetPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        receiver = o->AddComponent<Receiver>();
        auto* barrel = o->AddComponent<AwayTeamExplosiveBarrel>();
        barrel->m_damageable = receiver;
        barrel->m_damageMax = 20.0f;
        barrel->m_damageMin = 10.0f;
        barrel->m_damageRadius = 3.0f;
        return barrel;
    }

    // A power of two is exact in binary, so adding up steps brings no drift.
    static constexpr float c_dt = 1.0f / 32;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    FireEffectController* effect = nullptr;
};

// Growth is 0.05 a second, so the amounts at each stage follow from the time stepped.
TEST_F(AwayHazards, AFireStartedAtNothingSmouldersFromATenthBurnsPastAHalfAndPartSprayStopsItGrowing) {
    using State = FireEffectController::State;
    AwayTeamFire* fire = Fire(0.0f);
    // This one step runs both Start, which raises 0 to 0.1, and the first Update, which adds 0.05
    // / 32.
    runtime.Step(c_dt);
    EXPECT_NEAR(fire->GetIntensity(), 0.1f + 0.05f * c_dt, 1e-5f);
    EXPECT_EQ(effect->GetState(), State::Smouldering);
    EXPECT_FALSE(fire->CanDealDamage());
    Seconds(7.5f);  // about 0.48
    EXPECT_EQ(effect->GetState(), State::Smouldering);
    // One more second adds 0.05 and takes the amount from about 0.477 to 0.527, past the limit for
    // burning.
    Seconds(1.0f);
    EXPECT_EQ(effect->GetState(), State::Burning);
    EXPECT_TRUE(fire->CanDealDamage());
    const float before = fire->GetIntensity();
    // A spray before every step keeps the growth flag set throughout. Unchecked growth would add
    // 0.05 over this second, more than the 0.032 sprayed off.
    for (int i = 0; i < 32; ++i) {
        fire->PartExtinguish(0.001f);
        runtime.Step(c_dt);
    }
    EXPECT_NEAR(fire->GetIntensity(), before - 0.032f, 1e-4f) << "no growth in sprayed frames";
}

// Compares two fires put out together, one that clears itself away and one that comes back.
TEST_F(AwayHazards, APutOutFireIsGoneTwoSecondsLaterUnlessItReignitesFromNothing) {
    AwayTeamFire* fire = Fire(0.6f);
    engine::Handle<AwayTeamFire> handle(fire);
    // Made second, so the effect checked below belongs to this fire.
    AwayTeamFire* lasting = Fire(0.6f, true);
    runtime.Step(c_dt);
    EXPECT_TRUE(fire->PartExtinguish(1.0f)) << "the call that puts it out";
    EXPECT_FALSE(fire->PartExtinguish(1.0f)) << "already out";
    lasting->DoExtinguishImmediate();
    // These 61 steps bring the removal timer to about 1.91 seconds, just short of the limit. The 8
    // steps that follow bring it to about 2.16, when the fire has to be gone.
    Seconds(1.9f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(effect->GetState(), FireEffectController::State::Smouldering) << "the reigniting one grows again";
    Seconds(0.25f);
    EXPECT_FALSE(handle);
    EXPECT_GT(lasting->GetIntensity(), 0.0f);
    // The bound is the growth of 2.2 seconds from zero. It would fail if the fire restarted from
    // its initial 0.6 or from 0.1.
    EXPECT_LT(lasting->GetIntensity(), 0.05f * 2.2f);
}

// The sprinklers are ticked by hand while the runtime stands still, so the fire doesn't grow and
// its loss comes from the spray alone.
TEST_F(AwayHazards, SprinklersSwitchedOnSprayTheirFiresAndWithoutOneBurningRunOnlyWhenToldTo) {
    auto* sprinklers = runtime.CreateGameObject("Sprinklers")->AddComponent<AwayTeamMechanismFireSuppression>();
    AwayTeamFire* fire = Fire(0.2f);
    runtime.Step(c_dt);
    sprinklers->AddFire(fire);
    // Added twice on purpose: the limits below allow one second of spray to take between 0.01 and
    // 0.15, and a fire listed twice could lose more.
    sprinklers->AddFire(fire);
    sprinklers->Tick(c_dt);
    EXPECT_FALSE(sprinklers->AreParticlesRunning()) << "off";
    sprinklers->DoSwitchOn();
    const float before = fire->GetIntensity();
    sprinklers->Tick(1.0f);
    EXPECT_TRUE(sprinklers->AreParticlesRunning());
    EXPECT_LE(fire->GetIntensity(), before - 0.01f + 1e-5f);
    EXPECT_GE(fire->GetIntensity(), before - 0.15f - 1e-5f) << "listed once";
    fire->DoExtinguishImmediate();
    sprinklers->Tick(c_dt);
    EXPECT_FALSE(sprinklers->AreParticlesRunning()) << "nothing burns";
    sprinklers->m_runDespiteNoActiveFire = true;
    sprinklers->Tick(c_dt);
    EXPECT_TRUE(sprinklers->AreParticlesRunning());
}

// Follows a chain of two barrels, the first without a wreck and the second with one.
TEST_F(AwayHazards, AnExplosionOnlyBarrelIgnoresGunfireAndGoesOffFromItsNeighbour) {
    Receiver* firstHit = nullptr;
    Receiver* secondHit = nullptr;
    AwayTeamExplosiveBarrel* first = Barrel("First", 0.0f, firstHit);
    // Two units away, inside the blast radius of 3.
    AwayTeamExplosiveBarrel* second = Barrel("Second", 2.0f, secondHit);
    second->m_onlyTakeDamageFromOtherExplosions = true;
    second->m_doHierarchySwapOnDestroy = true;
    engine::GameObject* wreck = runtime.CreateGameObject("Wreck", nullptr, &second->GetGameObject());
    second->m_destroyedHierarchy = wreck;
    auto* boom = runtime.CreateGameObject("Boom")->AddComponent<Recorder>();
    first->m_mechanismsToFireOnDestroy = {boom};
    engine::Handle<AwayTeamExplosiveBarrel> firstHandle(first);
    // Start has to run before the hits, as it subscribes the barrels to their receivers and hides
    // the wreck.
    runtime.Step(c_dt);
    EXPECT_FALSE(wreck->GetActiveSelf());
    secondHit->Hit(100.0f);
    EXPECT_FLOAT_EQ(second->GetHealth(), 5.0f) << "gunfire";
    // Leaves 2 of 5 health; the next hit takes it to -1 and starts the countdown.
    firstHit->Hit(3.0f);
    EXPECT_FALSE(first->IsCountingDown());
    firstHit->Hit(3.0f);
    EXPECT_TRUE(first->IsCountingDown());
    firstHit->Hit(3.0f);
    EXPECT_FLOAT_EQ(first->GetHealth(), -1.0f) << "hits during the countdown do nothing more";
    // Longer than the longest default countdown of 0.6 seconds, so the result doesn't hang on the
    // random draw.
    Seconds(0.75f);
    EXPECT_FALSE(firstHandle) << "gone without a wreck";
    EXPECT_EQ(boom->log, "+");
    // Checks the health and not IsCountingDown, because with two short countdowns the second
    // barrel may have exploded already.
    EXPECT_LE(second->GetHealth(), 0.0f) << "set off by the neighbour's blast";
    Seconds(0.75f);
    // Reading through the plain pointer is possible because the swap keeps this barrel's object,
    // unlike the first one's.
    EXPECT_TRUE(second->HasExploded());
    EXPECT_TRUE(wreck->GetActiveSelf());
}

// Fills and empties the slot directly, so the holder has to notice the change by itself in its
// next Update.
TEST_F(AwayHazards, ARackThatStartsFullSwitchesOnInTheFirstFrameAndOffAndOnAsItEmptiesAndFills) {
    engine::GameObject* o = runtime.CreateGameObject("Rack");
    auto* rack = o->AddComponent<EquipmentRack>();
    rack->m_equipmentSlots.push_back(std::make_unique<EquipmentRackSlot>());
    rack->m_equipmentSlots.back()->m_parentRack = rack;
    CarryableItem* gizmo = runtime.CreateGameObject("Gizmo")->AddComponent<CarryableItem>();
    // In place before the first step, so the rack is already full when the holder first looks;
    // m_initialItemOptional isn't used.
    rack->m_equipmentSlots.back()->m_currentlyStoredItem = gizmo;
    auto* holder = o->AddComponent<AwayTeamGizmoHolder>();
    holder->m_rack = rack;
    auto* own = runtime.CreateGameObject("Lights")->AddComponent<Recorder>();
    auto* door = runtime.CreateGameObject("Door")->AddComponent<Recorder>();
    holder->m_builtInMechanisms = own;
    holder->m_connectedMechanisms = {door};
    runtime.Step(c_dt);
    EXPECT_TRUE(holder->IsOn());
    // One on signal for each of the two recorders.
    EXPECT_EQ(own->log + door->log, "++");
    rack->m_equipmentSlots.back()->m_currentlyStoredItem = nullptr;
    runtime.Step(c_dt);
    // The joined logs read as on and off for the first recorder, then the same for the second.
    EXPECT_EQ(own->log + door->log, "+-+-");
    rack->m_equipmentSlots.back()->m_currentlyStoredItem = gizmo;
    runtime.Step(c_dt);
    EXPECT_EQ(own->log, "+-+");
    EXPECT_EQ(door->log, "+-+");
}

}  // namespace
