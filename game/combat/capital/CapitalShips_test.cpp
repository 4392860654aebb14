// Multi-part damageables, the frigate built from them and the Reravid queen: when a part's fall
// is seen, what its looks and target record do, how generator losses are counted, what the engine
// core's loss does to the frigate and to the enemies still about, and what drives the queen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/MothershipTaggableWaypoint.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/capital/ReravidFrigateTaggableObject.h"
#include "game/combat/capital/ReravidQueenController.h"
#include "game/combat/capital/Reravidia.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/core/DamageInformation.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/combat/testing/CapitalShipTestWorld.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

void Kill(DamageableHierarchy& part) { CapitalShipTestWorld::Kill(part); }

// Looks the record up by address in the enemy team's list only, so a record filed under another
// team would count as absent.
bool Registered(const TargetManager& targets, const TargetIdentifier* record) {
    const auto& list = targets.GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    return std::find(list.begin(), list.end(), record) != list.end();
}

class CapitalWorld : public CapitalShipTestWorld {
public:
    // Makes an enemy that carries just what the retreat looks at: a target record and a playlist.
    // The parameter decides whether its behaviour lets it flee.
    NonPlayerShipStandardAIPlaylist* AddEnemy(bool fleesOnHoldOff) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Enemy");
        auto* record = o->AddComponent<TargetIdentifier>();
        auto* playlist = o->AddComponent<NonPlayerShipStandardAIPlaylist>();
        playlist->m_balanceFleeOnHoldOff = fleesOnHoldOff;
        runtime.EndCreationBatch();
        // The retreat finds ships through the target registry, so an enemy left out of it would
        // never be told to flee.
        targets->RegisterTarget(record);
        return playlist;
    }
};

// Follows one part through fall, hiding, revival and a second fall. The hull changes at once,
// while looks, registry and event wait for the part's next Refresh, so the checks before and after
// each Frame differ.
TEST(DamageableHierarchy, IsDestroyedInTheFatalFrameAndRaisesItsEventInTheNextUpdate) {
    CapitalWorld world;
    world.runtime.BeginCreationBatch();
    DamageableHierarchy* part = world.AddPart("Generator", nullptr);
    world.runtime.EndCreationBatch();
    world.Frame();
    auto* record = part->m_targetIdentifier.Get();
    ASSERT_TRUE(Registered(*world.targets, record));
    EXPECT_TRUE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_FALSE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    int raised = 0;
    part->OnDestroyed.Subscribe([&] { ++raised; });

    Kill(*part);
    // IsDestroyed asks the hull directly, so it is already true here, while the event and the
    // registry still show the state last seen by Refresh.
    EXPECT_TRUE(part->IsDestroyed());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Registered(*world.targets, record));

    world.Frame();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Registered(*world.targets, record));
    EXPECT_FALSE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_TRUE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    // The hull is still down, so Refresh finds no change from the stored state and raises nothing.
    world.Frame();
    EXPECT_EQ(raised, 1);

    // Hidden while down, shown again: a wreck stays out of the registry.
    part->GetGameObject().SetActive(false);
    // OnEnable registers a part only while its stored state is intact, so this does not bring the
    // wreck back as a target.
    part->GetGameObject().SetActive(true);
    EXPECT_FALSE(Registered(*world.targets, record));

    // Revived: intact again and a target again, and its next fall is raised again.
    part->GetDamageable()->Revive();
    // Revive touches only the hull. This frame lets the part notice, register again and swap its
    // looks back.
    world.Frame();
    EXPECT_TRUE(Registered(*world.targets, record));
    EXPECT_TRUE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_FALSE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    Kill(*part);
    world.Frame();
    // The revival set the stored state back to intact, which is why the second fall counts as a
    // change and raises the event again.
    EXPECT_EQ(raised, 2);
}

