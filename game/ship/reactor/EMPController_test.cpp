/*
 * Steps the EMP device through cancel, firing and recovery, then checks how hull armour plates
 * break off. EMPServices records what the pulse and the plates ask of the ship's services, and
 * both groups of tests use it. Time moves only through StepFrames, so the expected moments are
 * plain frame counts times the frame length.
 */
#include "game/ship/reactor/EMPController.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/hull/HullArmourPlatingDestroyable.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Keeps the length of each knock-out and counts the kicks; the positions and velocities passed
// along are ignored.
struct EMPServices : ShipInteriorTestServices {
    void DisableFromEMP(float seconds, const engine::Vector3&, const engine::Vector3&) override {
        disabledFor.push_back(seconds);
    }
    void KickShip(const engine::Vector3&, const engine::Vector3&) override { ++kicks; }
    std::vector<float> disabledFor;
    int kicks = 0;
};

class EMPDevice : public ::testing::Test {
protected:
    // Builds a ship with two rooms and a reactor and hands it to the device. The visual starts
    // switched off, so seeing it on later proves that Fire showed it. Countdown and acting time
    // keep their defaults of 3 s and 15 s.
    EMPDevice() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        engine::GameObject* shipObject = runtime.CreateGameObject("Ship");
        ship = shipObject->AddComponent<ShipSystems>();
        lookup = shipObject->AddComponent<ShipRoomLookup>();
        reactor = runtime.CreateGameObject("Reactor")->AddComponent<ShipReactor>();
        for (int i = 0; i < 2; ++i) {
            rooms[i] = runtime.CreateGameObject("Room")->AddComponent<ShipRoomArea>();
            lookup->m_allRooms.emplace_back(rooms[i]);
        }
        ship->m_roomLookup = lookup;
        ship->m_reactor = reactor;
        visual = runtime.CreateGameObject("EMPVisual");
        visual->SetActive(false);
        emp = runtime.CreateGameObject("EMP")->AddComponent<EMPController>();
        emp->m_ship = ship;
        emp->m_customActivateObject = visual;
    }
    // Frames of 0.25 s: longer ones are cut to the engine's frame-time cap.
    void Step(int frames) { runtime.StepFrames(frames, 0.25); }

    engine::Runtime runtime;
    engine::AudioLayer audio;
    EMPServices services;
    ShipSystems* ship = nullptr;
    ShipRoomLookup* lookup = nullptr;
    ShipReactor* reactor = nullptr;
    ShipRoomArea* rooms[2] = {};
    engine::GameObject* visual = nullptr;
    EMPController* emp = nullptr;
};

// Four frames are 1 s into the 3 s countdown. The cancel is only a flag, so one more frame is
// needed before the alerts clear. The 20 frames after that, 5 s, go well past the moment it would
// have fired.
TEST_F(EMPDevice, ACancelDuringTheCountdownClearsTheAlertsAndKnocksNothingOut) {
    emp->ActivateEMP();
    EXPECT_TRUE(rooms[0]->IsShowingAlert() && rooms[1]->IsShowingAlert());
    Step(4);
    EXPECT_TRUE(emp->CanCancel());
    emp->CancelEMP();
    Step(1);
    EXPECT_FALSE(emp->IsRunning());
    EXPECT_FALSE(rooms[0]->IsShowingAlert() || rooms[1]->IsShowingAlert());
    Step(20);
    EXPECT_FALSE(reactor->IsKnockedOutFromEMP());
    EXPECT_TRUE(services.disabledFor.empty());
    EXPECT_FALSE(visual->GetActiveSelf());
    EXPECT_TRUE(audio.GetPostedEventNames().empty());
}

