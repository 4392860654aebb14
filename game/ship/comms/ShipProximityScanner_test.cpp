/*
 * Drives the scanner by hand through DoUpdate, with a fake combat target and fake comms, and
 * checks blips, border, incoming indicator and list order. The fixture seats an officer first,
 * because an unmanned station keeps the scanner off, and sets the skill to its lowest, so timings
 * follow from the minimum values unless a test raises it. Tests place objects with Track, let time
 * pass with Run and read the result through the scanner's getters.
 */
#include "game/ship/comms/ShipProximityScanner.h"

#include <gtest/gtest.h>

#include "game/ship/comms/CommsStation.h"
#include "game/ship/testing/CommsTestWorld.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/comms/ShipProximityScannerObject.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

// Both a component and a target, so an m_targetSelf handle can hold it and the cast to
// IScannerTarget finds it. The fixture also uses it as a mere carrier for the indicator and border
// objects.
class FakeTarget : public engine::Component, public IScannerTarget {
public:
    bool IsEnemyTeam() const override { return m_enemy; }
    engine::Vector3 GetTargetPosition() const override { return GetTransform().GetPosition(); }
    bool m_enemy = false;
};

class ProximityScannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        comms = world.Make<comms_test::FakeComms>("Mission");
        station = world.Make<CommsStation>("Comms");
        scanner = world.Make<ShipProximityScanner>("Scanner");
        scanner->m_commsStation = station;
        scanner->m_enemiesIncoming = &world.Make<FakeTarget>("Incoming")->GetGameObject();
        scanner->m_alertBorder = &world.Make<FakeTarget>("Border")->GetGameObject();
        // In order: range, detection distance, ping delay, spread time, fade delay. The highest
        // skill doubles range, detection and fade and halves the delay and the spread.
        scanner->m_minSkillValues = {100.0f, 150.0f, 1.0f, 1.0f, 0.5f};
        scanner->m_maxSkillValues = {200.0f, 300.0f, 0.5f, 0.5f, 1.0f};
        scanner->m_scannerSkill = &scannerSkill;
        scanner->m_radius = 2.0f;
        scanner->Start();
        world.crew->m_aimBoost = 0.0f;  // the lowest skill's values
        officer = world.Seat(station, "Officer");
    }
    ShipProximityScannerObject* Track(const engine::Vector3& at, bool enemy = false) {
        auto* target = world.Make<FakeTarget>("Tracked");
        target->m_enemy = enemy;
        target->GetTransform().SetPosition(at);
        auto* object = target->GetGameObject().AddComponent<ShipProximityScannerObject>();
        object->m_targetSelf = target;
        scanner->RegisterObject(object);  // enabling registered it before its target was set: sort again
        return object;
    }
    // An eighth of a second is exact in binary floating point, so the steps add up without
    // rounding: Run(1.0f) makes exactly 8 of them and Run(0.625f) 5.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.125f) scanner->DoUpdate(0.125f);
    }

    station_test::World world;
    ShipInteriorTestServices services;
    ComparableAsset scannerSkill;
    comms_test::FakeComms* comms = nullptr;
    CommsStation* station = nullptr;
    ShipProximityScanner* scanner = nullptr;
    ship_test::TestUser* officer = nullptr;
};

TEST_F(ProximityScannerTest, ThePingLightsABlipAsTheWavePassesAndItFades) {
    Track({48.0f, 10.0f, 0.0f});
    Run(1.0f);  // waiting for the first ping
    ASSERT_EQ(scanner->GetBlipCount(), 1u);
    EXPECT_FALSE(scanner->GetBlip(0)->m_pulsing);
    Run(0.5f);  // the wave reaches 50 of its 100; the object is 49 away
    ShipProximityScannerBlip* blip = scanner->GetBlip(0);
    ASSERT_TRUE(blip->m_pulsing);
    // World units scale by display radius over range, 2 / 100: 48 across becomes 0.96, and the
    // height of 10 a stalk of 0.2.
    EXPECT_NEAR(blip->m_localPosition.x, 48.0f / 100.0f * 2.0f, 1e-4f);
    EXPECT_NEAR(blip->m_stalkHeight, 10.0f / 100.0f * 2.0f, 1e-4f);
    EXPECT_TRUE(blip->m_stalkPointsDown);
    ASSERT_NE(blip->m_spriteName, nullptr);
    EXPECT_EQ(*blip->m_spriteName, "UI_ThreatDisplay_ThreatAbove");
    EXPECT_FALSE(scanner->IsBorderActive());
    // Longer than the 0.5 s fade, so the blip must have gone dark.
    Run(0.625f);
    EXPECT_FALSE(blip->m_pulsing);
    EXPECT_FALSE(blip->m_visible);
}

TEST_F(ProximityScannerTest, AnObjectBeyondRangeButDetectedPulsesAtTheEdge) {
    // 140 lies past the range of 100 but within the detection distance of 150. The run covers the
    // 1 s delay, the 1 s spread and one step more. Plain scaling would put the blip at 2.8; it is
    // held at the display radius, 2.
    Track({0.0f, 0.0f, 140.0f});
    Run(2.125f);
    ASSERT_EQ(scanner->GetBlipCount(), 1u);
    EXPECT_TRUE(scanner->GetBlip(0)->m_pulsing);
    EXPECT_NEAR(scanner->GetBlip(0)->m_localPosition.z, 2.0f, 1e-4f);
}

