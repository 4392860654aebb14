// The capital ships as shipped, one mission each, one jump out of Haven: the mothership's bay
// launches its waves, its tips name the generators and then the core as they fall, its shield
// drops, the big launch goes out and its core takes the rest of it, and a wave shot down in the
// frame it came is gone all the same; the outpost's turrets become targets once it is tagged, a hack and its
// generators expose its reactor and the reactor's fall blows it apart; the armed frigate's shield
// holds while its generators stand. Each ends with the ship landed home and the mission won.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/MothershipTurretDestroyable.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/tagmarkers/MothershipTagMarker.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipProjectileCurved.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/tips/TopBarMissionTipsMothership.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/EnemyMothership.h"
#include "game/missions/capital/MothershipFighterBayController.h"
#include "game/missions/capital/ReravidOutpost.h"
#include "game/missions/capital/ReravidOutpostObjectives.h"
#include "game/missions/capital/ReravidOutpostTurret.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/MissionObjectiveDestroyFrigate.h"
#include "game/missions/objectives/MissionObjectiveDestroyMothership.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

// The helpers go straight through the manager singletons, so a test brings its mission up with
// ArriveAtTarget before it calls any of them. Shooting, stepping and landing come from the base
// fixture.
class ShippedCapitalShips : public CapitalShipMissionFixture {
protected:
    ShippedCapitalShips() : CapitalShipMissionFixture("veltranix-capital-ships") {}

    // Damage goes in through the shield's own DoDirectDamage instead of setting its health, so
    // what holds the shield up while its generators stand gets its say. The same call that changes
    // nothing early in a test can empty the shield later.
    static void Hit(ShipShieldDamageable& shield, float amount) {
        DamageInformation hit;
        hit.m_maxDamage = amount;
        shield.DoDirectDamage({}, hit);
    }
    // Hands back the manager's own list by reference, not a copy. Ships come and go as the runtime
    // steps, so fetch it again after a step and keep no iterator across one.
    const std::vector<TargetIdentifier*>& Enemies() const {
        return TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    }
    bool IsEnemyTarget(const TargetIdentifier* record) const {
        return std::find(Enemies().begin(), Enemies().end(), record) != Enemies().end();
    }
    // Capital ship parts and turrets are in the enemy list too, so ships are told apart by
    // carrying an AI playlist. That lets EnemyShips().empty() mean the fighters have left even if
    // other enemy targets remain. The result is a fresh vector of raw pointers, meant for use
    // before the next step.
    std::vector<NonPlayerShipStandardAIPlaylist*> EnemyShips() const {
        std::vector<NonPlayerShipStandardAIPlaylist*> out;
        for (TargetIdentifier* enemy : Enemies())
            if (auto* playlist = enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>())
                out.push_back(playlist);
        return out;
    }
    // Steps until the tip's own alert is the one the top bar shows.
    bool ShowsUntil(const TopBarMissionTip* tip, float seconds) {
        // StepUntil may also end by running out of time, so the condition is asked once more for
        // the return value. Requests are compared by address, which keeps two tips with the same
        // wording apart.
        StepUntil(seconds,
                  [&] { return TopBarInfoQueue::Instance()->GetCurrentlyShownRequest() == tip->GetRequest().get(); });
        return TopBarInfoQueue::Instance()->GetCurrentlyShownRequest() == tip->GetRequest().get();
    }
    // Looks for a phrase and not the whole text, so the wording around it may change without
    // failing the test. The match is case sensitive.
    static bool Says(const TopBarMissionTip* tip, const std::u16string& words) {
        return tip->GetRequest()->GetText()->GetString().find(words) != std::u16string::npos;
    }
    // An objective may exist without being listed. The outpost's reactor objective can be held
    // from the start, yet it enters the manager's list only while the reactor is exposed.
    bool Listed(const MissionObjective* objective) const {
        const auto& all = ObjectiveManager::Instance()->GetAllObjectives();
        return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.get() == objective; });
    }
};

