// Away-level rooms: who is inside, which rooms want their fog, the manager's room registry and
// the deadly volume outside the station.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/awayteam/AwayTeamControlServices.h"
#include "game/awayteam/AwayTeamExternalArea.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"

namespace {

using State = CharacterHealthState::CharacterState;
using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;

// Fixture with one avatar for each case the rooms tell apart: a player-team member with the crew
// brain, a player-team member without it, and an enemy. Because crew and passenger share a team, a
// test can show that the brain, not the team, makes an occupant.
class AwayTeamRooms : public ::testing::Test {
protected:
    AwayTeamRooms() {
        // The manager must exist before any room, because Room() calls it directly to register.
        manager = world.runtime.CreateGameObject("AwayTeam", world.scene)->AddComponent<AwayTeamManager>();
        crew = &Crew("Crew");
        passenger = world.Make("Passenger", {}, OnBoardTarget::TargetTeam::PlayerTeam).avatar;
        enemy = world.Make("Enemy", {}, OnBoardTarget::TargetTeam::EnemyTeam).avatar;
    }
    // The player's crew carry the crew brain.
    Fighter& Crew(const std::string& name) {
        Fighter& f = world.Make(name, {}, OnBoardTarget::TargetTeam::PlayerTeam);
        // The avatar is wired by hand, so that the brain refers to the same avatar the tests pass
        // to the rooms.
        f.object->AddComponent<CrewmemberDefaultBehaviour>()->m_avatar = f.avatar;
        return f;
    }
    AwayTeamRoomArea* Room(const std::string& name, bool isReturn = false, engine::GameObject* parent = nullptr) {
        auto* room = world.runtime.CreateGameObject(name, world.scene, parent)->AddComponent<AwayTeamRoomArea>();
        // Set before the registration below, so that a return room is already marked when the
        // manager receives it.
        room->m_isReturnToShipArea = isReturn;
        // Components added to an object already enabled register at once.
        if (room->GetGameObject().IsActiveInHierarchy()) manager->RegisterShipArea(room);
        return room;
    }

