/*
 * Runs the three finders against a real runtime and target manager. The tests place records and
 * finders at chosen positions, trigger a choice or ask for a score or angle verdict, and compare
 * the answer with one worked out by hand. The order in which records are registered is part of
 * several set-ups, because ties and running comparisons depend on it. Records are registered again
 * to change that order, and Clear drops the advantage of a previous choice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/finders/TargetFinderFighter.h"
#include "game/combat/finders/TargetFinderPlayerTurret.h"
#include "game/combat/finders/TargetFinderTurret.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"

namespace {

using Team = TargetIdentifier::TargetType;

// The manager is created through runtime, so runtime has to stay declared before it. Records are
// made to need no tag, which lets a test rule one out by setting m_requiresTag again.
class Finders : public ::testing::Test {
protected:
    // Pass false for registered when the test hands the record to RegisterPlayerShip itself.
    TargetIdentifier* Record(Team team, const engine::Vector3& at, bool registered = true) {
        engine::GameObject* object = runtime.CreateGameObject("Ship");
        object->GetTransform().SetPosition(at);
        auto* record = object->AddComponent<TargetIdentifier>();
        record->m_targetType = team;
        record->m_requiresTag = false;
        if (registered) manager->RegisterTarget(record);
        return record;
    }
    template <class Finder>
    Finder* Make(const engine::Vector3& at = {}) {
        engine::GameObject* object = runtime.CreateGameObject("Shooter");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<Finder>();
    }

    engine::Runtime runtime;
    TargetManager* manager = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
};

// The walks read positions in place for plain records; every kind of record must read as its own
// GetPosition would: on its own, below a moved and turned parent, through a main target transform,
// and the player ship's, whose position is its own transform's whatever its main transform.
TEST_F(Finders, TheChoosingWalksReadEveryRecordWhereItsPositionSaysItIs) {
    // Never instantiated: it only opens RecordPosition, which is static, to the test.
    struct Probe : TargetFinderBase {
        bool DoVisibilityCheck(const TargetIdentifier&, const engine::Vector3&) const override { return true; }
        void DoTargetUpdate() override {}
        void Tick() override {}
        using TargetFinderBase::RecordPosition;
    };
    // The parent's offset and turn make local and world positions differ, so a walk that read the
    // local value of a child would be caught.
    engine::GameObject* parent = runtime.CreateGameObject("Parent");
    parent->GetTransform().SetPosition({10, -4, 7});
    parent->GetTransform().SetRotation(engine::Quaternion::Euler(0, 35, 10));
    engine::GameObject* aim = runtime.CreateGameObject("Aim");
    aim->GetTransform().SetParent(&parent->GetTransform(), false);
    aim->GetTransform().SetLocalPosition({3, 1, -2});

    TargetIdentifier* alone = Record(Team::EnemyTeam, {5, 6, 7});
    TargetIdentifier* below = Record(Team::EnemyTeam, {});
    below->GetTransform().SetParent(&parent->GetTransform(), false);
    below->GetTransform().SetLocalPosition({-1, 2, 8});
    TargetIdentifier* throughAim = Record(Team::EnemyTeam, {40, 0, 0});
    throughAim->m_mainTargetTransform = &aim->GetTransform();
    engine::GameObject* shipObject = runtime.CreateGameObject("PlayerShip");
    shipObject->GetTransform().SetPosition({-30, 2, 12});
    auto* ship = shipObject->AddComponent<PlayerShipTargetIdentifier>();
    ship->m_mainTargetTransform = &aim->GetTransform();

    for (const TargetIdentifier* record : {alone, below, throughAim, static_cast<TargetIdentifier*>(ship)})
        EXPECT_EQ(Probe::RecordPosition(*record), record->GetPosition()) << record->GetGameObject().GetName();
    EXPECT_NE(ship->GetPosition(), aim->GetTransform().GetPosition()) << "the ship's own position, not its aim's";
}

TEST_F(Finders, AFighterKeepsItsChoiceUnlessAnotherIsClearlyNearer) {
    auto* fighter = Make<TargetFinderFighter>();
    fighter->m_targetTypeToLookFor = Team::EnemyTeam;
    EXPECT_EQ(fighter->GetTargetState(), TargetFinderFighter::CurrentState::NeverSeen);
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetTargetState(), TargetFinderFighter::CurrentState::NeverSeen) << "nothing seen yet";
    TargetIdentifier* current = Record(Team::EnemyTeam, {0, 0, 100});
    fighter->DoTargetUpdate();
    ASSERT_EQ(fighter->GetBestTarget(), current);
    // The current choice at 100 is weighed as 80, so 85 does not displace it but 79 further down
    // does.
    TargetIdentifier* other = Record(Team::EnemyTeam, {85, 0, 0});
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), current) << "it counts 80 against 85";
    other->GetTransform().SetPosition({79, 0, 0});
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), other);
    // The two records are ruled out by different means, one ignored and one stealthed. The state
    // then has to tell a lost target from one never seen.
    other->m_ignore = true;
    current->SetStealthMode(true);
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), nullptr);
    EXPECT_EQ(fighter->GetTargetState(), TargetFinderFighter::CurrentState::FoundPreviously);
}

TEST_F(Finders, HuntingThePlayersAShipNearThePlayerShipCountsThreeTimesItsDistance) {
    TargetIdentifier* player = Record(Team::PlayerTeam, {0, 0, 1000}, false);
    manager->RegisterPlayerShip(player);
    TargetIdentifier* escort = Record(Team::PlayerTeam, {0, 0, 700});  // 300 from the player ship
    auto* fighter = Make<TargetFinderFighter>();
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), player) << "2100 against 1000";
    // Beyond 500 from the player ship the factor of three no longer applies, so the escort counts
    // its plain 300 and wins.
    escort->GetTransform().SetPosition({0, 0, 300});  // 700 from the player ship
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), escort);
    escort->SetFleeingMidDistance(true);
    fighter->DoTargetUpdate();
    EXPECT_EQ(fighter->GetBestTarget(), player) << "a fleeing ship is passed over";
}

TEST_F(Finders, AWingFollowsItsLeaderAndALeaderSearchesItself) {
    // The follower at the origin is 50 from this record and 900 from the other; the leader is 950
    // and 100 away. Their own searches would therefore disagree, which shows whose choice the
    // follower took.
    Record(Team::PlayerTeam, {0, 0, 50});
    TargetIdentifier* far = Record(Team::PlayerTeam, {0, 0, 900});
    auto wing = std::make_shared<FighterWing>();
    auto* leader = Make<TargetFinderFighter>({0, 0, 1000});
    auto* follower = Make<TargetFinderFighter>();
    for (TargetFinderFighter* f : {leader, follower}) {
        f->m_wingOptional = f->GetGameObject().AddComponent<FighterWingMember>();
        f->m_wingOptional->AddToWing(wing);
    }
    // The leader has to choose first, so that there is a choice for the follower to take over.
    leader->DoTargetUpdate();
    EXPECT_EQ(leader->GetBestTarget(), far);
    follower->DoTargetUpdate();
    EXPECT_EQ(follower->GetBestTarget(), far) << "the leader's choice, not its own nearest";
}

TEST_F(Finders, EqualPlayerTurretScoresKeepTheEarlierRecord) {
    auto* turret = Make<TargetFinderPlayerTurret>();
    // The two are mirrored about the forward axis: both 316.2 away, at yaws of -18.4 and 18.4, so
    // their score terms match.
    TargetIdentifier* first = Record(Team::EnemyTeam, {-100, 0, 300});
    TargetIdentifier* second = Record(Team::EnemyTeam, {100, 0, 300});
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), first);
    // Registering it again puts first behind second in the list, which should turn the tie around.
    manager->RemoveTarget(first);
    manager->RegisterTarget(first);
    // Without this, first would keep the 1.5 points of the current choice, being nearer than 750,
    // and win despite its later place.
    turret->Clear();
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), second);
    first->m_requiresTag = true;  // untagged: no candidate
    manager->RemoveTarget(second);
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), nullptr);
}

TEST_F(Finders, ThePlayerTurretChoosesInTheFrameItsIndexNames) {
    auto* turret = Make<TargetFinderPlayerTurret>();
    turret->m_index = 2;
    TargetIdentifier* enemy = Record(Team::EnemyTeam, {0, 0, 100});
    int chosenAt = -1;
    // The turret's counter starts at 0, so frames 0 and 1 pass without a choice and frame 2 makes
    // it.
    for (int frame = 0; frame < 4 && chosenAt < 0; ++frame) {
        turret->Tick();
        if (turret->GetBestTarget() == enemy) chosenAt = frame;
    }
    EXPECT_EQ(chosenAt, 2);
}

TEST_F(Finders, TheNoFireZoneRunsAcrossPlusMinus180) {
    auto* turret = Make<TargetFinderPlayerTurret>();
    turret->Setup(180, -180, 90, -90, true, 170, -170, -20, 20);
    // The rows cover both sides of the wrap, the included corners and yaws one degree outside. The
    // last has its yaw in the zone but its pitch one degree above, and is allowed because both
    // must match.
    const struct {
        float yaw, pitch;
        bool allowed;
    } rows[] = {{175, 0, false}, {-175, 0, false}, {180, 0, false}, {170, 20, false}, {-170, -20, false},
                {169, 0, true},  {-169, 0, true},  {0, 0, true},    {175, 21, true}};
    for (const auto& row : rows)
        EXPECT_EQ(turret->CheckNoFireZone(row.yaw, row.pitch), row.allowed) << row.yaw << ", " << row.pitch;

    // Straight behind the turret is in the zone, and outside limits of +-90 yaw.
    bool inZone = false, outOfAngles = false;
    turret->Setup(90, -90, 90, -90, true, 170, -170, -20, 20);
    // The small x gives the yaw a definite side of the jump between 180 and -180: atan2(0.01,
    // -100) is about 179.99 degrees.
    turret->IsWithinFiringAngles(turret->GetTransform().GetWorldToLocalMatrix(), {0.01f, 0, -100}, inZone, outOfAngles);
    EXPECT_TRUE(inZone);
    EXPECT_TRUE(outOfAngles);
    turret->IsWithinFiringAngles(turret->GetTransform().GetWorldToLocalMatrix(), {0, 0, 100}, inZone, outOfAngles);
    EXPECT_FALSE(inZone);
    EXPECT_FALSE(outOfAngles);
}

TEST_F(Finders, APriorityTagGainsFiveWithinTheLimitsAndOneOutside) {
    auto* turret = Make<TargetFinderPlayerTurret>();
    turret->Setup(45, -45, 45, -45, false, 0, 0, 0, 0);
    const struct {
        engine::Vector3 at;
        float gain;
    } rows[] = {{{0, 0, 600}, 5.0f}, {{600, 0, 0}, 1.0f}, {{0, 0, -600}, 1.0f}};
    // Each record is scored twice with only the tag changed, so the distance, facing and zone
    // terms cancel out. Yaws of 0, 90 and 180 against limits of +-45 put the first row inside and
    // the other two outside.
    for (const auto& row : rows) {
        TargetIdentifier* t = Record(Team::EnemyTeam, row.at);
        EXPECT_FLOAT_EQ(turret->Score(*t, turret->MakeView(t)) - turret->Score(*t, turret->MakeView(nullptr)),
                        row.gain);
    }
}

TEST_F(Finders, ATurretNeedsItsFirstChoiceBeyondItsMinimumDistance) {
    auto* turret = Make<TargetFinderTurret>();
    turret->m_minDistance = 200;
    TargetIdentifier* near = Record(Team::EnemyTeam, {0, 0, 150});
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), nullptr);
    TargetIdentifier* far = Record(Team::EnemyTeam, {300, 0, 300});
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), far);
    // After a first choice, one nearer and more ahead replaces it: later replacements do not
    // test the minimum.
    manager->RemoveTarget(near);
    // Now behind far in the list, near meets a running choice 424.3 away with a facing of 0.71,
    // and beats both figures with 150 and 1.
    manager->RegisterTarget(near);
    turret->Clear();
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), near);
    // The previous choice weighs as nearer and more ahead: straight ahead at 400 it stays.
    far->GetTransform().SetPosition({0, 0, 400});
    turret->Clear();
    // Taking near out for one update makes far the previous choice; near then returns behind it in
    // the list.
    manager->RemoveTarget(near);
    turret->DoTargetUpdate();
    manager->RegisterTarget(near);
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), far);

    TargetIdentifier* player = Record(Team::PlayerTeam, {0, 0, 2000}, false);
    manager->RegisterPlayerShip(player);
    turret->m_onlyLookForPlayerShip = true;
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), nullptr) << "beyond its range";
    // The player ship is 2000 away, past the default range of 1000.
    turret->m_maxVisibilityRange = 3000;
    turret->DoTargetUpdate();
    EXPECT_EQ(turret->GetBestTarget(), player);
}

}  // namespace
