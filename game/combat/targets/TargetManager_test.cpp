/*
 * Runs the registry and its records on a small runtime with real components. The tests pass the
 * time themselves to UpdateTargets, TickEMP and UpdateTagging, so timer results do not hang on the
 * clock. Flags such as m_isDrone are read during the update and may be set after registration, but
 * team and kind are read by RegisterTarget and have to be set before it.
 */
#include "game/combat/targets/TargetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/AutomaticTagging.h"
#include "game/combat/wings/FighterWingMember.h"

namespace {

using Kind = TargetIdentifier::CountableShipTypeRegister;
using Team = TargetIdentifier::TargetType;

class Registry : public ::testing::Test {
protected:
    // The tag requirement is off unless asked for, unlike the component's own default, so these
    // records count as tagged from the start. The record is not registered here; Enemy does that,
    // or the test itself.
    TargetIdentifier* Record(Team team, const engine::Vector3& at, Kind kind = Kind::None, bool requiresTag = false) {
        engine::GameObject* object = runtime.CreateGameObject("Ship");
        object->GetTransform().SetPosition(at);
        auto* record = object->AddComponent<TargetIdentifier>();
        record->m_targetType = team;
        record->m_shipRegisterType = kind;
        record->m_requiresTag = requiresTag;
        return record;
    }
    TargetIdentifier* Enemy(const engine::Vector3& at = {}, Kind kind = Kind::None) {
        TargetIdentifier* record = Record(Team::EnemyTeam, at, kind);
        manager->RegisterTarget(record);
        return record;
    }

    // Declared before the two pointers because their initialisers create objects in it, and
    // members are initialised in order of declaration.
    engine::Runtime runtime;
    TargetManager* manager = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
    BalanceReactionState* balance = runtime.CreateGameObject("Balance")->AddComponent<BalanceReactionState>();
};

TEST_F(Registry, MusicTriggersFollowTheNumberOfEnemiesAndTheAdjust) {
    // The rows sit on both sides of each limit: 0 and 1 for low, 4 and 5 for mid, 7 and 8 for high
    // at an adjust of 0, and 13 and 14 for high with the adjust below 0.
    const struct {
        int enemies;
        float adjust;
        bool low, mid, high;
    } rows[] = {{0, 0.0f, false, false, false}, {1, 0.0f, true, false, false},  {4, 0.0f, true, false, false},
                {5, 0.0f, true, true, false},   {7, 0.0f, true, true, false},   {8, 0.0f, true, true, true},
                {8, -0.1f, true, true, false},  {13, -1.0f, true, true, false}, {14, -1.0f, true, true, true}};
    // Records and triggers carry over from row to row, so high, raised by 8 enemies at 0, has to
    // fall again when the adjust drops to -0.1.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.enemies << " enemies at " << row.adjust);
        while (static_cast<int>(manager->GetTargetList(Team::EnemyTeam).size()) < row.enemies) Enemy();
        while (static_cast<int>(manager->GetTargetList(Team::EnemyTeam).size()) > row.enemies)
            manager->RemoveTarget(manager->GetTargetList(Team::EnemyTeam).back());
        balance->SetTracerForTesting(row.adjust);
        manager->UpdateTargets(0.1f);
        EXPECT_EQ(manager->IsLowTriggerRaised(), row.low);
        EXPECT_EQ(manager->IsMidTriggerRaised(), row.mid);
        EXPECT_EQ(manager->IsHighTriggerRaised(), row.high);
    }
    // The 14 records left from the last row are all standard, so these three alone make up the
    // count; two would not do.
    for (int i = 0; i < 3; ++i) Enemy()->m_isNonStandard = true;
    manager->UpdateTargets(0.1f);
    EXPECT_TRUE(manager->IsWeirdTriggerRaised()) << "more than two unusual enemies";
}