// The order of the steps carries the test: the shield is hit and the first tips are watched while
// all four generators stand, then the generators fall, then the core. Moving a generator's fall
// forward would make the earlier checks meaningless.
TEST_F(ShippedCapitalShips, TheMothershipsBayLaunchesItsGeneratorsFallItsShieldDropsAndItsCoreTakesTheRestWithIt) {
    const MissionData* mission = ArriveAtTarget("C02_M09");
    ASSERT_NE(mission, nullptr);
    Seconds(1.0f);
    auto* mothership = runtime.FindObjectOfType<EnemyMothership>();
    ASSERT_NE(mothership, nullptr);
    auto* destroy = runtime.FindObjectOfType<MissionObjectiveDestroyMothership>();
    auto* generators = runtime.FindObjectOfType<MissionObjectiveDestroyMothershipGenerators>();
    ASSERT_NE(destroy, nullptr);
    ASSERT_NE(generators, nullptr);
    // Destroying the mothership is the goal that must be met, while its generators are a side goal
    // with a state of their own, checked once the last of them falls.
    EXPECT_TRUE(destroy->IsCompletionRequired());
    EXPECT_TRUE(generators->CategoriseAsOptional());
    ASSERT_EQ(mothership->GetTotalShieldGeneratorCount(), 4);
    MothershipFighterBayController* bay = mothership->m_mothershipBay.Get();
    ShipShieldDamageable* shield = mothership->m_reactorShield.Get();
    ASSERT_NE(bay, nullptr);
    ASSERT_NE(shield, nullptr);
    for (const auto& part : mothership->m_allDamageables) EXPECT_TRUE(IsEnemyTarget(part->m_targetIdentifier.Get()));

    // Its tips: while the generators stand, the two about them take their turns in the top bar.
    auto* tips = runtime.FindObjectOfType<TopBarMissionTipsMothership>();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(TopBarInfoQueue::Instance(), nullptr);
    const TopBarMissionTip* firstStage = tips->FindTip("topbarhint_mothership_first_stage");
    const TopBarMissionTip* firstStagePart2 = tips->FindTip("topbarhint_mothership_first_stage_part2");
    const TopBarMissionTip* secondStage = tips->FindTip("topbarhint_mothership_second_stage");
    ASSERT_NE(firstStage, nullptr);
    ASSERT_NE(firstStagePart2, nullptr);
    ASSERT_NE(secondStage, nullptr);
    EXPECT_TRUE(Says(firstStage, u"shield generators"));
    EXPECT_TRUE(Says(secondStage, u"engine core"));
    EXPECT_FALSE(secondStage->EvaluateCondition());

    // The shield over the core takes no harm while the generators stand.
    const float full = shield->GetHealth();
    // A shield that began at zero would pass the unchanged check below without proving anything,
    // so it must start with some health.
    ASSERT_GT(full, 0.0f);
    Hit(*shield, 500.0f);
    EXPECT_FLOAT_EQ(shield->GetHealth(), full);

    // The bay's first wave comes out through its doors.
    engine::Animator* door = bay->m_doorsAnimator.Get();
    ASSERT_NE(door, nullptr);
    // The doors are seen shut first, so finding the same parameter true after the wait shows that
    // the launch opened them.
    EXPECT_FALSE(door->GetBool(MothershipFighterBayController::c_doorsOpenParameter));
    StepUntil(20.0f, [&] { return bay->IsSpawning(); });
    EXPECT_TRUE(door->GetBool(MothershipFighterBayController::c_doorsOpenParameter));
    // Spawning starts before a fighter is counted, so this is a second wait. The two counted here
    // become the baseline: the big launch must later bring the count to at least three, and no
    // higher than the bay's m_maxFightersActive.
    StepUntil(5.0f, [&] { return bay->GetCurrentFighterCount() > 0; });
    const int firstWave = bay->GetCurrentFighterCount();
    EXPECT_EQ(firstWave, 2);
    // With the general tips spent, as for a player who has seen them, the two about the
    // generators take their turns in the top bar.
    ASSERT_NE(TopBarMissionTipsConstant::Instance(), nullptr);
    for (const auto& general : TopBarMissionTipsConstant::Instance()->GetAllMissionTips()) {
        // The top bar shows one request at a time, so general tips still taking turns there would
        // eat into the 20 and 25 seconds allowed below.
        general->SetSecondsShownForEver(TopBarMissionTip::c_lifetimeBudget);
        general->Remove();
    }
    EXPECT_TRUE(ShowsUntil(firstStage, 20.0f));
    EXPECT_TRUE(ShowsUntil(firstStagePart2, 25.0f));
    EXPECT_FALSE(secondStage->IsCurrentlyQueued());

    // The main tag shows the mothership's marker; the core's follows it once no generator stands.
    auto* mainTag = mothership->GetGameObject().GetComponent<TaggableItem>();
    auto* coreTag = mothership->m_engineCore->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(mainTag, nullptr);
    ASSERT_NE(coreTag, nullptr);
    // Tagging the mothership must not tag its core along with it. The core's tag is read again
    // after the generators fall, and by then it is full without any further tag call from the
    // test.
    mainTag->InstantTag();
    Seconds(0.5f);
    EXPECT_NE(runtime.FindObjectOfType<MothershipTagMarker>(), nullptr) << "the marker is placed";
    EXPECT_FALSE(coreTag->IsFullyTagged());

    // Each generator gets half a second after its fall for its wreck to be switched on. After the
    // last one the test does nothing more: the big launch, the dropped shield, the turned tips and
    // the tagged core must all follow from that fall.
    for (const auto& handle : mothership->m_shieldGenerators) {
        ShootDown(*handle->GetDamageable());
        Seconds(0.5f);
        EXPECT_TRUE(handle->m_destroyedHierarchy->IsActiveInHierarchy()) << "the wreck shows";
    }
    EXPECT_TRUE(mothership->HasDoneBigFighterBay());
    EXPECT_TRUE(bay->IsBigLaunchActive());
    // No hit was dealt since the one that left the shield full, so the zero here comes from the
    // generators' fall and not from damage.
    EXPECT_FLOAT_EQ(shield->GetHealth(), 0.0f) << "the reactor shield is down";
    // With the last generator gone the tips turn to the core.
    EXPECT_FALSE(firstStage->EvaluateCondition());
    EXPECT_FALSE(firstStagePart2->EvaluateCondition());
    // The conditions switch at once, but the bar may still be busy with another alert, hence up to
    // 30 seconds before the core's tip shows.
    EXPECT_TRUE(ShowsUntil(secondStage, 30.0f));
    EXPECT_FALSE(firstStage->IsCurrentlyQueued());
    EXPECT_FALSE(firstStagePart2->IsCurrentlyQueued());
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(coreTag->IsFullyTagged());
    StepUntil(10.0f, [&] { return bay->GetCurrentFighterCount() > firstWave; });
    EXPECT_GT(bay->GetCurrentFighterCount(), firstWave) << "the big launch goes out";
    EXPECT_LE(bay->GetCurrentFighterCount(), bay->m_maxFightersActive);
    // Two more seconds would let a shield that still recharged climb above zero.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(shield->GetHealth(), 0.0f) << "and stays down";

    ShootDown(*mothership->m_engineCore->GetDamageable());
    Seconds(1.0f);
    EXPECT_TRUE(mothership->IsDestroyed());
    // The test shot the generators and the core and nothing else, so any other part in this list
    // must have been brought down by the core's fall.
    for (const auto& part : mothership->m_allDamageables) {
        EXPECT_TRUE(part->IsDestroyed());
        EXPECT_TRUE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    }
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    const std::vector<NonPlayerShipStandardAIPlaylist*> fighters = EnemyShips();
    // Without a fighter alive the fleeing loop below would pass with nothing checked.
    EXPECT_FALSE(fighters.empty());
    for (NonPlayerShipStandardAIPlaylist* fighter : fighters) EXPECT_TRUE(fighter->IsFleeing());
    StepUntil(90.0f, [&] { return EnemyShips().empty(); });
    EXPECT_TRUE(EnemyShips().empty()) << "the fighters have gone";

    // A failed ASSERT inside a helper returns from that helper alone. This wrapper passes the
    // failure on and ends the test here.
    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

// A wave the mothership calls in that is shot down in the very frame it came (a splash where it
// appears) goes through its destruction as any other: its hulls fell before its behaviours
// listened.
TEST_F(ShippedCapitalShips, AWaveShotDownInTheFrameItCameIsDestroyedAllTheSame) {
    ASSERT_NE(ArriveAtTarget("C02_M09"), nullptr);
    Seconds(1.0f);
    auto* mothership = runtime.FindObjectOfType<EnemyMothership>();
    ASSERT_NE(mothership, nullptr);
    FighterSpawner* waves = mothership->m_spawner.Get();
    ASSERT_NE(waves, nullptr);
    // The spawner is triggered directly instead of waiting for the bay, so the test knows the
    // exact frame in which the wave appears. No step may come between this call and the
    // ForceDestroy loop.
    waves->PerformAction();
    // Copied as handles because the fighters are destroyed during the test. A handle turns false
    // when its object goes, where a raw pointer would dangle.
    const std::vector<engine::Handle<TargetIdentifier>> wave = waves->GetLastActionSpawnedFighters();
    ASSERT_FALSE(wave.empty());
    for (const auto& fighter : wave) {
        auto* hull = fighter->GetGameObject().GetComponent<DamageableFighterShipHull>();
        ASSERT_NE(hull, nullptr);
        hull->ForceDestroy();
    }
    // One frame, the fighters' first. Afterwards they must still exist, with an empty hull and a
    // playlist that knows it is destroyed. Their objects go within the two seconds that follow.
    runtime.Step(kFrame);
    for (const auto& fighter : wave) {
        ASSERT_TRUE(fighter);
        EXPECT_FLOAT_EQ(fighter->GetGameObject().GetComponent<DamageableFighterShipHull>()->GetHealthNormalised(), 0.0f)
            << "its first frame leaves the hull down";
        EXPECT_TRUE(fighter->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>()->IsDestroyed());
    }
    Seconds(2.0f);
    for (const auto& fighter : wave) EXPECT_FALSE(fighter) << "the fighter is gone";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedCapitalShips, TheOutpostsTurretsAreTargetsOnceTaggedAndItsReactorExposedByHackAndGeneratorsBlowsItApart) {
    const MissionData* mission = ArriveAtTarget("C02_M10");
    ASSERT_NE(mission, nullptr);
    Seconds(1.0f);
    auto* outpost = runtime.FindObjectOfType<ReravidOutpost>();
    ASSERT_NE(outpost, nullptr);
    auto* goals = outpost->GetGameObject().GetComponent<ReravidOutpostObjectives>();
    ASSERT_NE(goals, nullptr);
    // Shared pointers are kept on purpose: the outpost's object is destroyed near the end, and the
    // objectives are still read after that.
    std::shared_ptr<MissionObjectiveCustomScripted> shields = goals->m_destroyShieldGenerators;
    std::shared_ptr<MissionObjectiveCustomScripted> reactor = goals->m_destroyReactorCore;
    ASSERT_NE(shields, nullptr);
    EXPECT_TRUE(Listed(shields.get()));
    EXPECT_FALSE(Listed(reactor.get()));
    EXPECT_EQ(shields->GetProgressMaxValue(), 3);
    EXPECT_EQ(shields->GetAssociatedArea(), mission->GetTargetArea());
    ASSERT_EQ(outpost->GetNumberShieldGeneratorsAlive(), 3);

    std::vector<ReravidOutpostTurret*> turrets;
    outpost->GetGameObject().GetComponentsInChildren(turrets);
    ASSERT_EQ(turrets.size(), 2u);
    // Two seconds pass untagged to show that time alone does not make the turrets targets. After
    // the tag a single frame is enough.
    Seconds(2.0f);
    for (ReravidOutpostTurret* turret : turrets) EXPECT_FALSE(IsEnemyTarget(turret->m_targetIdentifier.Get()));
    auto* mainTag = outpost->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(mainTag, nullptr);
    mainTag->InstantTag();
    runtime.Step(kFrame);
    for (ReravidOutpostTurret* turret : turrets) EXPECT_TRUE(IsEnemyTarget(turret->m_targetIdentifier.Get()));

    // The hack takes the shield down while it lasts; the reactor's marker follows.
    HackableObject* hack = outpost->m_hackableObjectOptional.Get();
    ShipShieldDamageable* shield = outpost->m_shields.Get();
    auto* reactorTag = outpost->m_engineCore->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(hack, nullptr);
    ASSERT_NE(reactorTag, nullptr);
    EXPECT_GT(shield->GetHealth(), 0.0f);
    // AutoHack puts the hack through without a player. One frame later the shield is at zero, the
    // reactor's objective is listed and its tag is full, though all three generators still stand.
    hack->AutoHack();
    runtime.Step(kFrame);
    EXPECT_TRUE(Listed(reactor.get()));
    EXPECT_FLOAT_EQ(shield->GetHealth(), 0.0f);
    EXPECT_TRUE(reactorTag->IsFullyTagged());
    // What a hack exposes is taken back when the hack ends: the objective leaves the list and the
    // reactor can no longer be tagged. The generators' fall below brings both back with no hack
    // running.
    hack->ResetHack();
    runtime.Step(kFrame);
    EXPECT_FALSE(Listed(reactor.get()));
    EXPECT_FALSE(reactorTag->IsTaggable());

    for (const auto& handle : outpost->m_shieldGenerators) ShootDown(*handle->GetDamageable());
    runtime.Step(kFrame);
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(Listed(reactor.get()));
    EXPECT_FALSE(outpost->m_shieldRecharge->IsPowered());
    EXPECT_TRUE(reactorTag->IsFullyTagged());

    // These handles must be taken before the core falls. The root's goes empty when the outpost is
    // destroyed, while the piece's must stay valid, which shows that the wreck outlives the object
    // it was found under.
    engine::Handle<engine::GameObject> root(&outpost->GetGameObject());
    std::vector<engine::RigidBody*> pieces;
    outpost->m_destroyedHierarchy->GetComponentsInChildren(pieces, true);
    ASSERT_FALSE(pieces.empty());
    engine::Handle<engine::RigidBody> piece(pieces.front());
    ShootDown(*outpost->m_engineCore.Get());
    runtime.Step(kFrame);
    EXPECT_EQ(reactor->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    for (NonPlayerShipStandardAIPlaylist* fighter : EnemyShips()) EXPECT_TRUE(fighter->IsFleeing());
    StepUntil(10.0f, [&] { return !root.Get(); });
    EXPECT_FALSE(root.Get()) << "the outpost has gone up";
    ASSERT_TRUE(piece.Get());
    EXPECT_TRUE(piece->GetGameObject().IsActiveInHierarchy()) << "its wreck is left";
    // A speed above one unit tells a wreck driven apart from pieces merely left lying there.
    EXPECT_GT(piece->GetVelocity().Magnitude(), 1.0f) << "flying apart";
    EXPECT_EQ(shields->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

TEST_F(ShippedCapitalShips, TheArmedFrigatesShieldHoldsUntilItsGeneratorsFallThenItsCoreGoesAndItsEscortFlees) {
    const MissionData* mission = ArriveAtTarget("C02_M11");
    ASSERT_NE(mission, nullptr);
    Seconds(2.0f);
    auto* frigate = runtime.FindObjectOfType<ReravidFrigate>();
    ASSERT_NE(frigate, nullptr);
    auto* destroy = runtime.FindObjectOfType<MissionObjectiveDestroyFrigate>();
    ASSERT_NE(destroy, nullptr);
    std::vector<ShipShieldDamageable*> shields;
    frigate->GetGameObject().GetComponentsInChildren(shields);
    ASSERT_EQ(shields.size(), 1u);
    ShipShieldDamageable* shield = shields.front();
    // Found by its path below the shield, so renaming either node in the scene breaks the test.
    // Its scale shows later that the fall can be seen as well as measured.
    engine::Transform* bubble = shield->GetTransform().Find("Size/Bubble");
    ASSERT_NE(bubble, nullptr);
    const float full = shield->GetHealth();
    ASSERT_GT(full, 0.0f);
    Hit(*shield, 400.0f);
    EXPECT_FLOAT_EQ(shield->GetHealth(), full) << "the generators hold it";
    std::vector<MothershipTurretDestroyable*> turrets;
    frigate->GetGameObject().GetComponentsInChildren(turrets);
    EXPECT_EQ(turrets.size(), 2u);
    for (MothershipTurretDestroyable* turret : turrets) EXPECT_TRUE(IsEnemyTarget(turret->m_targetIdentifier.Get()));

    // Its second turret throws spiralling shells at a ship that comes close: each climbs off its
    // flight line and, when it hits nothing, is gone 250 units out.
    std::vector<ShipStandaloneTurret*> mounts;
    frigate->GetGameObject().GetComponentsInChildren(mounts);
    ShipStandaloneTurret* mortar = nullptr;
    // The mount is picked by the name of its first weapon and not by position, so reordering the
    // frigate's turrets does no harm. The checks run left to right, which keeps front() off an
    // empty list and the name off a missing definition.
    for (ShipStandaloneTurret* mount : mounts)
        if (!mount->m_shipTurrets.empty() && mount->m_shipTurrets.front()->m_weaponDefinition &&
            mount->m_shipTurrets.front()->m_weaponDefinition->GetIdentifierName() == "FrigateSpiralMortar")
            mortar = mount;
    ASSERT_NE(mortar, nullptr) << "no turret of the frigate carries the spiral mortar";
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    // The ship is held ahead of the mount and above it, within the shells' reach.
    const engine::Transform& base = mortar->GetTransform();
    // With 120 units ahead and 60 up, the ship stands about 134 units from the mount (the root of
    // 14400 + 3600), well inside the 250 at which a shell bursts. The point is worked out once and
    // does not follow the frigate.
    const engine::Vector3 hold = base.GetPosition() + base.GetForward() * 120.0f + base.GetUp() * 60.0f;
    // Each time a shell turns active it was fired; each time one is put away or gone, it burst.
    std::vector<std::pair<engine::Handle<ShipProjectileCurved>, bool>> seen;
    int fired = 0, burst = 0;
    float highestOffset = 0.0f;
    // The condition does the work of each pass too: it puts the ship back on its spot facing the
    // mount, picks up new shells and counts their changes. Taking it out of the wait would lose
    // shells that come and go between checks.
    StepUntil(15.0f, [&] {
        flight->WarpToPosition(hold, (base.GetPosition() - hold).Normalized());
        std::vector<ShipProjectileCurved*> all;
        runtime.FindObjectsOfType(all);
        // A new shell is entered as inactive, so one already flying when first found counts as
        // fired in this same pass.
        for (ShipProjectileCurved* shell : all)
            if (std::none_of(seen.begin(), seen.end(), [&](const auto& s) { return s.first.Get() == shell; }))
                seen.emplace_back(shell, false);
        for (auto& [shell, was] : seen) {
            const bool now = shell.Get() && shell->GetGameObject().IsActiveInHierarchy();
            // Counts changes and not states. A shell going inactive, active, active, inactive adds
            // one to fired and one to burst, and the same object used again adds to both once
            // more.
            fired += now && !was;
            burst += was && !now;
            was = now;
            // A shell that is gone may have an empty handle, so nothing below may touch it.
            if (!now) continue;
            if (engine::Transform* offset = shell->m_offsetTransform.Get())
                highestOffset = std::max(highestOffset, offset->GetLocalPosition().y);
            // With a burst distance of 250 the limit is 250 / 140 + 0.1, about 1.89 seconds in
            // flight.
            EXPECT_LE(shell->GetCurrentTime(), ShipProjectileCurved::c_burstDistance / 140.0f + 0.1f);
        }
        // A burst is counted only for a shell already counted as fired, so two bursts imply two
        // shots and the wait can end early.
        return burst >= 2;
    });
    EXPECT_GE(fired, 2) << "the mortar fired at the ship close by";
    EXPECT_GE(burst, 2) << "its shells burst";
    EXPECT_GT(highestOffset, 1.0f) << "they climb off their flight line";

    // The entries of m_shields are the generators, not the shield held in the local variable.
    for (const auto& handle : frigate->m_shields) ShootDown(*handle->GetDamageable());
    Seconds(0.5f);
    EXPECT_TRUE(frigate->AreShieldsDestroyed());
    EXPECT_FALSE(frigate->m_manualShieldPower->IsPowered());
    // A hit of exactly the full health measured earlier. The shield ignored 400 while it was fed,
    // so reaching zero now shows that the generators made the difference.
    Hit(*shield, full);
    EXPECT_FLOAT_EQ(shield->GetHealth(), 0.0f) << "unfed, it falls";
    Seconds(1.0f);
    EXPECT_LT(bubble->GetLocalScale().x, 0.1f) << "its bubble shrinks away";
    // Long enough for a recharge to show, had the power stayed on.
    Seconds(12.0f);
    EXPECT_FLOAT_EQ(shield->GetHealth(), 0.0f) << "and it does not come back";

    ShootDown(*frigate->m_engineCore->GetDamageable());
    Seconds(1.0f);
    EXPECT_TRUE(frigate->IsDestroyed());
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    for (NonPlayerShipStandardAIPlaylist* escort : EnemyShips()) EXPECT_TRUE(escort->IsFleeing());
    StepUntil(90.0f, [&] { return EnemyShips().empty(); });

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
