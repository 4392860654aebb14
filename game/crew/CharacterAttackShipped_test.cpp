// The attacks of shipped characters on the shipped ship, the real state machine stepping
// with the frame: the firing clip's own keyframe fires the shot, which must reach and hurt the
// character in front.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "game/crew/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/CharacterPhasePistolAttack.h"
#include "game/crew/CrewEquipmentHolsterItemPhasePistol.h"
#include "game/crew/CharacterInstructionDoRifleAttack.h"
#include "game/crew/CharacterItemCarrier.h"
#include "game/crew/OnBoardCombatTestWorld.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/CarryableItem.h"
#include "game/ship/ShipRoomArea.h"
#include "game/ship/ShipSystems.h"

using onboard_test::OnBoardCombatTestWorld;

namespace {

// Fixture that loads the shipped ship into the test world and picks two places on its grid,
// shooterAt and targetAt, in world space. Each test spawns two characters there, steps a frame,
// queues one attack and measures the first loss of health.
class ShippedAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.runtime.CreateGameObject("UpdateList", w.scene)->AddComponent<UpdateList>();
        w.runtime.CreateGameObject("PoolManager", w.scene)->AddComponent<PoolManager>();
        const engine::Template* shipTemplate = w.content.Load<engine::Template>("templates/ship/PlayerShip01.json");
        ASSERT_NE(shipTemplate, nullptr);
        ship = w.content.Instantiate(*shipTemplate);
        ship->SetActive(true);
        // The ship gets one frame before its grid is searched. A fatal failure in SetUp keeps the
        // test body from running, so tests can rely on both positions being set.
        w.runtime.Step(dt);
        ASSERT_TRUE(FindFiringLine());
    }

    // Two open squares of one room in sight of each other, 3 or more apart, with open floor of
    // that room behind the shooter (a shot starts a little behind its muzzle).
    bool FindFiringLine() {
        OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
        if (!grid) return false;
        for (ShipGridSquare& s : grid->m_grid) {
            // The first pair that passes every check wins, so the result follows the order of the
            // grid and of each square's sight list.
            if (!s.m_accessible || s.m_notGoodToFireFrom) continue;
            for (const engine::Vector2Int& p : s.m_lineOfSightToThisPositions) {
                const ShipGridSquare* o = grid->GetGridSquare(p.x, p.y);
                if (!o || !o->m_accessible || !(o->m_relatedRoom == s.m_relatedRoom)) continue;
                const engine::Vector3 along = o->m_shipLocalCentrePosition - s.m_shipLocalCentrePosition;
                // Measured between square centres in the ship's local space, as is the 1.6 below.
                if (along.Magnitude() < 3.0f) continue;
                // The point 1.6 behind the shooter, on the far side from the target. With the
                // shooter at x = 0 and the target at x = 4, this looks up the square at x = -1.6.
                const ShipGridSquare* behind =
                    grid->GetGridSquare(s.m_shipLocalCentrePosition - along.Normalized() * 1.6f);
                if (!behind || !behind->m_accessible || !(behind->m_relatedRoom == s.m_relatedRoom)) continue;
                // The grid holds ship-local centres while Spawn places characters in world space,
                // so both points go through the ship's transform.
                shooterAt = ship->GetTransform().TransformPoint(s.m_shipLocalCentrePosition);
                targetAt = ship->GetTransform().TransformPoint(o->m_shipLocalCentrePosition);
                return true;
            }
        }
        return false;
    }

    // Places a character at a world position, turned along `facing`. The result is null if the
    // template does not load or its root object has no CharacterAvatar, so callers assert on it
    // before use.
    CharacterAvatar* Spawn(const std::string& path, engine::Vector3 at, engine::Vector3 facing) {
        const engine::Template* t = w.content.Load<engine::Template>(path);
        if (!t) return nullptr;
        engine::GameObject* o = w.content.Instantiate(*t, nullptr, w.scene);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return o->GetComponent<CharacterAvatar>();
    }

    // Steps the frame until the target loses health or `seconds` pass; the health lost.
    float RunUntilHurt(CharacterAvatar* target, double seconds) {
        // Health is read at the call, so anything lost earlier does not count.
        const float before = target->GetHealthState()->m_currentHealth;
        for (double t = 0.0; t < seconds; t += dt) {
            w.runtime.Step(dt);
            // Stopping at the first frame with a loss keeps later hits out of the result, which
            // lets the tests compare it with the damage of a single shot or punch. At 1.5 seconds
            // and 0.02 a frame that allows about 75 frames; with no hit the result is 0.
            if (target->GetHealthState()->m_currentHealth < before) break;
        }
        return before - target->GetHealthState()->m_currentHealth;
    }

    // Seconds per frame, 0.02. The 1.0 matters: 1 / 50 in integers would be 0 and the loop in
    // RunUntilHurt would never advance its time.
    static constexpr double dt = 1.0 / 50;
    OnBoardCombatTestWorld w;
    engine::GameObject* ship = nullptr;
    engine::Vector3 shooterAt, targetAt;
};

