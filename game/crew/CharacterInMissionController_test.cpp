/*
 * Covers two ways into a seat, on a small mission scene with one station and one crew member. A
 * finished contract only makes the station current, and the seat stays empty until the station is
 * told the character is fully in. An immediate enter seats and scales in one call, and the leave
 * is checked from that seated state.
 */
#include "game/crew/CharacterInMissionController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/CharacterAvatar.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/ShipInteractionTestHub.h"
#include "game/ship/Station.h"

namespace {

class InMissionStationTest : public ::testing::Test {
protected:
    InMissionStationTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
        station = runtime.CreateGameObject("Pilot", scene)->AddComponent<Station>();
        // Differs from 1, so a scaled character can be told from one at full scale.
        station->m_crewmemberRootScale = 0.9f;
        engine::GameObject* crew = runtime.CreateGameObject("Crew", scene);
        controller = crew->AddComponent<CharacterInMissionController>();
        avatar = crew->AddComponent<CharacterAvatar>();
        avatar->m_inMissionController = controller;
    }

    engine::Runtime runtime;
    ship_test::TestHub hub;
    engine::Scene* scene = nullptr;
    Station* station = nullptr;
    CharacterInMissionController* controller = nullptr;
    CharacterAvatar* avatar = nullptr;
};

TEST_F(InMissionStationTest, AFinishedContractMakesTheStationCurrentButSeatsOnlyAfterTheSitDown) {
    InteractiveItem::InteractionContract ic;
    ic.m_forCharacter = avatar;
    ic.m_forItem = station;
    station->FinishContract(ic, nullptr);
    EXPECT_EQ(avatar->GetCurrentStation(), station);
    // Being current is not being seated: the occupant is set only by the SetFullyInStation call
    // below, made here in place of the animation.
    EXPECT_EQ(station->GetOccupiedBy(), nullptr);
    station->SetFullyInStation(avatar);
    EXPECT_EQ(station->GetOccupiedBy(), avatar);
}

TEST_F(InMissionStationTest, ImmediateEnterSeatsAndScalesImmediateLeaveFreesAndRestores) {
    controller->EnterStation(station, true, nullptr);
    EXPECT_EQ(station->GetOccupiedBy(), avatar);
    EXPECT_FLOAT_EQ(controller->GetTransform().GetLocalScale().x, 0.9f);
    controller->LeaveStation(station, true, true);
    EXPECT_EQ(controller->GetCurrentStation(), nullptr);
    // The last argument of LeaveStation was true, so the station is remembered for a return
    // although it is no longer current.
    EXPECT_EQ(controller->GetReturnToStation(), station);
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    // An option on offer to the same character shows that the seat can be taken again.
    EXPECT_NE(station->GetInteraction(avatar), nullptr);
    EXPECT_FLOAT_EQ(controller->GetTransform().GetLocalScale().x, 1.0f);
}

}  // namespace
