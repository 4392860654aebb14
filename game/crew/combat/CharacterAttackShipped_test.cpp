// The attacks of shipped characters on the shipped ship, the real state machine stepping with the
// frame: the attack clip's own keyframe fires the shot or throws the punch, which must reach and
// hurt the character in front, also from a square with a wall at the shooter's back.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/animation/Animator.h"
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPhasePistol.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

using onboard_test::OnBoardCombatTestWorld;

namespace {

// Puts the shipped ship into a running scene and finds two squares, shooterAt and targetAt,
// between which the tests place their characters. A failed assertion in SetUp keeps the test body
// from running, so tests can rely on both positions being set.
class ShippedAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.runtime.CreateGameObject("UpdateList", w.scene)->AddComponent<UpdateList>();
        w.runtime.CreateGameObject("PoolManager", w.scene)->AddComponent<PoolManager>();
        const engine::Template* shipTemplate = w.content.Load<engine::Template>("templates/ship/PlayerShip01.json");
        ASSERT_NE(shipTemplate, nullptr);
        ship = w.content.Instantiate(*shipTemplate);
        ship->SetActive(true);
        // One frame runs with the ship active before the search below reads its tactical grid.
        w.runtime.Step(dt);
        // The default line has open floor behind the shooter; a test that wants the edge searches
        // again and overwrites both positions.
        ASSERT_TRUE(FindFiringLine(false));
    }

    // Two open squares of one room in sight of each other, 3 or more apart, with open floor of
    // that room behind the shooter (a shot starts a little behind its muzzle), or with the
    // shooter's back to the room's edge.
    bool FindFiringLine(bool backToTheEdge) {
        OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
        if (!grid) return false;
        for (ShipGridSquare& s : grid->m_grid) {
            // The shooter's square must be one that can be stood on and is not marked as bad to
            // fire from.
            if (!s.m_accessible || s.m_notGoodToFireFrom) continue;
            for (const engine::Vector2Int& p : s.m_lineOfSightToThisPositions) {
                const ShipGridSquare* o = grid->GetGridSquare(p.x, p.y);
                // Line of sight may reach into another room, so the target's square has to be
                // checked for sharing the shooter's room.
                if (!o || !o->m_accessible || !(o->m_relatedRoom == s.m_relatedRoom)) continue;
                // Distances and the point behind the shooter are worked out in the ship's local
                // space, where the grid keeps its square centres.
                const engine::Vector3 along = o->m_shipLocalCentrePosition - s.m_shipLocalCentrePosition;
                if (along.Magnitude() < 3.0f) continue;
                // The point lies behind the shooter on the line from the target: 1.6 back when the
                // floor there must be open, only 0.8 back when the edge must be close.
                const ShipGridSquare* behind = grid->GetGridSquare(s.m_shipLocalCentrePosition -
                                                                   along.Normalized() * (backToTheEdge ? 0.8f : 1.6f));
                // No square at all, an inaccessible one and one of another room all count as not
                // open.
                const bool open = behind && behind->m_accessible && behind->m_relatedRoom == s.m_relatedRoom;
                // Open floor is unwanted when looking for the edge and required otherwise, so a
                // square is skipped when the two flags are equal.
                if (open == backToTheEdge) continue;
                // Spawn places characters by world position, so the local centres are converted
                // here.
                shooterAt = ship->GetTransform().TransformPoint(s.m_shipLocalCentrePosition);
                targetAt = ship->GetTransform().TransformPoint(o->m_shipLocalCentrePosition);
                return true;
            }
        }
        return false;
    }

    // Instantiates a character template in the scene, not under the ship, turned along `facing`.
    // The result is nullptr when the template does not load or has no CharacterAvatar, so callers
    // check it before use.
    CharacterAvatar* Spawn(const std::string& path, engine::Vector3 at, engine::Vector3 facing) {
        const engine::Template* t = w.content.Load<engine::Template>(path);
        if (!t) return nullptr;
        engine::GameObject* o = w.content.Instantiate(*t, nullptr, w.scene);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return o->GetComponent<CharacterAvatar>();
    }

    // Puts a shipped rifle, loose aboard, into the character's hands.
    CarryableItem* CarryShippedRifle(CharacterAvatar* character) {
        const engine::Template* gear = w.content.Load<engine::Template>("templates/gear/PhaseRifle.json");
        if (!gear) return nullptr;
        // The rifle is created under the ship's own parent object for loose items, so the ship
        // must already be set up.
        engine::GameObject* loose = &ship->GetComponent<ShipSystems>()->GetLooseItemsTransform()->GetGameObject();
        CarryableItem* rifle = w.content.Instantiate(*gear, loose)->GetComponent<CarryableItem>();
        // The new rifle gets one frame before it is picked up.
        w.runtime.Step(dt);
        rifle->ForcePickUp(*character->GetItemCarrier());
        return rifle;
    }

    // Steps the frame until the target loses health or `seconds` pass; the health lost.
    float RunUntilHurt(CharacterAvatar* target, double seconds) {
        // The loss is measured from the health at the call, so damage taken earlier does not
        // count.
        const float before = target->GetHealthState()->m_currentHealth;
        for (double t = 0.0; t < seconds; t += dt) {
            w.runtime.Step(dt);
            // Stopping at the first step that costs health makes the result the damage of that
            // step, not of a whole series of attacks. Running out of time gives 0, which fails the
            // callers' damage checks.
            if (target->GetHealthState()->m_currentHealth < before) break;
        }
        return before - target->GetHealthState()->m_currentHealth;
    }

    // Fifty steps a second, so a limit of 1.5 seconds is about 75 steps.
    static constexpr double dt = 1.0 / 50;
    OnBoardCombatTestWorld w;
    engine::GameObject* ship = nullptr;
    engine::Vector3 shooterAt, targetAt;
};

