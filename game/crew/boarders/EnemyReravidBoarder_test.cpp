/*
 * Runs boarder instructions by hand in a small simulated ship and checks what they leave on the
 * runner. The fixture supplies a 6 by 6 grid, a room list the tests fill themselves, and helpers
 * to place fighters and systems. Most tests step an instruction with fixed time slices and then
 * cast the runner's current instruction to the expected type, so a wrong decision shows up as a
 * null pointer. Outcomes that involve chance are checked as ranges, or as sets gathered over many
 * draws.
 */
#include "game/crew/boarders/EnemyReravidBoarderController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderDisableSystem.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderMixedAttackSearch.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderSearch.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/EnemyBoarderRoomRoaming.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystemHealth.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

class RoomServices : public EnemyBoarderServices {
public:
    // Returns the live vector by reference, so rooms pushed after the fixture has provided the
    // service are seen at once.
    const std::vector<ShipRoomArea*>& GetShipRooms() const override { return rooms; }
    std::vector<ShipRoomArea*> rooms;
};

class PhasmidTest : public ::testing::Test {
protected:
    PhasmidTest() {
        EnemyBoarderServices::Provide(&services);
        w.MakeGrid(6, 6);
    }
    // Withdrawn in the destructor body, while the services member still exists, so that the next
    // test does not find a pointer to a destroyed object.
    ~PhasmidTest() override { EnemyBoarderServices::Withdraw(&services); }
    Fighter& Place(const std::string& name, int x, int z, Team team) {
        Fighter& f = w.Make(name, {static_cast<float>(x), 0, static_cast<float>(z)}, team);
        // The square is set from the same x and z as the world position, so the two agree without
        // a movement update: (2, 4) stands at (2, 0, 4) on square (2, 4).
        f.target->SetGridSquare(w.grid->GetGridSquare(x, z));
        return f;
    }
    OnBoardSystemTarget* System(engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject("System", w.scene);
        o->GetTransform().SetPosition(at);
        auto* health = o->AddComponent<ShipSystemHealth>();
        health->m_currentHealth = 100.0f;
        auto* target = o->AddComponent<OnBoardSystemTarget>();
        target->m_systemHealth = health;
        target->Tick();  // registers
        return target;
    }
    // Runs a fresh search until it decides; answers what it inserted.
    InstructionBase* Decision(Fighter& phasmid, bool dangerous) {
        // Clears the attack left by an earlier call, so the new search becomes the current
        // instruction. Pointers returned by earlier calls should not be used after this.
        phasmid.runner->CancelAll();
        auto search = std::make_shared<CharacterInstructionEnemyBoarderMixedAttackSearch>(phasmid.avatar, nullptr,
                                                                                          dangerous, false, 0.0f);
        phasmid.runner->QueueAction(search, false);
        search->DoBegin();
        // The search counts as undecided while it is still current. The loop allows 100 steps of
        // 0.1, about 10 seconds; if nothing has been decided by then, the search itself is
        // returned and the caller's cast to an attack type gives null.
        for (int i = 0; i < 100 && phasmid.runner->GetCurrentInstruction() == search.get(); ++i) search->Run(0.1f);
        return phasmid.runner->GetCurrentInstruction();
    }
    OnBoardCombatTestWorld w;
    RoomServices services;
};

TEST_F(PhasmidTest, OneHurtInTheLastFiveSecondsAlwaysGoesForTheCrewItSees) {
    Fighter& phasmid = Place("Phasmid", 2, 1, Team::EnemyTeam);
    Place("Crew", 2, 4, Team::PlayerTeam);
    // Its distance from the phasmid at (2, 1) is 1, against 3 for the crew member at (2, 4), so a
    // choice by distance alone would pick the system and fail the test.
    System({2, 0, 0});  // nearer than the crew member
    DamageInformation hit;
    hit.m_maxDamage = 1.0f;
    phasmid.health->OnDamage(hit, 1.0f, {}, {}, true);
    // Reseeding before each decision makes a failure repeatable from the seed in its message, and
    // twenty seeds make it unlikely that a random choice passes by luck.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::SharedRandom::InitState(static_cast<uint32_t>(seed));
        auto* attack = dynamic_cast<CharacterInstructionEnemyBoarderAttackTarget*>(Decision(phasmid, false));
        ASSERT_NE(attack, nullptr) << "seed " << seed;
        EXPECT_GE(attack->m_maxAttacks, 1);
        EXPECT_LE(attack->m_maxAttacks, 2);
    }
}

