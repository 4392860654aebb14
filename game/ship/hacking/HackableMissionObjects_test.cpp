/*
 * Drives the hackable mission objects through fakes of the mission, the tags and the event
 * actions, and checks what they do as the ship moves, a tag completes or the object is hacked. The
 * fixture places a device 120 units out with a HackableObject on the same game object; each test
 * adds the component it needs, sets its fields, calls Start where there is one, and then steps
 * time by hand. Effects are read back from what the fakes recorded. The tagging fixture builds on
 * the first one and adds a comms station and a tag.
 */
#include <gtest/gtest.h>

#include "game/ship/testing/CommsTestWorld.h"
#include "game/ship/hacking/HackableMissionParts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackableNavigationObject.h"
#include "game/ship/hacking/HackableTaggableItem.h"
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
    // The fixture's flight times rest on this: the ship only has to come within 20 units, not
    // reach the target.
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
        // With the device 120 out and a hack distance of 20, this speed makes the flight (120 -
        // 20) / 10 = 10 s.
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
    // The timer is not set on the first short step; it takes the second, at 0.125 s in all, before
    // the start value is worked out.
    device->Tick(0.0625f);
    EXPECT_FALSE(device->m_setTimer);
    device->Tick(0.0625f);
    ASSERT_TRUE(device->m_setTimer);
    EXPECT_FLOAT_EQ(device->m_startingTimer, 30.0f + (120.0f - 20.0f) / 10.0f);
    // A step of zero raises the alert without using up any of the 40 s.
    device->Tick(0.0f);
    EXPECT_TRUE(world.crew->m_alerts.count(&device->GetAlert()));
    // 320 steps of 0.125 s use up exactly the 40 s and nothing has fired yet; the actions come
    // with the following step. The step is a power of two, so the sum stays exact.
    for (int i = 0; i < 40 * 8; ++i) device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 0);
    device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 1);
    // Running out also closes the device to hacking, so a late player cannot undo what was fired.
    EXPECT_FALSE(hackable->GetIsHackable());
    // One more second shows that expiry is handled once and that the alert does not come back.
    for (int i = 0; i < 8; ++i) device->Tick(0.125f);
    EXPECT_EQ(action->m_performed, 1);
    EXPECT_FALSE(world.crew->m_alerts.count(&device->GetAlert()));
}

// A ship already within hacking distance gets the device's own time, nothing taken off for the
// distance it is inside.
TEST_F(HackableMissionObjectsTest, AShipAlreadyInRangeGetsTheFullTimeToHack) {
    navigation->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* device = navigation->GetGameObject().AddComponent<HackableTimerToSpawns>();
    device->m_hackableNavigationObject = navigation;
    device->Start();
    device->Tick(0.125f);
    ASSERT_TRUE(device->m_setTimer);
    // Left unclamped, the flight would count as (5 - 20) / 10 = -1.5 s and the timer would start
    // at 28.5.
    EXPECT_FLOAT_EQ(device->m_startingTimer, 30.0f);
}

TEST_F(HackableMissionObjectsTest, HackingTheTimerInTimeStopsTheAlertAndNothingFires) {
    auto* device = navigation->GetGameObject().AddComponent<HackableTimerToSpawns>();
    device->m_hackableNavigationObject = navigation;
    device->m_actionsToFireIfTimerExpires = {action};
    device->Start();
    // Two seconds are enough for the timer to be set and the alert raised, so its later absence is
    // due to the hack.
    for (int i = 0; i < 16; ++i) device->Tick(0.125f);
    EXPECT_TRUE(world.crew->m_alerts.count(&device->GetAlert()));
    hackable->AutoHack();
    // A full minute passes, well beyond the 40 s the timer had, so an action that was merely
    // delayed would show up here.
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
    // The first enemy goes and the action fires inside AutoHack itself, before any Tick.
    EXPECT_EQ(comms->m_destroyed, (std::vector<engine::Component*>{a}));
    EXPECT_EQ(action->m_performed, 1);
    code->Tick(0.25f);
    EXPECT_EQ(comms->m_destroyed.size(), 1u);
    code->Tick(0.25f);
    EXPECT_EQ(comms->m_destroyed.size(), 2u);
    // The effects are still on at 0.5 + 3.25 = 3.75 s and off at 4 s, which fits 3 s plus half a
    // second for each of the two enemies.
    code->Tick(3.25f);
    EXPECT_TRUE(code->AreEffectsOn());
    code->Tick(0.25f);
    EXPECT_FALSE(code->AreEffectsOn());

    // The object can be hacked again, but the component has done its work: the fake's list would
    // grow past 2 if it ran a second time.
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
    // Checked just short of the limit at 2.875 s and then on it at 3 s.
    code->Tick(2.875f);
    EXPECT_TRUE(code->AreEffectsOn());
    code->Tick(0.125f);
    EXPECT_FALSE(code->AreEffectsOn());
    EXPECT_TRUE(comms->m_destroyed.empty());
}