TEST_F(Registry, CountsKindsOnlyForRecordsReallyRegisteredAndWeighsMotherships) {
    TargetIdentifier* docker = Record(Team::EnemyTeam, {}, Kind::Docker);
    manager->RemoveTarget(docker);
    EXPECT_EQ(manager->GetNumOfCountableType(Kind::Docker), 0) << "never registered";
    manager->RegisterTarget(docker);
    manager->RegisterTarget(Record(Team::EnemyTeam, {}, Kind::Docker));
    EXPECT_EQ(manager->GetNumOfCountableType(Kind::Docker), 2);
    manager->RemoveTarget(docker);  // destroyed...
    manager->RemoveTarget(docker);  // ...then hidden
    EXPECT_EQ(manager->GetNumOfCountableType(Kind::Docker), 1);
    EXPECT_EQ(manager->GetNumOfCountableType(Kind::Hacker), 0);

    TargetIdentifier* mothership = Enemy({}, Kind::Mothership);
    mothership->m_isMothership = true;
    Enemy()->m_isDrone = true;
    manager->UpdateTargets(0.1f);
    EXPECT_EQ(manager->GetNumNonDroneEnemies(), 1 + 10) << "one docker and the mothership; the drone not";

    // A record destroyed while registered leaves its list.
    runtime.Destroy(&mothership->GetGameObject());
    runtime.Step(0.0);
    // The test does not call RemoveTarget for the mothership: its OnDestroy does, which takes the
    // list from three to two, the docker and the drone.
    EXPECT_EQ(manager->GetTargetList(Team::EnemyTeam).size(), 2u);
    EXPECT_EQ(manager->GetNumOfCountableType(Kind::Mothership), 0);
}

TEST_F(Registry, TaggedEnemiesClusterAtOnceAndThenOnceASecond) {
    const engine::Vector3 groups[] = {{-400, 10, 0}, {300, 20, 300}, {300, -30, -300}};
    std::vector<TargetIdentifier*> enemies;
    for (const auto& centre : groups)
        for (int i = 0; i < 4; ++i) {
            // The four offsets are (0, 0, 0), (10, 2, 0), (0, 4, 10) and (10, 6, 10), with a mean
            // of (5, 3, 5); that is why each centre is looked for at the group's point plus 5, 3
            // and 5.
            enemies.push_back(Enemy(centre + engine::Vector3{float(i % 2) * 10, float(i) * 2, float(i / 2) * 10}));
            enemies.back()->m_requiresTag = true;
        }
    // Nothing is tagged yet, so this pass only zeroes the clusters and the timer. The next pass of
    // 0.1 takes the timer to -0.1 and clusters at once.
    manager->UpdateTargets(0.1f);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(manager->GetEnemyClustering()[j], engine::Vector3{});
        EXPECT_EQ(manager->GetEnemyClusterCount()[j], 0);
    }
    for (TargetIdentifier* e : enemies) e->SetTagged();
    manager->UpdateTargets(0.1f);
    for (const auto& centre : groups) {
        const auto& centres = manager->GetEnemyClustering();
        auto found = std::find_if(centres.begin(), centres.end(), [&](const engine::Vector3& c) {
            return std::abs(c.x - (centre.x + 5)) < 1 && std::abs(c.z - (centre.z + 5)) < 1 &&
                   std::abs(c.y - (centre.y + 3)) < 1e-3f;
        });
        ASSERT_NE(found, centres.end()) << centre.x << ", " << centre.z;
        EXPECT_EQ(manager->GetEnemyClusterCount()[found - centres.begin()], 4);
    }
    // Moved enemies are clustered again only once the second is up.
    for (TargetIdentifier* e : enemies) e->GetTransform().Translate({1000, 0, 0});
    manager->UpdateTargets(0.5f);
    // 500 parts old from new whichever group slot 0 holds: the centres lie at an x of -395 or 305
    // before the move and at 605 or 1305 after it.
    EXPECT_LT(manager->GetEnemyClustering()[0].x, 500.0f);
    manager->UpdateTargets(0.6f);
    EXPECT_GT(manager->GetEnemyClustering()[0].x, 500.0f);
}

