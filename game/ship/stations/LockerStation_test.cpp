/*
 * Checks when a locker hides its occupant and what becomes of a grab when the beam's operator gets
 * up. Both tests build their station in a small world and drive it through the station's own
 * entering and leaving calls, reading the results from a fake crew and from the crate.
 */
#include "game/ship/stations/LockerStation.h"

#include <gtest/gtest.h>

#include "game/frame/core/UpdateList.h"
#include "game/ship/testing/StationTestWorld.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

class HidingCrew : public station_test::FakeCrew {
public:
    // Remembers who is hidden now; coming out clears it, whichever character is named.
    void SetInEscapePod(InteractiveItemUser* c, bool in) override { m_hidden = in ? c : nullptr; }
    InteractiveItemUser* m_hidden = nullptr;
};

TEST(LockerStation, TheOccupantIsHiddenFromEnemiesWhileInside) {
    station_test::World world;
    world.crew->GetGameObject().SetActive(false);
    auto* crew = world.Make<HidingCrew>("HidingCrew");
    auto* locker = world.Make<LockerStation>("Locker");
    world.runtime.StepFrames(1, 0.1);
    EXPECT_EQ(locker->GetStationType(), ShipStations::StationType::AwayTeamLocker);
    ship_test::TestUser* hider = world.MakeCharacter("Hider");
    InteractiveItem::InteractionContract contract;
    contract.m_forCharacter = hider;
    // Getting in takes two calls: this one gives the hider the place, and SetFullyInStation
    // completes the entry. Checking between them pins down the moment of hiding.
    locker->FinishContractInternal(contract, nullptr);
    EXPECT_EQ(crew->m_hidden, nullptr) << "not until fully inside";
    locker->SetFullyInStation(hider);
    EXPECT_EQ(crew->m_hidden, hider);
    locker->StartLeavingStation(hider);
    EXPECT_EQ(crew->m_hidden, nullptr);
}

// The beam works its operator at the console; getting up mid-grab stops it and the object is left
// in space.
TEST(TractorBeamStation, GettingUpWhileTheBeamWorksCancelsIt) {
    station_test::World world;
    world.runtime.CreateGameObject("System", world.scene)->AddComponent<UpdateList>();
    auto* station = world.Make<TractorBeamStation>("TractorBeamStation");
    engine::GameObject* ship = world.runtime.CreateGameObject("Ship", world.scene);
    auto* beam = world.Make<TractorBeam>("Beam", ship);
    beam->m_shipHierarchyTransform = &ship->GetTransform();
    engine::GameObject* rest = world.runtime.CreateGameObject("Rest", world.scene, ship);
    beam->m_pullTowardsMainTransform = &rest->GetTransform();
    beam->m_pullTowardsFinalTransform = &rest->GetTransform();
    station->m_tractorBeam = beam;
    auto* crate = world.Make<TractorBeamGrabbableObject>("Crate");
    // Placed 40 units off so that the crate is still on its way when the operator gets up a few
    // frames later.
    crate->GetTransform().SetPosition({0, 0, 40});
    world.runtime.StepFrames(1, 0.1);
    ship_test::TestUser* operatorUser = world.Seat(station, "Operator");
    world.runtime.StepFrames(3, 0.1);
    EXPECT_EQ(world.crew->m_sittingActive, 0) << "nothing to work while the beam is idle";

    beam->SetTarget(crate);
    beam->GrabObject();
    world.runtime.StepFrames(3, 0.1);
    EXPECT_TRUE(beam->IsTractorBeamActive());
    // The station reports once per frame in which it finds the beam active; two of the three
    // frames are enough, which leaves room for the beam to start a frame late.
    EXPECT_GE(world.crew->m_sittingActive, 2);
    EXPECT_TRUE(crate->IsGrabbed());

    station->StartLeavingStation(operatorUser);
    // Leaving does not stop the beam directly; the station's next update finds the seat empty and
    // cancels it.
    world.runtime.StepFrames(2, 0.1);
    EXPECT_FALSE(beam->IsTractorBeamActive());
    EXPECT_FALSE(crate->IsGrabbed());
    EXPECT_TRUE(crate->IsGrabbable()) << "back in space, to be grabbed again";
    EXPECT_FALSE(crate->IsOnBoardShip());
}

}  // namespace