TEST_F(HackableMissionObjectsTest, ParticleEffectsEmitOnlyWhileTheObjectIsHacked) {
    auto* particles = world.Make<engine::ParticleSystem>("Sparks");
    // Emission starts off so that finding it on later can only be the effect's doing.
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

// Records the last value it was given. The preview starts on and the distance at -1, values the
// tests do not expect, so a call that never came shows up.
class FakeMarker : public IHackTagMarker {
public:
    void SetDistancePreviewEnabled(bool enabled) override { m_preview = enabled; }
    void SetDistanceScannable(float distance) override { m_distance = distance; }
    void SetScannable(bool scannable) override { m_scannable = scannable; }
    bool m_preview = true;
    float m_distance = -1.0f;
    bool m_scannable = false;
};

// A tag the test completes by hand. Its state is open to the tests, which also set m_full directly
// when they want a full tag without raising the event.
class FakeTag : public engine::Component, public IHackTag {
public:
    bool IsFullyTagged() const override { return m_full; }
    engine::Event<>* GetTagCompleteEvent() override { return &m_complete; }
    void SetText(const std::string& text) override { m_text = text; }
    void ClearTag() override { m_full = false; }
    void SetTaggable(bool taggable) override { m_taggable = taggable; }
    IHackTagMarker* GetHackTagMarker() override { return m_hasMarker ? &m_marker : nullptr; }
    void Complete() {
        // Set before the event is raised, so that a handler asking IsFullyTagged already gets
        // true.
        m_full = true;
        m_complete.Invoke();
    }
    bool m_full = false;
    bool m_taggable = false;
    bool m_hasMarker = true;
    std::string m_text;
    FakeMarker m_marker;
    engine::Event<> m_complete;
};

// Hacked in time, the device's renderers draw with the hacked material; one that ran out keeps
// its own.
TEST_F(HackableMissionObjectsTest, HackingTheTimerSwitchesItsRenderersMaterial) {
    // The materials stay empty, since only their addresses are compared.
    engine::Material armed, safe;
    for (bool hackInTime : {true, false}) {
        auto* target = world.Make<FakeNavigationTarget>(hackInTime ? "Hacked" : "Expired");
        target->m_hackable = target->GetGameObject().AddComponent<HackableObject>();
        auto* lamp = world.Make<engine::Renderer>("Lamp");
        lamp->SetSharedMaterial(&armed);
        auto* device = target->GetGameObject().AddComponent<HackableTimerToSpawns>();
        device->m_hackableNavigationObject = target;
        device->m_renderer = {lamp};
        device->m_materialToSwitchTo = &safe;
        // Four steps are 0.5 s, well inside the 25 s; 220 steps are 27.5 s, past the end of it.
        device->m_timeToHack = 25.0f;
        device->Start();
        for (int i = 0; i < (hackInTime ? 4 : 220); ++i) device->Tick(0.125f);
        // Called in both cases, so the expired device is also hacked, too late, and must keep its
        // material.
        target->m_hackable->AutoHack();
        EXPECT_EQ(lamp->GetSharedMaterial(), hackInTime ? &safe : &armed) << (hackInTime ? "hacked" : "ran out");
    }
}

class HackableTaggingTest : public HackableMissionObjectsTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it creates the hackable whose fields are set below.
        HackableMissionObjectsTest::SetUp();
        station = world.Make<CommsStation>("Comms");
        tag = world.Make<FakeTag>("Tag");
        hackable->m_itemName = "beacon";
        // Without this flag the marker would never show the object as hackable, whatever the state
        // of the tag.
        hackable->m_tagShouldShowHackable = true;
    }
    CommsStation* station = nullptr;
    FakeTag* tag = nullptr;
};