// A shot, by shooter, its weapon, what it aims at, the damage of one shot and where it stands.
struct ShotCase {
    const char* name;
    const char* shooter;
    const char* target;
    enum class Weapon { Rifle, CarriedRifle, Pistol, HolsteredPistol } weapon;
    float damage;
    bool backToTheEdge;
};

// GoogleTest finds this by argument type and prints the case's name in failure messages in place
// of its raw bytes.
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ShippedShotTest : public ShippedAttackTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShippedShotTest, OneShotHurtsTheCharacterTheShooterFaces) {
    const ShotCase& c = GetParam();
    // Searches again with the other condition and replaces the positions SetUp chose.
    if (c.backToTheEdge) {
        ASSERT_TRUE(FindFiringLine(true));
    }
    // The two directions are opposite, so the characters face each other along the firing line.
    CharacterAvatar* target = Spawn(c.target, targetAt, shooterAt - targetAt);
    CharacterAvatar* shooter = Spawn(c.shooter, shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(target && shooter);
    if (c.weapon == ShotCase::Weapon::CarriedRifle) {
        CarryableItem* rifle = CarryShippedRifle(shooter);
        ASSERT_NE(rifle, nullptr);
        // Confirms that the rifle really is in hand; otherwise a missing shot below could be
        // mistaken for an attack that failed.
        ASSERT_EQ(shooter->GetInMissionController()->GetCarriedItem(), rifle);
    }
    if (c.weapon == ShotCase::Weapon::HolsteredPistol) {
        // The shipped details, as a crew member whose equipment holsters the pistol has them.
        auto* attack = shooter->GetGameObject().GetComponent<CharacterPhasePistolAttack>();
        ASSERT_NE(attack, nullptr);
        // The pistol attack reads its weapon from these details, so they are set before the attack
        // is queued.
        attack->m_phasePistolDetails = w.content.Load<CrewEquipmentHolsterItemPhasePistol>(
            "crew/equipment/holsterdetails/HolsterDetails_PhasePistol.json");
        ASSERT_NE(attack->m_phasePistolDetails, nullptr);
    }
    w.runtime.Step(dt);
    // The carried rifle differs only in how the shooter comes by it; both rifle cases use the same
    // attack instruction.
    const bool rifle = c.weapon == ShotCase::Weapon::Rifle || c.weapon == ShotCase::Weapon::CarriedRifle;
    InstructionRunner::InstructionPtr attack;
    if (rifle)
        attack = std::make_unique<CharacterInstructionDoRifleAttack>(shooter, nullptr);
    else
        attack = std::make_unique<CharacterInstructionDoPhasePistolAttack>(shooter, nullptr);
    shooter->GetInstructionRunner()->QueueAction(std::move(attack), true);
    // An exact match, so a miss (0), a second hit in the same step or another weapon's damage all
    // fail.
    EXPECT_FLOAT_EQ(RunUntilHurt(target, 1.5), c.damage);
}

using Weapon = ShotCase::Weapon;
// Damage depends on who shoots as well as on the weapon: a rifle costs 8 from the android and 10
// from the crew member, a pistol 8 from the bomber and 6 from the crew member. The lambda makes
// the case name part of the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShippedShotTest,
    ::testing::Values(ShotCase{"AndroidRifle", "templates/boarders/AndroidBoarder.json",
                               "templates/crew/CrewMember.json", Weapon::Rifle, 8.0f, false},
                      ShotCase{"AndroidRifleBackToTheEdge", "templates/boarders/AndroidBoarder.json",
                               "templates/crew/CrewMember.json", Weapon::Rifle, 8.0f, true},
                      ShotCase{"BomberPistol", "templates/boarders/AndroidBomber.json",
                               "templates/crew/CrewMember.json", Weapon::Pistol, 8.0f, false},
                      ShotCase{"CrewRifle", "templates/crew/CrewMember.json", "templates/boarders/AndroidBoarder.json",
                               Weapon::CarriedRifle, 10.0f, false},
                      ShotCase{"CrewRifleBackToTheEdge", "templates/crew/CrewMember.json",
                               "templates/boarders/AndroidBoarder.json", Weapon::CarriedRifle, 10.0f, true},
                      ShotCase{"CrewPistolBackToTheEdge", "templates/crew/CrewMember.json",
                               "templates/boarders/AndroidBoarder.json", Weapon::HolsteredPistol, 6.0f, true}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

// Here the crew member gets the order to attack, not a single shot, so the instruction itself has
// to bring the shot about.
TEST_F(ShippedAttackTest, ACrewMemberWithTheShippedRifleOrderedToAttackShootsTheBoarderInSight) {
    CharacterAvatar* android = Spawn("templates/boarders/AndroidBoarder.json", targetAt, shooterAt - targetAt);
    CharacterAvatar* crew = Spawn("templates/crew/CrewMember.json", shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(crew && android);
    ASSERT_NE(CarryShippedRifle(crew), nullptr);
    crew->GetInstructionRunner()->QueueAction(std::make_shared<CharacterInstructionAttackEnemyBoarder>(crew, false),
                                              true);
    // The limit is twice that of the single shots, and 10, one crew rifle shot, is only the lower
    // bound.
    EXPECT_GE(RunUntilHurt(android, 3.0), 10.0f);
}

// A punch from one square away: the attacker's fist reaches the receiver of the one it faces.
class ShippedPunchTest : public ShippedAttackTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, const char*, float>> {};

TEST_P(ShippedPunchTest, APunchFromTheNextSquareHurtsTheOneItFaces) {
    const auto [attackerPath, targetPath, damage] = GetParam();
    // Only the direction of the firing line is used; its length of 3 or more would be out of a
    // fist's reach.
    const engine::Vector3 along = (targetAt - shooterAt).Normalized();
    CharacterAvatar* attacker = Spawn(attackerPath, shooterAt, along);
    // The target stands 0.8 in front of the attacker and looks back at it.
    CharacterAvatar* target = Spawn(targetPath, shooterAt + along * 0.8f, along * -1.0f);
    ASSERT_TRUE(attacker && target);
    w.runtime.Step(dt);
    attacker->GetInstructionRunner()->QueueAction(
        std::make_unique<CharacterInstructionDoMeleeAttack>(attacker, nullptr, false), true);
    EXPECT_FLOAT_EQ(RunUntilHurt(target, 1.5), damage);
}

// Each tuple holds attacker, target and damage. With no naming function, GoogleTest numbers these
// cases from 0 in the order listed.
INSTANTIATE_TEST_SUITE_P(Fists, ShippedPunchTest,
                         ::testing::Values(std::make_tuple("templates/crew/CrewMember.json",
                                                           "templates/boarders/AndroidBoarder.json", 10.0f),
                                           std::make_tuple("templates/boarders/AndroidBoarder.json",
                                                           "templates/crew/CrewMember.json", 10.0f),
                                           std::make_tuple("templates/boarders/AndroidBomber.json",
                                                           "templates/crew/CrewMember.json", 10.0f)));

}  // namespace