TEST_F(EMPDevice, AFiredEMPKnocksEverythingOutForFifteenSecondsAndCannotBeCancelledOrRefired) {
    emp->ActivateEMP();
    // 0.25 has an exact binary form, so twelve steps bring the countdown to exactly zero, and
    // Update fires at zero rather than below it.
    Step(12);  // the 3 s countdown
    ASSERT_EQ(services.disabledFor.size(), 1u);
    EXPECT_FLOAT_EQ(services.disabledFor[0], 15.0f);
    EXPECT_TRUE(reactor->IsKnockedOutFromEMP());
    EXPECT_TRUE(visual->GetActiveSelf());
    EXPECT_FALSE(rooms[0]->IsShowingAlert());
    EXPECT_FALSE(emp->CanCancel());
    // Both calls must be ignored: m_canCancel is false since Fire, and m_running is still true. A
    // second activation that got through would have raised the room alerts again.
    emp->CancelEMP();
    emp->ActivateEMP();
    EXPECT_FALSE(rooms[0]->IsShowingAlert()) << "a second activation while it runs does nothing";
    // 59 frames leave 0.25 s of the 15 s, and the sixtieth ends the knock-out, the visual and the
    // run together.
    Step(59);
    EXPECT_TRUE(reactor->IsKnockedOutFromEMP()) << "14.75 s in";
    EXPECT_TRUE(emp->IsRunning());
    Step(1);
    EXPECT_FALSE(reactor->IsKnockedOutFromEMP());
    EXPECT_FALSE(emp->IsRunning());
    EXPECT_FALSE(visual->GetActiveSelf());
    emp->ActivateEMP();
    EXPECT_TRUE(emp->IsRunning()) << "idle again";
}

// With four plates, 0.625 and 0.375 leave 2.5 and 1.5 plates, and both round to 2. That is why the
// fall from one to the other in the fourth check costs nothing.
TEST(HullArmourPlates, LossesFollowTheBufferRoundedHalfToEven) {
    EXPECT_EQ(HullArmourPlatingDestroyable::PlatesLost(1.0f, 0.5f, 4), 2);
    EXPECT_EQ(HullArmourPlatingDestroyable::PlatesLost(1.0f, 0.375f, 4), 2) << "1.5 left goes to the even 2";
    EXPECT_EQ(HullArmourPlatingDestroyable::PlatesLost(1.0f, 0.625f, 4), 2) << "2.5 left goes to the even 2";
    EXPECT_EQ(HullArmourPlatingDestroyable::PlatesLost(0.625f, 0.375f, 4), 0);
    EXPECT_EQ(HullArmourPlatingDestroyable::PlatesLost(1.0f, 0.0f, 4), 4);
}

// A hull section whose damage buffer the test sets by hand.
class FakeHull : public engine::Component, public IHullSectionDamageBuffer {
public:
    float GetHealthNormalisedDamageBuffer() const override { return m_buffer; }
    float m_buffer = 1.0f;
};

TEST(HullArmourPlates, PlatesBreakOffAsTheSectionFallsAndNeverReturn) {
    engine::Runtime runtime;
    EMPServices services;
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    auto* hull = runtime.CreateGameObject("Hull")->AddComponent<FakeHull>();
    auto* plating = runtime.CreateGameObject("Plating")->AddComponent<HullArmourPlatingDestroyable>();
    plating->m_shipHull = hull;
    std::vector<engine::GameObject*> plates;
    for (int i = 0; i < 4; ++i) {
        plates.push_back(runtime.CreateGameObject("Plate"));
        plating->m_destroyableParts.emplace_back(plates.back());
    }
    // One frame at the full buffer comes first, so the plating has seen the section whole before
    // it falls.
    runtime.StepFrames(1, 0.1);
    // 0.375 of four plates is 1.5, rounded to 2 left: two plates go, with one kick for each.
    hull->m_buffer = 0.375f;
    runtime.StepFrames(1, 0.1);
    EXPECT_EQ(plating->GetRemainingParts().size(), 2u);
    EXPECT_EQ(services.kicks, 2);
    int shown = 0;
    for (auto* p : plates) shown += p->GetActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    // The buffer heals to full and then drops to 0.9, which still rounds to 4 plates. The count
    // must stay at the 2 that were left.
    hull->m_buffer = 1.0f;
    runtime.StepFrames(1, 0.1);
    hull->m_buffer = 0.9f;
    runtime.StepFrames(1, 0.1);
    EXPECT_EQ(plating->GetRemainingParts().size(), 2u) << "healing gives nothing back";
}

}  // namespace