TEST_F(PhasmidTest, OneThatSeesNobodyStrikesTheNearestSystemAndTheDangerousOneHarder) {
    Fighter& phasmid = Place("Phasmid", 2, 1, Team::EnemyTeam);
    System({5, 0, 5});
    // Created second on purpose of the check: it is 2 away while the first system is 5 away (3
    // across, 4 along), so taking the first one registered would fail.
    OnBoardSystemTarget* nearest = System({2, 0, 3});
    auto* attack = dynamic_cast<CharacterInstructionEnemyBoarderAttackSystem*>(Decision(phasmid, false));
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_currentTarget.Get(), nearest);
    EXPECT_GE(attack->m_maxAttacks, 1);
    EXPECT_LE(attack->m_maxAttacks, 3);
    attack = dynamic_cast<CharacterInstructionEnemyBoarderAttackSystem*>(Decision(phasmid, true));
    ASSERT_NE(attack, nullptr);
    // The range 6 to 8 does not overlap the ordinary 1 to 3, so a search that ignored the
    // dangerous flag could not pass.
    EXPECT_GE(attack->m_maxAttacks, 6);
    EXPECT_LE(attack->m_maxAttacks, 8);
}

TEST_F(PhasmidTest, WhenEveryRoomHasBeenExploredTheRoamingStartsOverWithAll) {
    Fighter& phasmid = Place("Phasmid", 2, 1, Team::EnemyTeam);
    for (int i = 0; i < 2; ++i)
        services.rooms.push_back(w.runtime.CreateGameObject("Room", w.scene)->AddComponent<ShipRoomArea>());
    CharacterInstructionEnemyBoarderMixedAttackSearch search(phasmid.avatar, nullptr, false, false, 5.0f);
    // Both rooms are already explored, which leaves none to draw. A single run has to empty the
    // list and still settle on a target room.
    search.m_exploredRooms = {services.rooms[0], services.rooms[1]};
    search.Run(0.1f);
    EXPECT_TRUE(search.m_exploredRooms.empty());
    EXPECT_NE(search.m_targetRoomArea.Get(), nullptr);
}

TEST_F(PhasmidTest, RoamingDrawsOnlyUnexploredRoomsAndKeepsTheExploredOnes) {
    for (int i = 0; i < 4; ++i)
        services.rooms.push_back(w.runtime.CreateGameObject("Room", w.scene)->AddComponent<ShipRoomArea>());
    const auto& rooms = services.rooms;
    struct Case {
        std::vector<int> explored;
        std::set<int> drawable;
    };
    // Explored and drawable indices together make up all four rooms in each case: with 0, 1 and 3
    // explored, only 2 may come up.
    for (const Case& c : {Case{{0, 1, 3}, {2}}, Case{{2, 0}, {1, 3}}, Case{{3}, {0, 1, 2}}}) {
        EnemyBoarderRoomRoaming::Explored explored;
        for (int i : c.explored) explored.emplace_back(rooms[i]);
        std::set<int> drawn;
        // Sixty draws make a missed room very unlikely: with three drawable rooms and even odds,
        // the chance of one staying undrawn is below one in a billion.
        for (int draw = 0; draw < 60; ++draw) {
            ShipRoomArea* room = EnemyBoarderRoomRoaming::ChooseRoom(explored);
            const auto at = std::find(rooms.begin(), rooms.end(), room);
            ASSERT_NE(at, rooms.end());
            drawn.insert(static_cast<int>(at - rooms.begin()));
        }
        EXPECT_EQ(drawn, c.drawable) << "explored " << c.explored.size();
        // Drawing must not mark the room as explored or clear the list while unexplored rooms
        // remain.
        EXPECT_EQ(explored.size(), c.explored.size());
    }
}