    // The world owns the objects that the pointers below refer to, and as the first member it is
    // ready before the constructor body uses it.
    OnBoardCombatTestWorld world;
    AwayTeamManager* manager = nullptr;
    Fighter* crew = nullptr;
    CharacterAvatar* passenger = nullptr;
    CharacterAvatar* enemy = nullptr;
};

// Four entries by three characters leave three contained. The passenger and the enemy count as
// contained but not as player occupants.
TEST_F(AwayTeamRooms, ACharacterEnteringTwiceIsListedOnceAndOnlyCrewAreOccupants) {
    AwayTeamRoomArea* room = Room("Hall");
    room->TriggerWithCharacter(crew->avatar);
    room->TriggerWithCharacter(crew->avatar);
    room->TriggerWithCharacter(passenger);
    room->TriggerWithCharacter(enemy);
    EXPECT_EQ(room->GetContained().size(), 3u);
    ASSERT_EQ(room->GetPlayerOccupants().size(), 1u);
    EXPECT_EQ(room->GetPlayerOccupants()[0].Get(), crew->avatar);
    // One exit undoes both entries of the crew member, so entries are not counted per character:
    // contained goes from three to two.
    room->UntriggerWithCharacter(crew->avatar);
    EXPECT_TRUE(room->GetPlayerOccupants().empty());
    EXPECT_EQ(room->GetContained().size(), 2u);
}

TEST_F(AwayTeamRooms, OnlyALivingCrewMemberInsideRevealsTheRoom) {
    AwayTeamRoomArea* room = Room("Hall");
    EXPECT_TRUE(room->WantsFog()) << "empty";
    room->EnterArea(passenger);
    room->EnterArea(enemy);
    EXPECT_TRUE(room->WantsFog()) << "passengers and enemies never reveal";
    room->EnterArea(crew->avatar);
    EXPECT_FALSE(room->WantsFog());
    // The flag picks the outcome: false leaves the member incapacitated, while true, used further
    // down on the same member, takes them on to dead.
    crew->health->InstantIncapacitate(false);
    ASSERT_EQ(crew->health->GetCurrentState(), State::Incapacitated);
    EXPECT_FALSE(room->WantsFog()) << "an incapacitated member still reveals";
    crew->health->InstantIncapacitate(true);
    ASSERT_EQ(crew->health->GetCurrentState(), State::Dead);
    EXPECT_TRUE(room->WantsFog()) << "a dead one does not";
}

TEST_F(AwayTeamRooms, RoomsRegisterWhileTheirLevelIsInPlayAndTheLastReturnRoomWins) {
    engine::GameObject* level = world.runtime.CreateGameObject("Level", world.scene);
    level->SetActive(false);
    // Both rooms sit under the inactive level, so the helper does not register them and the
    // manager stays empty.
    AwayTeamRoomArea* hall = Room("Hall", false, level);
    AwayTeamRoomArea* dock = Room("Dock", true, level);
    EXPECT_TRUE(manager->GetRoomAreas().empty()) << "a level not in play registers nothing";
    EXPECT_EQ(manager->GetReturnToShipArea(), nullptr);

    // Nothing in the test registers the two rooms at this point. They do it themselves as the
    // level becomes active, and the dock, being marked, becomes the return room.
    level->SetActive(true);
    EXPECT_EQ(manager->GetRoomAreas().size(), 2u);
    EXPECT_EQ(manager->GetReturnToShipArea(), dock);
    manager->RegisterShipArea(hall);
    EXPECT_EQ(manager->GetRoomAreas().size(), 2u) << "registered once";
    // Airlock has no parent, so it is active and registers at once as the third room, replacing
    // the dock as the return room.
    AwayTeamRoomArea* airlock = Room("Airlock", true);
    EXPECT_EQ(manager->GetReturnToShipArea(), airlock);

    // Switching the level off takes out hall and dock, which leaves one of three rooms. Airlock
    // stays because it is outside the level.
    level->SetActive(false);
    EXPECT_EQ(manager->GetRoomAreas().size(), 1u);
    EXPECT_EQ(manager->GetReturnToShipArea(), airlock) << "leaving does not change the return room";
    (void)hall;
}

// What mission control is told of the fog over a character: nothing outside every room; the first
// room's wish for fog; whether any room it stands in still shows its fog.
TEST_F(AwayTeamRooms, TheFogOverACharacterComesFromTheRoomsItStandsIn) {
    auto* services = world.runtime.CreateGameObject("Services", world.scene)->AddComponent<AwayTeamControlServices>();
    AwayTeamRoomArea* hall = Room("Hall");
    AwayTeamRoomArea* store = Room("Store");
    // Only the hall gets a fog region. The store goes without, to separate "in a room with no fog"
    // from "in no room".
    hall->m_fogOfWar = hall->GetGameObject().AddComponent<AwayTeamFogOfWar>();
    EXPECT_FALSE(services->GetRoomFog(*passenger).has_value()) << "in no room";

    hall->EnterArea(passenger);
    auto fog = services->GetRoomFog(*passenger);
    ASSERT_TRUE(fog.has_value());
    EXPECT_TRUE(fog->active);
    EXPECT_TRUE(fog->showing) << "fog starts drawn";
    // This changes the wish for fog at once, but no frame runs before the next query, so the drawn
    // state is still the old one and the two values differ.
    hall->m_fogOfWar->SetFogOfWarIsActive(false);
    fog = services->GetRoomFog(*passenger);
    EXPECT_FALSE(fog->active);
    EXPECT_TRUE(fog->showing) << "as drawn last frame";

    // The passenger leaves the hall first, so that the answer below comes from the store alone.
    hall->LeaveArea(passenger);
    store->EnterArea(passenger);
    fog = services->GetRoomFog(*passenger);
    ASSERT_TRUE(fog.has_value()) << "a room without a fog region still counts as a room";
    EXPECT_FALSE(fog->active);
    EXPECT_FALSE(fog->showing);
    // The enemy never entered a room, so there is no answer at all, unlike the passenger's answer
    // with both values false.
    EXPECT_FALSE(services->GetRoomFog(*enemy).has_value());
}

TEST_F(AwayTeamRooms, TheAreaOutsideTheStationKillsAtOnceWhateverTheHealth) {
    auto* outside = world.runtime.CreateGameObject("Outside", world.scene)->AddComponent<AwayTeamExternalArea>();
    Fighter& hurt = Crew("Hurt");
    // One victim starts incapacitated and the other is untouched, so the kill is shown from both
    // states.
    hurt.health->InstantIncapacitate(false);
    outside->TriggerWithCharacter(crew->avatar);
    outside->TriggerWithCharacter(hurt.avatar);
    EXPECT_EQ(crew->health->GetCurrentState(), State::Dead);
    EXPECT_EQ(hurt.health->GetCurrentState(), State::Dead);
}

// Two reveals need two hides: after the first hide one reveal is still held and the map stays
// revealed. Pauses add up the same way, where two starts and one end leave 1.
TEST_F(AwayTeamRooms, MapRevealsAndCutscenePausesAreCounted) {
    manager->RevealMap();
    manager->RevealMap();
    manager->HideMap();
    EXPECT_TRUE(manager->IsMapRevealed());
    manager->HideMap();
    EXPECT_FALSE(manager->IsMapRevealed());
    manager->DoCutscenePause(true);
    manager->DoCutscenePause(true);
    manager->DoCutscenePause(false);
    EXPECT_EQ(manager->GetCutscenePauseCount(), 1);
    manager->DoCutscenePause(false);
    // The count has gone 1, 0, and this call takes it to -1, as it is not held at zero.
    manager->DoCutscenePause(false);
    EXPECT_EQ(manager->GetCutscenePauseCount(), -1) << "an unmatched release is not guarded";
}

}  // namespace