// The frigate counts falls, not distinct generators. With a total of 2, the first generator
// falling twice takes the shield down while the second still stands.
TEST(ReravidFrigate, EveryGeneratorFallCountsAndTheShieldGoesWhenTheCountFirstReachesTheTotal) {
    CapitalWorld world;
    ReravidFrigate* frigate = world.AddFrigate(2);
    world.Frame();
    int disabled = 0;
    frigate->OnShieldsDisabled.Subscribe([&] { ++disabled; });
    DamageableHierarchy* first = frigate->m_shields[0].Get();
    DamageableHierarchy* second = frigate->m_shields[1].Get();
    EXPECT_EQ(frigate->GetNumberShieldGeneratorsAlive(), 2);

    Kill(*first);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 1);
    EXPECT_TRUE(world.power->IsPowered());

    // The same generator revived and destroyed again counts a second time.
    first->GetDamageable()->Revive();
    // The frame between Revive and the next Kill matters: without it the part would go from
    // destroyed to destroyed between two Refresh calls, see no change and raise no event, and the
    // count would stay at 1.
    world.Frame();
    Kill(*first);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 2);
    // The count goes 0, 1, 2 and the event comes on reaching 2, together with the loss of power
    // checked below.
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(world.power->IsPowered());
    // Zero although the second generator has not been hit: the figure follows the count of falls,
    // not the state of the hulls.
    EXPECT_EQ(frigate->GetNumberShieldGeneratorsAlive(), 0);

    // The count passes the total: the event is not raised again.
    Kill(*second);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 3);
    EXPECT_EQ(disabled, 1);
    // Losing the generators, however often, does not bring the frigate down; that takes the engine
    // core, as the next test shows.
    EXPECT_FALSE(frigate->IsDestroyed());
}

// Runs the same loss twice, with the frigate's flee setting on and off. Each pass builds a new
// world, so no registry entry or fleeing enemy carries over.
TEST(ReravidFrigate, TheEngineCoreTakesEveryPartWithItAndSendsTheEnemiesOffUnlessToldNotTo) {
    for (const bool forceFlee : {true, false}) {
        // Names the pass in a failure message, since both run the same lines.
        SCOPED_TRACE(forceFlee ? "flee on destroy" : "keep fighting");
        CapitalWorld world;
        ReravidFrigate* frigate = world.AddFrigate(2);
        frigate->m_forceEnemyFleeOnDestroy = forceFlee;
        NonPlayerShipStandardAIPlaylist* flees = world.AddEnemy(true);
        // The control: this enemy's behaviour forbids fleeing, so it must stay in both passes.
        NonPlayerShipStandardAIPlaylist* stays = world.AddEnemy(false);
        world.Frame();
        int destroyed = 0;
        // The check sits inside the subscriber because the order is the point: looking after the
        // frame could not tell whether the parts fell before or after the event.
        frigate->OnFrigateDestroyed.Subscribe([&] {
            ++destroyed;
            // Every part is already down when the frigate's loss is raised.
            for (const auto& part : frigate->m_allDamageables) EXPECT_TRUE(part->IsDestroyed());
        });
        // Two generators and the engine core make 3. It is an ASSERT because the loops over this
        // list would pass without checking anything if it were empty.
        ASSERT_EQ(frigate->m_allDamageables.size(), 3u);

        // Only the core is hit; the generators must fall through the frigate's own handling of
        // that loss.
        Kill(*frigate->m_engineCore.Get());
        world.Frame();
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(frigate->IsDestroyed());
        EXPECT_TRUE(frigate->m_fakeHull->IsDestroyed());
        // The first enemy flees only in the pass that has the setting on, the second in neither.
        EXPECT_EQ(flees->IsFleeing(), forceFlee);
        EXPECT_FALSE(stays->IsFleeing());
        // A second frame serves two checks: the loss is not raised again, and parts brought down
        // during the first frame have had an update in which to notice it and leave the registry.
        world.Frame();
        EXPECT_EQ(destroyed, 1);
        for (const auto& part : frigate->m_allDamageables)
            EXPECT_FALSE(Registered(*world.targets, part->m_targetIdentifier.Get()));
    }
}