// Tagging the target sends the ship there; the align instruction takes the hack distance. Its
// marker counts the distance still to fly from the navigate-toward node and shows it hackable
// once full. Another option current clears the full tag; a hacked target is cleared too.
TEST_F(HackableTaggingTest, TheNavigationTargetIsFlownToAndItsTagFollowsTheNavigation) {
    auto* target = navigation->GetGameObject().AddComponent<HackableNavigationObject>();
    target->m_hackableObject = hackable;
    target->m_taggableItem = tag;
    target->m_hackDistance = 20.0f;
    auto* node = world.Make<engine::Transform>("Approach");
    // The node lies 20 short of the target, so the marker's distance reveals which of the two was
    // measured: 50 from the node, 70 from the target.
    node->SetPosition({0.0f, 0.0f, 100.0f});
    target->m_navigateToNode = node;
    target->Start();
    EXPECT_EQ(tag->m_text, "beacon");
    // No align node is set, so the object's own transform stands in; comparing addresses proves it
    // is the same one.
    EXPECT_EQ(&target->GetAlignToNode(), &target->GetTransform());

    tag->Complete();
    EXPECT_EQ(comms->m_navigationObject, target);
    target->StartNavigateUsing();
    ASSERT_EQ(comms->m_alignedTo.size(), 1u);
    EXPECT_EQ(comms->m_alignedTo[0].first, target);
    EXPECT_FLOAT_EQ(comms->m_alignedTo[0].second, 20.0f);

    // The target must be the current option before Tick runs, or the tag just completed would be
    // cleared.
    comms->m_currentOption = target;
    comms->m_shipPosition = {0.0f, 0.0f, 30.0f};
    target->Tick();
    EXPECT_FLOAT_EQ(tag->m_marker.m_distance, 70.0f - 20.0f);
    EXPECT_TRUE(tag->m_marker.m_scannable);
    EXPECT_TRUE(tag->m_taggable);
    EXPECT_TRUE(tag->m_full);

    comms->m_currentOption = nullptr;
    target->Tick();
    EXPECT_FALSE(tag->m_full) << "another option is current";

    comms->m_currentOption = target;
    // Filled again without the event, so the navigation object is not set a second time.
    tag->m_full = true;
    hackable->AutoHack();
    target->Tick();
    EXPECT_FALSE(tag->m_full);
    EXPECT_FALSE(tag->m_taggable) << "a hacked target cannot be tagged";
    // The hacked target is the current option and no flight was ordered, so it still counts as
    // hackable; it is being hacked that makes it untaggable.
    EXPECT_TRUE(comms->m_flights.empty());
}

// A target that stops being hackable while the ship heads for it turns the ship away from it for
// 15 s, along the line from the target to the ship.
TEST_F(HackableTaggingTest, ATargetNoLongerHackableTurnsTheShipAway) {
    auto* target = navigation->GetGameObject().AddComponent<HackableNavigationObject>();
    target->m_hackableObject = hackable;
    target->m_taggableItem = tag;
    target->Start();
    tag->Complete();
    comms->m_currentOption = target;
    // From the target at 120 to the ship at 20 is -100 along z, which normalizes to -1.
    comms->m_shipPosition = {0.0f, 0.0f, 20.0f};
    hackable->SetHackable(false);
    target->Tick();
    ASSERT_EQ(comms->m_flights.size(), 1u);
    EXPECT_FLOAT_EQ(comms->m_flights[0].first.z, -1.0f);
    EXPECT_FLOAT_EQ(comms->m_flights[0].second, 15.0f);
    EXPECT_FALSE(tag->m_taggable);
}

// A tagged item becomes the comms station's hackable; its tag clears once the station turns to
// another object, and it stays untaggable while not hackable. Its marker never previews distance.
TEST_F(HackableTaggingTest, ATaggedItemIsTheStationsHackableUntilTheStationTurnsAway) {
    auto* item = navigation->GetGameObject().AddComponent<HackableTaggableItem>();
    item->m_taggable = tag;
    item->m_hackable = hackable;
    item->Start();
    EXPECT_EQ(tag->m_text, "beacon");
    item->Tick();
    EXPECT_TRUE(tag->m_taggable);
    EXPECT_FALSE(tag->m_marker.m_preview);
    // Not hackable on the marker yet, because the tag is not full.
    EXPECT_FALSE(tag->m_marker.m_scannable);

    tag->Complete();
    EXPECT_EQ(station->GetHackable(), hackable);
    item->Tick();
    EXPECT_TRUE(tag->m_full);
    EXPECT_TRUE(tag->m_marker.m_scannable);

    // The item learns of the change only by looking at the station in its next Tick.
    station->SetHackable(nullptr, false);
    item->Tick();
    EXPECT_FALSE(tag->m_full);
    hackable->SetHackable(false);
    item->Tick();
    EXPECT_FALSE(tag->m_taggable);
}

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
    // The ship is near enough, so the other tag alone holds the object back.
    setter->Tick();
    EXPECT_FALSE(hackable->GetIsHackable());
    other->m_full = true;
    setter->Tick();
    EXPECT_TRUE(hackable->GetIsHackable());
    comms->m_shipPosition = {};  // 120 away
    setter->Tick();
    EXPECT_FALSE(hackable->GetIsHackable());
    // The distance is still 120, over the limit of 50, so the item's own full tag lifts the
    // distance rule. The other tag stays full throughout, so nothing is shown about lifting that
    // one.
    own->m_full = true;
    setter->Tick();
    EXPECT_TRUE(hackable->GetIsHackable());
}

}  // namespace
