// The shipped enemy fighter in the shipped mission: a wing of three brought in near the player
// ship registers its records, sees the player ship and leaves its idle drift for the attack
// rotation, flying about the ship; made to flee, one heads off and is gone once far enough away;
// the other shipped ship templates build whole; in its attack runs the wing's guns fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mission/EnemyWingSpawn.h"
#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/npc/NonPlayerShipFighterInstructions.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using State = NonPlayerShipStandardAIPlaylist::CurrentState;

// Flies shipped enemy fighters against the player ship and watches them from outside, through
// their positions, playlist state, target records and gun events. The wing tests share one order:
// play the mission, take off, then spawn the wing, because the fighters do not see a landed ship.
// After that the tests advance in one-second steps and sample between them, with an upper limit on
// the time. The last test needs no flight: it builds one template at a time and checks its links.
class ShippedNonPlayerShips : public HeadlessMissionFixture {
protected:
    ShippedNonPlayerShips() : HeadlessMissionFixture("veltranix-shipped-npc") {}

    // Three fighters 600 off the bow, in one wing (call once the ship is in flight: a landed ship
    // is not seen).
    std::vector<NonPlayerShip*> SpawnWing() {
        const engine::Transform& hull = ship->GetTransform();
        // The wing starts ahead of the ship and 30 higher, about 600.7 away in all, and faces
        // against the ship's forward direction, so it comes in head-on.
        return SpawnEnemyWing(content, 3, hull.GetPosition() + hull.GetForward() * 600.0f + engine::Vector3{0, 30, 0},
                              -hull.GetForward());
    }
    std::vector<NonPlayerShip*> Fighters() {
        std::vector<NonPlayerShip*> all;
        // Searches the whole scene, not just the spawned wing, so a count of 3 also shows that the
        // mission brought no other such ships.
        runtime.FindObjectsOfType(all);
        return all;
    }
    float FromPlayer(const NonPlayerShip& s) const {
        return (s.GetTransform().GetPosition() - ship->GetTransform().GetPosition()).Magnitude();
    }
};