TEST_F(Registry, StealthCountsAsTaggedAndEMPKeepsTheLongerTime) {
    TargetIdentifier* cloaked = Record(Team::EnemyTeam, {}, Kind::None, true);
    EXPECT_FALSE(cloaked->IsTagged());
    EXPECT_TRUE(cloaked->IsTaggable());
    cloaked->SetTagged();
    cloaked->SetStealthMode(true);
    // m_tagged is already false here; the answer comes from the stealth flag alone.
    EXPECT_TRUE(cloaked->IsTagged()) << "nothing left to tag";
    EXPECT_FALSE(cloaked->IsTaggable());
    cloaked->SetStealthMode(false);
    EXPECT_FALSE(cloaked->IsTagged()) << "entering stealth cleared the tag";

    // A longer time running, a shorter one running, and none at all: with `left` at 0 the first
    // call is skipped, so that record starts out undisabled.
    const struct { float left, emp, expected; } rows[] = {{5, 2, 5}, {2, 5, 5}, {0, 3, 3}};
    for (const auto& row : rows) {
        TargetIdentifier* t = Record(Team::EnemyTeam, {});
        if (row.left > 0) t->SetDisabledFromEMP(row.left);
        t->SetDisabledFromEMP(row.emp);
        EXPECT_FLOAT_EQ(t->GetEMPCountdown(), row.expected) << row.left << " then " << row.emp;
        EXPECT_TRUE(t->IsDisabledFromEMP());
        // Stops 0.01 short of the end; the 0.02 that follows goes past it, since the disable lifts
        // only below zero.
        t->TickEMP(row.expected - 0.01f);
        EXPECT_TRUE(t->IsDisabledFromEMP());
        t->TickEMP(0.02f);
        EXPECT_FALSE(t->IsDisabledFromEMP());
    }
}

TEST_F(Registry, AutomaticTaggingTagsOneTaggableEnemyASecondAndNeverAStealthedOne) {
    using Mode = SaveData::TaggingMode;
    auto* tagging = manager->GetGameObject().AddComponent<AutomaticTagging>();
    TargetIdentifier* cloaked = Enemy();
    cloaked->m_requiresTag = true;
    cloaked->SetStealthMode(true);
    TargetIdentifier* beacon = Enemy();
    beacon->m_requiresTag = true;
    beacon->GetTaggableItem().m_navigationTaggable = true;
    TargetIdentifier* a = Enemy();
    TargetIdentifier* b = Enemy();
    a->m_requiresTag = b->m_requiresTag = true;

    const struct {
        Mode mode;
        bool comms;
        bool tags;
    } rows[] = {{Mode::Classic, true, false},
                {Mode::SemiAutomatic, false, false},
                {Mode::SemiAutomatic, true, true},
                {Mode::Automatic, false, true}};
    for (const auto& row : rows) {
        // Each row starts with `a` untagged again and, with 2 on the timer, past the one-second
        // wait, so mode and comms alone decide the outcome.
        a->GetTaggableItem().m_tagged = false;
        tagging->m_timeSinceTagged = 2.0f;
        tagging->UpdateTagging(0.1f, row.mode, row.comms);
        EXPECT_EQ(a->IsTagged(), row.tags) << static_cast<int>(row.mode) << " " << row.comms;
    }
    // The last row has just tagged `a`, so the wait begins anew: 0.5 + 0.5 is not enough, and the
    // further 0.1 is.
    tagging->UpdateTagging(0.5f, Mode::Automatic, false);
    tagging->UpdateTagging(0.5f, Mode::Automatic, false);
    EXPECT_FALSE(b->IsTagged()) << "one second has not passed";
    tagging->UpdateTagging(0.1f, Mode::Automatic, false);
    EXPECT_TRUE(b->IsTagged());
    // Fifteen more seconds, with only the cloaked record and the beacon left untagged, leave time
    // for either to be taken wrongly.
    for (int i = 0; i < 30; ++i) tagging->UpdateTagging(0.5f, Mode::Automatic, false);
    // Reads the flag itself, because IsTagged answers true for a record in stealth.
    EXPECT_FALSE(cloaked->GetTaggableItem().m_tagged);
    EXPECT_FALSE(beacon->IsTagged());
}