TEST_F(ProximityScannerTest, TheSkillLengthensDetection) {
    // Past the lowest skill's detection distance of 150 but within the highest skill's 300.
    Track({0.0f, 0.0f, 200.0f});
    scanner->DoUpdate(0.0f);
    EXPECT_EQ(scanner->GetBlipCount(), 0u);
    world.crew->m_aimBoost = 1.0f;
    // The officer leaves, one update sees the empty station, and then someone else sits down, so
    // the scanner meets a new occupant with the raised boost.
    station->FinishLeavingStation(officer);
    scanner->DoUpdate(0.0f);
    world.Seat(station, "Expert");
    scanner->DoUpdate(0.0f);
    EXPECT_EQ(scanner->GetBlipCount(), 1u);
}

TEST_F(ProximityScannerTest, AHostileBlipRaisesTheBorderOnceWithTheSpottedLine) {
    Track({30.0f, 0.0f, 0.0f}, true);
    Run(2.0f);
    EXPECT_TRUE(scanner->IsBorderActive());
    EXPECT_EQ(world.crew->Count(StationSpeechLine::FighterSpotted), 1);
    // The first wave ended at 2 s, after 1 s of delay and 1 s of spread. These four seconds leave
    // room for further pings, which must not repeat the line while the border is up.
    Run(4.0f);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::FighterSpotted), 1);
}

TEST_F(ProximityScannerTest, TheIncomingIndicatorShowsBelowThirtySecondsWhileNoHostileIsTracked) {
    comms->m_incomingTime = 25.0f;
    scanner->DoUpdate(0.1f);
    EXPECT_TRUE(scanner->IsIncomingShown());
    comms->m_incomingTime = 35.0f;
    scanner->DoUpdate(0.1f);
    EXPECT_FALSE(scanner->IsIncomingShown());

    // 25 s showed the indicator a moment ago, so it is the tracked hostile that hides it now.
    comms->m_incomingTime = 25.0f;
    Track({30.0f, 0.0f, 0.0f}, true);
    scanner->DoUpdate(0.1f);
    EXPECT_FALSE(scanner->IsIncomingShown());
}

// The object is hostile and in range and the enemies are 5 s away, so with an officer seated there
// would be a blip and a border; the empty station alone keeps everything dark.
TEST_F(ProximityScannerTest, WithNobodyAtTheStationNothingPulsesAndMarksGoOff) {
    Track({30.0f, 0.0f, 0.0f}, true);
    station->FinishLeavingStation(officer);
    comms->m_incomingTime = 5.0f;
    Run(3.0f);
    EXPECT_FALSE(scanner->IsScannerEnabled());
    EXPECT_FALSE(scanner->IsIncomingShown());
    EXPECT_FALSE(scanner->IsBorderActive());
    EXPECT_GT(comms->m_marksOff, 0);
    EXPECT_EQ(scanner->GetBlipCount(), 0u);
}

TEST_F(ProximityScannerTest, ABlipAlreadyPulsingKeepsItsPlaceAndOnlyRestartsItsFade) {
    ShipProximityScannerBlip blip;
    blip.Initialize();
    blip.DoPulse({1.0f, 0.0f, 0.0f}, 1.0f);
    blip.Tick(0.5f);
    // Half of the first second is used up. The new pulse sets both the time left and its maximum
    // to 2, so the fade starts whole again, while the new position is ignored.
    blip.DoPulse({0.0f, -1.0f, 0.0f}, 2.0f);
    EXPECT_FLOAT_EQ(blip.m_localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(blip.m_pulseVisibleTime, 2.0f);
    EXPECT_FLOAT_EQ(blip.m_pulseVisibleTimeMax, 2.0f);
}

TEST_F(ProximityScannerTest, TheOrderIsStrictNearestFirstAndKeepsRegistrationWithinHalfAUnit) {
    // Spacings below half a unit chain across many units: a tolerance comparison would not be a
    // strict weak order here.
    std::vector<ShipProximityScannerObject*> objects;
    // Registered from 12.0 down to 0.0, the reverse of the wanted order. Bands are half a unit
    // wide, the floor of twice the distance: 0.0 and 0.3 fall in band 0, 0.6 and 0.9 in band 1.
    for (int i = 40; i >= 0; --i) objects.push_back(Track({0.3f * static_cast<float>(i), 0.0f, 0.0f}));
    const auto& order = scanner->GetObjects();
    // Each object registered twice, on enabling and again in Track, so equal sizes also show that
    // a repeat adds no second entry.
    ASSERT_EQ(order.size(), objects.size());
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(std::floor(order[i - 1]->GetPosition().x * 2.0f), std::floor(order[i]->GetPosition().x * 2.0f));
    // 0.3 and 0.0 share the first band; 0.3 was registered first.
    EXPECT_FLOAT_EQ(order[0]->GetPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(order[1]->GetPosition().x, 0.0f);

    // Moving closer changes nothing until the next registration.
    ShipProximityScannerObject* farthest = order.back();
    farthest->GetTransform().SetPosition({-0.1f, 0.0f, 0.0f});
    EXPECT_EQ(scanner->GetObjects().back(), farthest);
    // Registering any object sorts the whole list again. Within a band the list's standing order
    // is kept, so the moved object comes third although it was the first one registered.
    Track({100.0f, 0.0f, 0.0f});
    // Now in the nearest band, after the two registered before it there.
    EXPECT_EQ(scanner->GetObjects()[2], farthest);
}

}  // namespace
