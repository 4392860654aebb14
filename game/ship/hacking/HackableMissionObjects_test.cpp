#include <gtest/gtest.h>

#include "game/ship/testing/CommsTestWorld.h"
#include "game/ship/hacking/HackableMissionParts.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hacking/HackableObjectSetHackable.h"
#include "game/ship/hacking/HackableParticleEffect.h"
#include "game/ship/hacking/HackableSelfDestructCode.h"
#include "game/ship/hacking/HackableTimerToSpawns.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

class FakeNavigationTarget : public engine::Component, public IHackableNavigationTarget {
public:
    HackableObject* GetHackableObject() const override { return m_hackable.Get(); }
    float GetHackDistance() const override { return m_distance; }
    engine::Handle<HackableObject> m_hackable;
    float m_distance = 20.0f;
};

class FakeAction : public engine::Component, public IMissionEventAction {
public:
    void PerformAction() override { ++m_performed; }
    int m_performed = 0;
};

class HackableMissionObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        comms = world.Make<comms_test::FakeComms>("Mission");
        comms->m_maxSpeed = 10.0f;
        navigation = world.Make<FakeNavigationTarget>("Device");
        hackable = navigation->GetGameObject().AddComponent<HackableObject>();
        navigation->m_hackable = hackable;
        navigation->GetTransform().SetPosition({0.0f, 0.0f, 120.0f});
        action = world.Make<FakeAction>("Action");
    }
    station_test::World world;
    ShipInteriorTestServices services;
    comms_test::FakeComms* comms = nullptr;
    FakeNavigationTarget* navigation = nullptr;
    HackableObject* hackable = nullptr;
    FakeAction* action = nullptr;
};

TEST_F(HackableMissionObjectsTest, TheTimerIncludesTheFlightAndFiresItsActionsOnceWhenItRunsOut) {
    auto* device = navigation->GetGameObject().AddComponent<HackableTimerToSpawns>();
    device->m_hackableNavigationObject = navigation;
    device->m_actionsToFireIfTimerExpires = {action};
    device->Start();
    device->Tick(0.0625f);
    EXPECT_FALSE(device->m_setTimer);
    device->Tick(0.0625f);
    ASSERT_TRUE(device->m_setTimer);
    EXPECT_FLOAT_EQ(device->m_startingTimer, 30.0f + (120.0f - 20.0f) / 10.0f);
    device->Tick(0.0f);
    EXPECT_TRUE(world.crew->m_alerts.count(&device->GetAlert()));
    for (int i = 0; i < 40 * 8; ++i) device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 0);
    device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 1);
    EXPECT_FALSE(hackable->GetIsHackable());
    for (int i = 0; i < 8; ++i) device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 1);
    EXPECT_FALSE(world.crew->m_alerts.count(&device->GetAlert()));
}

TEST_F(HackableMissionObjectsTest, HackingTheTimerInTimeStopsTheAlertAndNothingFires) {
    auto* device = navigation->GetGameObject().AddComponent<HackableTimerToSpawns>();
    device->m_hackableNavigationObject = navigation;
    device->m_actionsToFireIfTimerExpires = {action};
    device->Start();
    for (int i = 0; i < 16; ++i) device->Tick(0.125f);
    EXPECT_TRUE(world.crew->m_alerts.count(&device->GetAlert()));
    hackable->AutoHack();
    for (int i = 0; i < 60 * 8; ++i) device->Tick(0.125f);
    EXPECT_FALSE(world.crew->m_alerts.count(&device->GetAlert()));
    EXPECT_EQ(action->m_performed, 0);
}

TEST_F(HackableMissionObjectsTest, SelfDestructDestroysEveryEnemyHalfASecondApartOnlyOnce) {
    auto* code = navigation->GetGameObject().AddComponent<HackableSelfDestructCode>();
    code->m_hackableObject = hackable;
    code->m_actionsToFire = {action};
    code->m_randomIndex = [](int count) { return count - 1; };  // keeps the order
    auto* a = world.Make<FakeAction>("EnemyA");
    auto* b = world.Make<FakeAction>("EnemyB");
    comms->m_enemies = {a, b};
    code->Start();
    hackable->AutoHack();
    EXPECT_EQ(comms->m_destroyed, (std::vector<engine::Component*>{a}));
    EXPECT_EQ(action->m_performed, 1);
    code->Tick(0.25f);
    EXPECT_EQ(comms->m_destroyed.size(), 1u);
    code->Tick(0.25f);
    EXPECT_EQ(comms->m_destroyed.size(), 2u);
    code->Tick(3.25f);
    EXPECT_TRUE(code->AreEffectsOn());
    code->Tick(0.25f);
    EXPECT_FALSE(code->AreEffectsOn());

    hackable->ResetHack();
    hackable->AutoHack();
    EXPECT_EQ(comms->m_destroyed.size(), 2u);
    EXPECT_EQ(action->m_performed, 1);
}

TEST_F(HackableMissionObjectsTest, SelfDestructWithNoEnemiesOnlyShowsItsEffectsForThreeSeconds) {
    auto* code = navigation->GetGameObject().AddComponent<HackableSelfDestructCode>();
    code->m_hackableObject = hackable;
    code->Start();
    hackable->AutoHack();
    EXPECT_TRUE(code->AreEffectsOn());
    code->Tick(2.875f);
    EXPECT_TRUE(code->AreEffectsOn());
    code->Tick(0.125f);
    EXPECT_FALSE(code->AreEffectsOn());
    EXPECT_TRUE(comms->m_destroyed.empty());
}

TEST_F(HackableMissionObjectsTest, ParticleEffectsEmitOnlyWhileTheObjectIsHacked) {
    auto* particles = world.Make<engine::ParticleSystem>("Sparks");
    particles->SetEmissionEnabled(false);
    auto* effect = navigation->GetGameObject().AddComponent<HackableParticleEffect>();
    effect->m_hackableObject = hackable;
    effect->m_particleSystems = {particles};
    effect->Start();
    hackable->AutoHack();
    EXPECT_TRUE(particles->IsEmissionEnabled());
    hackable->ResetHack();
    EXPECT_FALSE(particles->IsEmissionEnabled());
}

class FakeTag : public engine::Component, public IHackTag {
public:
    bool IsFullyTagged() const override { return m_full; }
    bool m_full = false;
};

TEST_F(HackableMissionObjectsTest, HackableOnlyAfterTheOtherTagAndNearTheShipUntilItsOwnTagIsFull) {
    auto* other = world.Make<FakeTag>("OtherTag");
    auto* own = world.Make<FakeTag>("OwnTag");
    auto* setter = navigation->GetGameObject().AddComponent<HackableObjectSetHackable>();
    setter->m_hackableObject = hackable;
    setter->m_relyOnOtherTag = true;
    setter->m_otherTag = other;
    setter->m_useDistance = true;
    setter->m_minDistance = 50.0f;
    setter->m_taggableItem = own;
    comms->m_shipPosition = {0.0f, 0.0f, 100.0f};  // 20 away
    setter->Tick();
    EXPECT_FALSE(hackable->GetIsHackable());
    other->m_full = true;
    setter->Tick();
    EXPECT_TRUE(hackable->GetIsHackable());
    comms->m_shipPosition = {};  // 120 away
    setter->Tick();
    EXPECT_FALSE(hackable->GetIsHackable());
    own->m_full = true;
    setter->Tick();
    EXPECT_TRUE(hackable->GetIsHackable());
}

}  // namespace