TEST_F(Registry, FacingFilterAndAimVolume) {
    TargetIdentifier* t = Record(Team::EnemyTeam, {});
    engine::GameObject* plane = runtime.CreateGameObject("Facing");
    plane->GetTransform().SetPosition({0, 0, 10});
    t->m_facingNormal = &plane->GetTransform();
    EXPECT_TRUE(t->CanTargetFromPosition({0, 0, -100})) << "no filter";
    t->m_facingFilterForAim = true;
    EXPECT_TRUE(t->CanTargetFromPosition({0, 0, 11}));
    EXPECT_FALSE(t->CanTargetFromPosition({0, 0, 10})) << "on the plane is not in front";
    EXPECT_FALSE(t->CanTargetFromPosition({0, 0, -100}));

    const engine::Vector3 c{1, 0, -1}, s{3, 2, 5};
    // x reaches the upper face at 3, z the lower face at -5, and y, with r at 0, stays on the
    // centre.
    EXPECT_EQ(TargetIdentifier::WonkyLerp(c, s, {1, 0, -1}), (engine::Vector3{3, 0, -5}));
    // An r of -2 is clamped to -1 and ends on the face at -3; y goes halfway from 0 to 2, and z
    // keeps its centre of -1.
    EXPECT_EQ(TargetIdentifier::WonkyLerp(c, s, {-2, 0.5f, 0}), (engine::Vector3{-3, 1, -1}));
    t->m_eggScale = {1, 2, 3};
    EXPECT_EQ(t->GetInaccuracySize(), (engine::Vector3{34, 36, 38}));
}

TEST_F(Registry, AttackingWingsAndPlayerShip) {
    auto wing = std::make_shared<FighterWing>();
    for (int i = 0; i < 3; ++i) {
        TargetIdentifier* e = Enemy();
        e->GetGameObject().AddComponent<FighterWingMember>()->AddToWing(wing);
    }
    EXPECT_EQ(manager->GetCurrentAttackingWings(), 0) << "still formed";
    wing->SetWingFormationState(FighterWing::WingFormationState::BreakFormation);
    EXPECT_EQ(manager->GetCurrentAttackingWings(), 1) << "three members, one wing";

    TargetIdentifier* player = Record(Team::PlayerTeam, {});
    manager->RegisterPlayerShip(player);
    EXPECT_EQ(manager->GetPlayerShip(), player);
    EXPECT_EQ(manager->GetTargetList(Team::PlayerTeam).size(), 1u);

    manager->SetIncomingTime(40);
    manager->SetIncomingTime(12);
    manager->SetIncomingTime(30);
    EXPECT_EQ(manager->GetIncomingTime(), 12);
    manager->ResetIncomingTime();
    EXPECT_GT(manager->GetIncomingTime(), 1e30f);

    TargetIdentifier* e = manager->GetTargetList(Team::EnemyTeam).front();
    manager->SetCurrentPriorityHighlight(e);
    EXPECT_TRUE(e->IsPriorityHighlight());
    EXPECT_FALSE(e->IsPriorityTagged());
    manager->SetPriorityTag();
    EXPECT_TRUE(e->IsPriorityTagged());
    // The manager still holds `e` as its tag; the record's own flag is what turns the answer to
    // false.
    e->m_allowPriorityTag = false;
    EXPECT_FALSE(e->IsPriorityTagged());
}

}  // namespace