// The engine core's marker follows the main tag once the shield generators are down, and drops
// its tag with the main one.
TEST(ReravidFrigateTaggableObject, TheMarkerIsTaggableAndTaggedWhileTheMainTagHoldsAndTheShieldIsDown) {
    CapitalWorld world;
    ReravidFrigate* frigate = world.AddFrigate(2);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Tags");
    auto* main = world.runtime.CreateGameObject("Main", nullptr, o)->AddComponent<TaggableItem>();
    auto* marker = world.runtime.CreateGameObject("Core", nullptr, o)->AddComponent<TaggableItem>();
    // Starts out taggable so that finding it untaggable after the first frame proves the follower
    // changed it, not that it began that way.
    marker->m_initiallyTaggable = true;
    auto* follow = o->AddComponent<ReravidFrigateTaggableObject>();
    follow->m_taggableItem = marker;
    follow->m_copyFromTag = main;
    follow->m_frigate = frigate;
    // Makes the marker wait for the shield, so a full main tag alone is not enough in the next
    // step.
    follow->m_tagAfterShieldsDestroyed = true;
    world.runtime.EndCreationBatch();
    world.Frame();
    EXPECT_FALSE(marker->IsTaggable()) << "made untaggable at creation";

    main->InstantTag();
    world.Frame();
    EXPECT_FALSE(marker->IsTaggable()) << "the shield still stands";
    // Both generators fall, bringing the count to the total of 2 that takes the shield down.
    for (const auto& generator : frigate->m_shields) Kill(*generator.Get());
    // The generators raise their events in their own update, so the frigate does not know of the
    // loss until this frame has run.
    world.Frame();
    // Called directly so that the result does not depend on whether the follower updated before or
    // after the generators within that frame.
    follow->Refresh();
    EXPECT_TRUE(marker->IsTaggable());
    // Nothing in the test tags the marker itself; the full tag is passed on from the main item.
    EXPECT_TRUE(marker->IsFullyTagged());

    main->ClearTag();
    // No frame is needed here, since clearing the main tag takes effect on the item at once and
    // Refresh reads it.
    follow->Refresh();
    EXPECT_FALSE(marker->IsTaggable());
    EXPECT_FALSE(marker->IsFullyTagged());
}

// A waypoint beside a capital ship can be tagged only while the ship's main tag holds, and keeps a
// full tag only while it is the player ship's destination (none here).
TEST(MothershipTaggableWaypoint, ItsMarkerFollowsTheMainTagAndLetsGoOfATagThatIsNotTheDestination) {
    CapitalWorld world;
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Waypoint");
    auto* main = world.runtime.CreateGameObject("Main")->AddComponent<TaggableItem>();
    auto* marker = o->AddComponent<TaggableItem>();
    auto* waypoint = o->AddComponent<ReravidFrigateTaggableWaypoint>();
    waypoint->m_taggableItem = marker;
    waypoint->m_mainTaggableItem = main;
    world.runtime.EndCreationBatch();
    world.Frame();
    // Tick is called by hand so that each step is seen straight after the change that causes it.
    // The main item has no tag yet, so the marker is closed.
    waypoint->Tick();
    EXPECT_FALSE(marker->IsTaggable());

    main->InstantTag();
    waypoint->Tick();
    EXPECT_TRUE(marker->IsTaggable());
    // The tag is given while the marker is taggable, so its loss in the next Tick comes from the
    // destination rule and not from the main tag, which still holds.
    marker->InstantTag();
    waypoint->Tick();
    EXPECT_FALSE(marker->IsFullyTagged()) << "not the ship's destination";
    main->ClearTag();
    waypoint->Tick();
    EXPECT_FALSE(marker->IsTaggable());
}