TEST_F(PhasmidTest, APhasmidBlownOutOfTheShipDiesAtOnce) {
    Fighter& phasmid = Place("Phasmid", 2, 1, Team::EnemyTeam);
    auto* controller = phasmid.object->AddComponent<EnemyReravidBoarderController>();
    controller->SetStartWait(3.0f);
    controller->Tick(0.1f);  // aboard: it starts its search, which takes the start wait
    auto* search =
        dynamic_cast<CharacterInstructionEnemyBoarderMixedAttackSearch*>(phasmid.runner->GetCurrentInstruction());
    ASSERT_NE(search, nullptr);
    EXPECT_FLOAT_EQ(search->m_startWait, 3.0f);
    EXPECT_FLOAT_EQ(controller->m_startWait, 0.0f);

    phasmid.avatar->GetMovementController()->UnlockMovementToDetached();
    // One update has to do it all: drop the running search, incapacitate, and leave the death
    // instruction current.
    controller->Tick(0.1f);
    EXPECT_EQ(phasmid.health->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
    auto* dead = dynamic_cast<CharacterInstructionDeadAndDestroy*>(phasmid.runner->GetCurrentInstruction());
    ASSERT_NE(dead, nullptr);
    // A destroy time of 1 shows the outside branch of HandleDeath was taken; the aboard branch
    // passes 5.
    EXPECT_FLOAT_EQ(dead->m_destroyTime, 1.0f);
}

}  // namespace

namespace {

TEST_F(PhasmidTest, TheSearchEndsOnSightOrTimeAndHandsOverToAFight) {
    Fighter& boarder = Place("Boarder", 2, 1, Team::EnemyTeam);
    System({4, 0, 4});
    // The limit is 1 second, so the first step of 0.6 stays inside it and the second, at 1.2, goes
    // past.
    auto search = std::make_shared<CharacterInstructionEnemyBoarderSearch>(boarder.avatar, 1.0f, nullptr);
    search->DoBegin();
    EXPECT_EQ(search->Run(0.6f), InstructionBaseRunResult::IsStillRunning);
    EXPECT_EQ(search->Run(0.6f), InstructionBaseRunResult::IsFinished);  // nobody seen in time
    // The search was never queued on the runner, so the test calls its stages itself. The
    // follow-up attack is looked for only after DoFinish.
    search->DoFinish();
    EXPECT_NE(dynamic_cast<CharacterInstructionEnemyBoarderAttackSystem*>(boarder.runner->GetCurrentInstruction()),
              nullptr);

    Place("Crew", 2, 4, Team::PlayerTeam);
    // With a limit of 60, one step of 0.1 cannot run out of time, so finishing here can only come
    // from seeing the crew member.
    search = std::make_shared<CharacterInstructionEnemyBoarderSearch>(boarder.avatar, 60.0f, nullptr);
    search->DoBegin();
    EXPECT_EQ(search->Run(0.1f), InstructionBaseRunResult::IsFinished);
    search->DoFinish();
    auto* attack = dynamic_cast<CharacterInstructionEnemyBoarderAttackTarget*>(boarder.runner->GetCurrentInstruction());
    ASSERT_NE(attack, nullptr);
    // This search hands over an attack count of 0, unlike the mixed search, which gives 1 or 2
    // when hurt.
    EXPECT_EQ(attack->m_maxAttacks, 0);
}

}  // namespace

namespace {

TEST_F(PhasmidTest, AHackerHoldsTheNearestHackableSystemDisabledUntilItStops) {
    Fighter& boarder = Place("Boarder", 2, 1, Team::EnemyTeam);
    OnBoardSystemTarget* far = System({5, 0, 5});
    OnBoardSystemTarget* near = System({2, 0, 3});
    // The near system would win on distance, 2 against 5, so ruling it out shows that hackability
    // is checked before nearness.
    near->m_canHack = false;
    // Gives the far system's square one position with a line of sight to it, (4, 4), as a place to
    // hack from.
    w.grid->GetGridSquare(5, 5)->m_lineOfSightToThisPositions = {{4, 4}};
    CharacterInstructionEnemyBoarderDisableSystem hack(boarder.avatar);
    // The target is already chosen by the constructor, before any run.
    ASSERT_EQ(hack.m_currentTarget.Get(), far);
    hack.Run();  // no walk mesh here: it is at once where it can hack from
    EXPECT_TRUE(far->GetSystemHealth()->IsDisabled());
    // The disabling lasts only as long as the hack, so cancelling has to release the system as
    // well.
    hack.DoCancel();
    EXPECT_FALSE(far->GetSystemHealth()->IsDisabled());
}

}  // namespace
