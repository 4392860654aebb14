/*
 * Tests the flight from alarms in a ship of three rooms, with the first one alerted and the
 * passenger registered in it. The fixture queues the instruction but does not tick it, so a test
 * can still change the alerts before the first run. Rooms are changed by hand through the movement
 * controller, which makes the calm time exact and independent of walking.
 */
#include "game/crew/idle/CharacterInstructionDoRunAwayFromAlarm.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/SharedRandom.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/ship/rooms/ShipRoomLookup.h"

using fire_test::FireTestWorld;

namespace {

// Three rooms: the passenger stands in the first, where the alarm sounds.
class RunAwayFromAlarm : public ::testing::Test {
protected:
    RunAwayFromAlarm() : c(w.MakeCharacter("Passenger", {0, 0, 0})) {
        engine::SharedRandom::InitState(3);
        lookup = w.runtime.CreateGameObject("Rooms", nullptr, w.ship)->AddComponent<ShipRoomLookup>();
        // The world's own room serves as the first; the other two are created here, and all three
        // go into the lookup the instruction chooses from.
        rooms[0] = w.room;
        for (int i = 1; i < 3; ++i)
            rooms[i] = w.runtime.CreateGameObject("Room", nullptr, w.ship)->AddComponent<ShipRoomArea>();
        for (ShipRoomArea* room : rooms) lookup->m_allRooms.emplace_back(room);
        c.movement->EnterArea(rooms[0]);
        rooms[0]->SetAlert();
        flee = std::make_shared<CharacterInstructionDoRunAwayFromAlarm>(c.avatar, lookup);
        c.runner->QueueAction(flee, true);
    }
    // Quarter-second ticks.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            w.runtime.StepFrames(1, 0.25);
            c.runner->Tick();
        }
    }
    // Leaves the old room before entering the new one, so the passenger is never registered in
    // both.
    void MoveTo(int from, int to) {
        c.movement->LeaveArea(rooms[from]);
        c.movement->EnterArea(rooms[to]);
    }

    // The world must be declared before the character reference, as members are initialised in
    // this order and the reference is obtained from the world.
    FireTestWorld w;
    FireTestWorld::Character& c;
    ShipRoomLookup* lookup = nullptr;
    ShipRoomArea* rooms[3] = {};
    std::shared_ptr<CharacterInstructionDoRunAwayFromAlarm> flee;
};

// The fixture has already alerted the first room, so these two leave none calm.
TEST_F(RunAwayFromAlarm, WithEveryRoomAlertedItStopsAtOnce) {
    rooms[1]->SetAlert();
    rooms[2]->SetAlert();
    Tick(1);
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_EQ(flee->GetTargetRoom(), nullptr);
}

TEST_F(RunAwayFromAlarm, ItHeadsForACalmRoomAndCalmsAfterFiveSecondsInCalmRoomsAltogether) {
    Tick(8);  // 2 s in the alerted room count for nothing
    ASSERT_FALSE(c.runner->IsIdle());
    ASSERT_NE(flee->GetTargetRoom(), nullptr);
    EXPECT_NE(flee->GetTargetRoom(), rooms[0]);
    MoveTo(0, 1);
    Tick(12);  // 3 s
    MoveTo(1, 2);
    // 12 and 8 ticks of 0.25 s make exactly 5 s, which is not above the limit; the next tick
    // brings 5.25 s.
    Tick(8);  // 5 s in all
    EXPECT_FALSE(c.runner->IsIdle()) << "not yet above five seconds";
    Tick(1);
    EXPECT_TRUE(c.runner->IsIdle());
}

// With the first room and the first target alerted, just one calm room is left, so the outcome
// does not depend on the random draw.
TEST_F(RunAwayFromAlarm, AnAlarmInItsTargetRoomSendsItElsewhere) {
    Tick(1);
    ShipRoomArea* first = flee->GetTargetRoom();
    ASSERT_NE(first, nullptr);
    first->SetAlert();
    Tick(1);
    ASSERT_NE(flee->GetTargetRoom(), nullptr);
    EXPECT_NE(flee->GetTargetRoom(), first);
    EXPECT_NE(flee->GetTargetRoom(), rooms[0]);
}

}  // namespace