TEST_F(ShippedNonPlayerShips, AWingSeesThePlayerShipAndFliesAboutIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const std::vector<NonPlayerShip*> fighters = SpawnWing();
    ASSERT_EQ(fighters.size(), 3u);
    EXPECT_EQ(Fighters().size(), 3u);
    const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    std::vector<engine::Vector3> start;
    for (NonPlayerShip* f : fighters) {
        EXPECT_NE(std::find(enemies.begin(), enemies.end(), f->GetTargetIdentifier()), enemies.end());
        start.push_back(f->GetTransform().GetPosition());
    }
    // The closest any of them comes over 20 s, the ship flying on meanwhile.
    float nearest = 1e9f;
    // Distances are sampled once a second, so nearest is the smallest sample; a fighter may have
    // come closer between two of them.
    for (int s = 0; s < 20; ++s) {
        Seconds(1.0f);
        for (const NonPlayerShip* f : fighters) nearest = std::min(nearest, FromPlayer(*f));
    }
    for (size_t i = 0; i < fighters.size(); ++i) {
        auto* playlist = fighters[i]->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>();
        ASSERT_NE(playlist, nullptr);
        EXPECT_EQ(playlist->GetState(), State::FollowingPlaylist) << "the player ship is seen";
        // This is the straight line from start to end of the 20 seconds, not the length of the
        // path flown.
        EXPECT_GT((fighters[i]->GetTransform().GetPosition() - start[i]).Magnitude(), 100.0f) << "it flies";
    }
    EXPECT_LT(nearest, 400.0f) << "the runs bring them close to the ship";
    // The message after the check is evaluated on failure alone, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedNonPlayerShips, TheWingsGunsFireInItsAttackRuns) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    int shots = 0;
    for (NonPlayerShip* f : SpawnWing()) {
        std::vector<ShipTurretWeapon*> guns;
        f->GetGameObject().GetComponentsInChildren(guns);
        ASSERT_EQ(guns.size(), 1u);
        ASSERT_NE(guns.front()->GetCurrentWeaponDefinition(), nullptr);
        EXPECT_EQ(guns.front()->GetCurrentWeaponDefinition()->GetName(), "EnemyFighterGun");
        // The three guns share one counter, so a shot from whichever fires first is enough, and it
        // ends the wait below before its 40 seconds are up.
        guns.front()->OnFireWeapon.Subscribe([&] { ++shots; });
    }
    for (int s = 0; s < 40 && shots == 0; ++s) Seconds(1.0f);
    EXPECT_GT(shots, 0) << "the attack runs fire the guns";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedNonPlayerShips, AFleeingFighterIsGoneOnceFarAway) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    std::vector<NonPlayerShip*> fighters = SpawnWing();
    ASSERT_EQ(fighters.size(), 3u);
    // Taken before the order to flee, because the raw pointer in fighters[0] is no longer valid
    // once the ship has been removed; the handle then reads null.
    engine::Handle<engine::GameObject> fleeing = &fighters[0]->GetGameObject();
    fighters[0]->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>()->Flee();
    bool dropped = false;
    for (int s = 0; s < 120 && fleeing.Get(); ++s) {
        Seconds(1.0f);
        // The fighter can vanish during the second just stepped, so the handle is tested again
        // before use. The result is latched: the state lasts from 750 out to 1500, and a fighter
        // covering less than 750 a second is sampled at least once on the way.
        if (const NonPlayerShip* f = fleeing.Get() ? fleeing->GetComponent<NonPlayerShip>() : nullptr)
            dropped |= f->GetTargetIdentifier()->IsFleeingMidDistance();
    }
    EXPECT_TRUE(dropped) << "beyond 750 it no longer counts";
    EXPECT_EQ(fleeing.Get(), nullptr) << "beyond 1500 it is removed";
    EXPECT_EQ(Fighters().size(), 2u);
}

TEST_F(ShippedNonPlayerShips, EveryShipTemplateBuildsWithItsPartsLinked) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    for (const char* name : {"EnemyFighter", "FriendlyFighter", "LightCruiser", "Mothership"}) {
        // Adds the template's name to every failure message inside the loop, which the checks
        // below do not give themselves.
        SCOPED_TRACE(name);
        const auto* source = content.Load<engine::Template>(std::string("templates/space/ships/") + name + ".json");
        ASSERT_NE(source, nullptr);
        engine::GameObject* made = content.Instantiate(*source);
        ASSERT_NE(made, nullptr);
        made->GetTransform().SetPosition({0.0f, 200.0f, -900.0f});
        const auto* hub = made->GetComponent<NonPlayerShip>();
        ASSERT_NE(hub, nullptr);
        EXPECT_NE(hub->GetMovementBehaviour(), nullptr);
        EXPECT_NE(hub->GetMovementBehaviour()->GetMotionController(), nullptr);
        EXPECT_NE(hub->GetTargetFinder(), nullptr);
        EXPECT_NE(hub->GetSoftCollider(), nullptr);
        const auto* playlist = made->GetComponent<NonPlayerShipStandardAIPlaylist>();
        ASSERT_NE(playlist, nullptr);
        EXPECT_TRUE(playlist->m_idleInstruction.Get() && playlist->m_destroyInstruction.Get() &&
                    playlist->m_fleeInstruction.Get());
        EXPECT_FALSE(playlist->m_playlist.empty());
        // The runner is given half a second of frames to pick up an instruction before it is asked
        // for its current one.
        Seconds(0.5f);
        EXPECT_NE(made->GetComponent<InstructionRunner>()->GetCurrentInstruction(), nullptr) << "it runs a behaviour";
        // Removed before the next template is built, so the four ships are not in the scene
        // together.
        runtime.Destroy(made);
    }
    // A few more frames follow the last removal, so errors logged while it is carried out are
    // counted as well.
    Seconds(0.1f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
