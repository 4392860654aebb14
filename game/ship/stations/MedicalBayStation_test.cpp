#include "game/ship/stations/MedicalBayStation.h"

#include <gtest/gtest.h>

#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

// The crew stand-in, taught to record the orders and leavings the bay gives.
class OrderingCrew : public station_test::FakeCrew {
public:
    // Only counts the call: the character stays in the station, so a test that needs an empty bay
    // must release it by hand.
    void LeaveStation(InteractiveItemUser* c) override { ++m_leaves; }
    void OrderToStation(InteractiveItemUser* c, Station* s) override { m_orders.push_back(s); }
    void SetHealingFlash(InteractiveItemUser*, bool on) override { m_flash = on; }
    void ReduceCharredLook(InteractiveItemUser*, float amount) override { m_uncharred += amount; }
    float m_uncharred = 0.0f;
    int m_leaves = 0;
    std::vector<Station*> m_orders;
    bool m_flash = false;
};

class MedicalBay : public ::testing::Test {
protected:
    MedicalBay() {
        world.crew->GetGameObject().SetActive(false);  // the ordering stand-in below answers instead
        crew = world.Make<OrderingCrew>("OrderingCrew");
        // At 10 a second a full bay of 100 lasts 10 s, which is 40 steps of 0.25 s.
        services.upgrade.m_medBayCapacity = 100.0f;
        services.upgrade.m_medBaySpeed = 10.0f;
        bay = world.Make<MedicalBayStation>("MedBay");
        previous = world.Make<Station>("Pilot");
        patient = world.MakeCharacter("Patient");
        crew->m_health[patient] = {true, 50.0f, 100.0f};
        // One frame runs with the bay still empty; after it the tests expect the default capacity
        // of 500 to have given way to the upgrade's 100.
        world.runtime.StepFrames(1, 0.25);
    }
    // The patient walks in from the pilot station.
    void Admit() {
        InteractiveItem::InteractionContract contract;
        contract.m_forCharacter = patient;
        // This is the station the bay later tries to order the patient back to.
        contract.m_previousStation = previous;
        bay->FinishContractInternal(contract, nullptr);
        bay->SetFullyInStation(patient);
    }
    void Step(int frames) { world.runtime.StepFrames(frames, 0.25); }
    float Healed() const {
        float sum = 0.0f;
        for (const auto& heal : crew->m_heals) sum += heal.second;
        return sum;
    }

    station_test::World world;
    // Members are built in order, so the world exists before the services and outlives them.
    ShipInteriorTestServices services;  // provided in the world's runtime
    OrderingCrew* crew = nullptr;
    MedicalBayStation* bay = nullptr;
    Station* previous = nullptr;
    ship_test::TestUser* patient = nullptr;
};

TEST_F(MedicalBay, HealsFromItsCapacityThenSendsThePatientBack) {
    EXPECT_EQ(bay->GetRemainingCapacity(), 100.0f) << "the upgrade's capacity";
    Admit();
    ASSERT_EQ(bay->GetOccupiedBy(), patient);
    Step(8);
    EXPECT_FLOAT_EQ(Healed(), 20.0f) << "10 a second for 2 s";
    EXPECT_FLOAT_EQ(bay->GetRemainingCapacity(), 80.0f);
    EXPECT_TRUE(crew->m_flash);
    EXPECT_NEAR(crew->m_uncharred, 2.0f / 3.0f, 1e-5f) << "a full char clears in 3 s";
    EXPECT_TRUE(crew->m_orders.empty());

    crew->m_health[patient].current = 100.0f;
    Step(1);
    EXPECT_EQ(crew->m_leaves, 1);
    ASSERT_EQ(crew->m_orders.size(), 1u);
    EXPECT_EQ(crew->m_orders[0], previous);
    EXPECT_EQ(crew->Count(StationSpeechLine::FinishedInMedbayWillReturn), 1);
    EXPECT_FALSE(crew->m_flash);
    EXPECT_FLOAT_EQ(bay->GetRemainingCapacity(), 80.0f) << "a healed patient costs nothing";
    Step(1);
    EXPECT_EQ(crew->m_orders.size(), 1u) << "ordered back once";
    EXPECT_EQ(crew->Count(StationSpeechLine::FinishedInMedbay), 1);
}

TEST_F(MedicalBay, AnEmptyBayOffersNothingUntilRefilled) {
    Admit();
    Step(60);
    // 60 steps are 15 s, which at 10 a second would come to 150; the sum stops at the 100 the bay
    // held.
    EXPECT_FLOAT_EQ(Healed(), 100.0f) << "never more than the capacity";
    EXPECT_EQ(bay->GetRemainingCapacity(), 0.0f);
    EXPECT_GE(crew->m_leaves, 1);
    // Frees the bay, so that the missing offer below comes from the spent capacity and not from an
    // occupant.
    bay->StartLeavingStation(patient);
    bay->FinishLeavingStation(patient);
    ship_test::TestUser* next = world.MakeCharacter("Next");
    EXPECT_EQ(bay->GetInteraction(next), nullptr);
    bay->Refill(0.5f);
    EXPECT_FLOAT_EQ(bay->GetCapacityNormalised(), 0.5f);
    EXPECT_NE(bay->GetInteraction(next), nullptr);
    // A quarter would be 25 of 100, less than the 50 already there, so nothing changes.
    bay->Refill(0.25f);
    EXPECT_FLOAT_EQ(bay->GetCapacityNormalised(), 0.5f) << "a refill never takes away";
}

TEST_F(MedicalBay, APatientWithNowhereFreeToGoIsNotOrderedAnywhere) {
    // Another character takes the pilot station first, so the patient's way back is not free.
    previous->SetImmediateInStation(world.MakeCharacter("Pilot"));
    Admit();
    crew->m_health[patient].current = 100.0f;
    Step(1);
    EXPECT_TRUE(crew->m_orders.empty());
    EXPECT_EQ(crew->Count(StationSpeechLine::FinishedInMedbay), 1);
}

TEST_F(MedicalBay, WhileHackedThePatientGlowsButIsNotHealed) {
    bay->m_canBeDisabledByHack = true;
    bay->SetDisabledByHack();
    Admit();
    // One second, in which a working bay would have healed 10.
    Step(4);
    EXPECT_TRUE(crew->m_flash);
    EXPECT_EQ(Healed(), 0.0f);
}

}  // namespace