// The queen's animator with her two flags and two triggers.
struct QueenWorld {
    QueenWorld() {
        // The names come from the controller's own constants, so the parameters declared here
        // match the ones it writes.
        for (const char* flag : {ReravidQueenController::c_isOpen, ReravidQueenController::c_isInAgony})
            machine.GetParameters().push_back({flag, engine::AnimatorParameterType::Bool});
        for (const char* trigger :
             {ReravidQueenController::c_activateWormhole, ReravidQueenController::c_releaseSpores})
            machine.GetParameters().push_back({trigger, engine::AnimatorParameterType::Trigger});
        // One layer with a single state and no transitions is enough, because the tests read
        // parameters and never wait for a state change.
        machine.GetLayers().push_back({});
        machine.GetLayers().back().m_name = "Base";
        machine.GetLayers().back().m_states.push_back({});
        machine.GetLayers().back().m_states.back().m_name = "Closed";
        world.runtime.BeginCreationBatch();
        engine::GameObject* o = world.runtime.CreateGameObject("Queen");
        animator = o->AddComponent<engine::Animator>();
        queen = o->AddComponent<ReravidQueenController>();
        queen->m_animator = animator;
        node = world.runtime.CreateGameObject("Node", nullptr, o)->AddComponent<SetActiveWrapper>();
        queen->m_activeNode = node;
        world.runtime.EndCreationBatch();
        // The animator is given the machine's address, which is why the order of the members below
        // matters.
        animator->SetStateMachine(&machine);
    }
    // Members are destroyed in reverse order of declaration, so the machine has to stay above the
    // world for this to hold.
    engine::AnimationStateMachine machine;  // outlives the runtime's animators
    CapitalWorld world;
    engine::Animator* animator = nullptr;
    ReravidQueenController* queen = nullptr;
    SetActiveWrapper* node = nullptr;
};

// The setters are followed by a frame before each check, as the controller passes its state on to
// the animator and node in its update.
TEST(ReravidQueenController, HerOpenFlagFollowsHerUntilSheIsInAgonyAndHerNodeShowsWhileEnabled) {
    QueenWorld q;
    q.queen->SetOpen(true);
    q.queen->SetQueenEnabled(true);
    q.world.Frame();
    EXPECT_TRUE(q.animator->GetBool(ReravidQueenController::c_isOpen));
    EXPECT_FALSE(q.animator->GetBool(ReravidQueenController::c_isInAgony));
    EXPECT_TRUE(q.node->GetGameObject().IsActiveInHierarchy());

    // Agony is set before she is told to close, so the same frame sees both. The animator's open
    // flag then keeps the true written in the first frame.
    q.queen->m_isInAgony = true;
    q.queen->SetOpen(false);
    q.queen->SetQueenEnabled(false);
    q.world.Frame();
    EXPECT_TRUE(q.animator->GetBool(ReravidQueenController::c_isInAgony));
    EXPECT_TRUE(q.animator->GetBool(ReravidQueenController::c_isOpen)) << "in agony the open flag is left alone";
    // Agony holds back only the open flag; the node still follows the enabled state.
    EXPECT_FALSE(q.node->GetGameObject().IsActiveInHierarchy());
}

// Checks two separate things on one body: where the bomb should land, with and without a mark, and
// that the queen opens only after the delay that follows the destruction.
TEST(Reravidia, ItsDestructionOpensTheQueenAfterTheUnfurlDelayAndAimsTheBombAtItsMark) {
    QueenWorld q;
    q.world.runtime.BeginCreationBatch();
    engine::GameObject* body = q.world.runtime.CreateGameObject("Reravidia");
    body->GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    auto* reravidia = body->AddComponent<Reravidia>();
    reravidia->m_reravidQueen = q.queen;
    reravidia->m_queenUnfurlDelay = 1.0f;
    reravidia->m_queenActivateWormholeDelay = 1.0f;
    q.world.runtime.EndCreationBatch();
    EXPECT_FLOAT_EQ(reravidia->GetBombTargetPosition().x, 100.0f) << "without a mark, the body itself";
    engine::GameObject* mark = q.world.runtime.CreateGameObject("BombTarget", nullptr, body);
    // The mark shares the body's x of 100, so only the y of 20 can tell the two positions apart.
    mark->GetTransform().SetPosition({100.0f, 20.0f, 0.0f});
    reravidia->m_bombLandTarget = &mark->GetTransform();
    EXPECT_FLOAT_EQ(reravidia->GetBombTargetPosition().y, 20.0f);

    reravidia->DoDestroy();
    // The checks bracket the one-second delay: 15 frames must fall short of it and 35 in all must
    // pass it. A change to the frame length in the test world can break either side.
    for (int i = 0; i < 15; ++i) q.world.Frame();
    EXPECT_FALSE(q.queen->m_isOpen);
    for (int i = 0; i < 20; ++i) q.world.Frame();
    EXPECT_TRUE(q.queen->m_isOpen);
}

}  // namespace