TEST_F(ShippedAttackTest, AnAndroidBoardersRifleAttackFiresAShotThatHurtsTheCrewMemberItFaces) {
    // The two facings are opposite vectors along the same line, so the characters look at each
    // other.
    CharacterAvatar* crew = Spawn("templates/crew/CrewMember.json", targetAt, shooterAt - targetAt);
    CharacterAvatar* android = Spawn("templates/boarders/AndroidBoarder.json", shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(crew && android);
    w.runtime.Step(dt);
    engine::Animator* animator = android->GetGameObject().GetComponentInChildren<engine::Animator>(true);
    // The shot comes from a keyframe of the firing clip, so a missing animator is reported here
    // and not as a shot that did no damage.
    ASSERT_NE(animator, nullptr);
    android->GetInstructionRunner()->QueueAction(std::make_unique<CharacterInstructionDoRifleAttack>(android, nullptr),
                                                 true);
    EXPECT_FLOAT_EQ(RunUntilHurt(crew, 1.5), 8.0f) << "one shot of the android's rifle";
}

TEST_F(ShippedAttackTest, ACrewMemberOrderedToShootWithTheShippedRifleHurtsTheBoarderItFaces) {
    CharacterAvatar* android = Spawn("templates/boarders/AndroidBoarder.json", targetAt, shooterAt - targetAt);
    CharacterAvatar* crew = Spawn("templates/crew/CrewMember.json", shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(crew && android);
    const engine::Template* gear = w.content.Load<engine::Template>("templates/gear/PhaseRifle.json");
    ASSERT_NE(gear, nullptr);
    auto* shipSystems = ship->GetComponent<ShipSystems>();
    // The rifle starts as a loose item of the ship, parented under its loose items transform, and
    // is then picked up from there.
    CarryableItem* rifle = w.content.Instantiate(*gear, &shipSystems->GetLooseItemsTransform()->GetGameObject())
                               ->GetComponent<CarryableItem>();
    ASSERT_NE(rifle, nullptr);
    w.runtime.Step(dt);
    rifle->ForcePickUp(*crew->GetItemCarrier());
    // Confirms the pickup before the attack is queued, so that a failed pickup is not mistaken for
    // a failed shot.
    ASSERT_EQ(crew->GetInMissionController()->GetCarriedItem(), rifle);
    crew->GetInstructionRunner()->QueueAction(std::make_unique<CharacterInstructionDoRifleAttack>(crew, nullptr), true);
    EXPECT_FLOAT_EQ(RunUntilHurt(android, 1.5), 10.0f) << "one shot of the crew's rifle";
}

TEST_F(ShippedAttackTest, ABomberFightingWithItsPistolHurtsTheCrewMemberItFaces) {
    CharacterAvatar* crew = Spawn("templates/crew/CrewMember.json", targetAt, shooterAt - targetAt);
    CharacterAvatar* bomber = Spawn("templates/boarders/AndroidBomber.json", shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(crew && bomber);
    w.runtime.Step(dt);
    // The bomber uses the same pistol instruction as the crew member in the next test, but its own
    // weapon takes 8 health where the holster pistol takes 6.
    bomber->GetInstructionRunner()->QueueAction(
        std::make_unique<CharacterInstructionDoPhasePistolAttack>(bomber, nullptr), true);
    EXPECT_FLOAT_EQ(RunUntilHurt(crew, 1.5), 8.0f) << "one shot of the bomber's own weapon";
}

// The shipped holster pistol's details, as a crew member whose equipment holsters it would have.
TEST_F(ShippedAttackTest, ACrewMemberWithTheShippedPhasePistolHurtsTheBoarderItFaces) {
    CharacterAvatar* android = Spawn("templates/boarders/AndroidBoarder.json", targetAt, shooterAt - targetAt);
    CharacterAvatar* crew = Spawn("templates/crew/CrewMember.json", shooterAt, targetAt - shooterAt);
    ASSERT_TRUE(crew && android);
    const auto* pistol = w.content.Load<CrewEquipmentHolsterItemPhasePistol>(
        "crew/equipment/holsterdetails/HolsterDetails_PhasePistol.json");
    ASSERT_NE(pistol, nullptr);
    auto* attack = crew->GetGameObject().GetComponent<CharacterPhasePistolAttack>();
    ASSERT_NE(attack, nullptr);
    // The details are set straight on the attack component, which stands in for equipping the
    // pistol, and before the frame is stepped and the attack queued.
    attack->m_phasePistolDetails = pistol;
    w.runtime.Step(dt);
    crew->GetInstructionRunner()->QueueAction(std::make_unique<CharacterInstructionDoPhasePistolAttack>(crew, nullptr),
                                              true);
    EXPECT_FLOAT_EQ(RunUntilHurt(android, 1.5), 6.0f) << "one shot of the phase pistol";
}

// A punch from one square away: the attacker's fist reaches the receiver of the one it faces.
class ShippedPunchTest : public ShippedAttackTest,
                         public ::testing::WithParamInterface<std::tuple<const char*, const char*, float>> {};

TEST_P(ShippedPunchTest, APunchFromTheNextSquareHurtsTheOneItFaces) {
    const auto [attackerPath, targetPath, damage] = GetParam();
    const engine::Vector3 along = (targetAt - shooterAt).Normalized();
    CharacterAvatar* attacker = Spawn(attackerPath, shooterAt, along);
    CharacterAvatar* target = Spawn(targetPath, shooterAt + along * 0.8f, along * -1.0f);
    ASSERT_TRUE(attacker && target);
    w.runtime.Step(dt);
    attacker->GetInstructionRunner()->QueueAction(
        std::make_unique<CharacterInstructionDoMeleeAttack>(attacker, nullptr, false), true);
    EXPECT_FLOAT_EQ(RunUntilHurt(target, 1.5), damage);
}

// Each tuple is attacker, target and expected damage, in the order the test unpacks them. The
// cases are reported as Fists/ShippedPunchTest with the suffixes /0 to /2, so inserting one in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Fists, ShippedPunchTest,
                         ::testing::Values(std::make_tuple("templates/crew/CrewMember.json",
                                                           "templates/boarders/AndroidBoarder.json", 10.0f),
                                           std::make_tuple("templates/boarders/AndroidBoarder.json",
                                                           "templates/crew/CrewMember.json", 10.0f),
                                           std::make_tuple("templates/boarders/AndroidBomber.json",
                                                           "templates/crew/CrewMember.json", 10.0f)));

}  // namespace
