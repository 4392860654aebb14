/*
 * Follows one character through a locker station and checks when the crew is told to hide and
 * reveal them. Finishing the contract is not enough: hiding starts at SetFullyInStation and ends
 * as soon as leaving starts.
 */
#include "game/ship/LockerStation.h"

#include <gtest/gtest.h>

#include "game/ship/StationTestWorld.h"

namespace {

class HidingCrew : public station_test::FakeCrew {
public:
    // Keeps the last character hidden, and null once one is revealed.
    void SetInEscapePod(InteractiveItemUser* c, bool in) override { m_hidden = in ? c : nullptr; }
    InteractiveItemUser* m_hidden = nullptr;
};

TEST(LockerStation, TheOccupantIsHiddenFromEnemiesWhileInside) {
    station_test::World world;
    // Switched off before HidingCrew is made, so that one is the active crew when the frame steps.
    world.crew->GetGameObject().SetActive(false);
    auto* crew = world.Make<HidingCrew>("HidingCrew");
    auto* locker = world.Make<LockerStation>("Locker");
    world.runtime.StepFrames(1, 0.1);
    EXPECT_EQ(locker->GetStationType(), ShipStations::StationType::AwayTeamLocker);
    ship_test::TestUser* hider = world.MakeCharacter("Hider");
    InteractiveItem::InteractionContract contract;
    contract.m_forCharacter = hider;
    locker->FinishContractInternal(contract, nullptr);
    EXPECT_EQ(crew->m_hidden, nullptr) << "not until fully inside";
    locker->SetFullyInStation(hider);
    EXPECT_EQ(crew->m_hidden, hider);
    locker->StartLeavingStation(hider);
    EXPECT_EQ(crew->m_hidden, nullptr);
}

}  // namespace
