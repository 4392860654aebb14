/*
 * Checks the life of a usable item: its contracts, its choice of standing position, its switching
 * by the hub and its answers to clicks and hovers. TestItem counts the steps called on it, while
 * TestUser and TestHub record what reaches the character and the hub. The plain fixture builds
 * objects in an active mission scene; one derived fixture adds a small floor for the
 * navigation-mesh check, and another adds a touch target, collider and icon. In that last fixture
 * the item starts inactive, and a test must call Create before the item reacts to anything.
 */
#include "game/ship/interaction/InteractiveItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/stations/Station.h"

namespace {

using ship_test::TestHub;
using ship_test::TestUser;
using Log = std::vector<std::string>;

// An item that offers its one option to whoever may have it and counts its steps.
class TestItem : public InteractiveItem {
public:
    // Counts the questions, so a test can prove that the item was not asked.
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override {
        ++m_asked;
        return m_offer ? &m_option : nullptr;
    }
    void StartContractInternal(InteractionContract&, InteractionPosition*) override { ++m_started; }
    // The third pump completes the use. The count is not reset between contracts, so a second use
    // of the same item would complete at its first pump.
    bool PumpContract(InteractionContract&, InteractionPosition*) override {
        ++m_pumped;
        return m_pumped >= 3;
    }
    void FinishContractInternal(InteractionContract&, InteractionPosition*) override { ++m_finished; }

    InteractionOption m_option;
    bool m_offer = true;
    int m_asked = 0, m_started = 0, m_pumped = 0, m_finished = 0;
};

class InteractiveItemTest : public ::testing::Test {
protected:
    // No mode hint is set here, so a test that needs items to register with the hub must set
    // InMission itself.
    InteractiveItemTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        state = runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
    }

    // The object is already active, so the component's creation step runs before the caller can
    // set a field. Tests that need fields set first build their item inactive, as
    // InteractiveItemSwitchTest does.
    TestItem* MakeItem(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* o = runtime.CreateGameObject(name, scene);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<TestItem>();
    }
    // The position becomes a child of the item, but its place is given in world space. Order of
    // calls matters, since the list order decides distance ties.
    InteractionPosition* AddPosition(InteractiveItem& item, const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = runtime.CreateGameObject(name, scene, &item.GetGameObject());
        o->GetTransform().SetPosition(at);
        auto* position = o->AddComponent<InteractionPosition>();
        item.m_interactionStartPositions.emplace_back(position);
        return position;
    }
    TestUser* MakeUser(const std::string& name, engine::Vector3 at = {}) {
        engine::GameObject* o = runtime.CreateGameObject(name, scene);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<TestUser>();
    }
    // The hub's use of an item: one contract per order, the instruction's steps until complete.
    static bool RunUse(TestItem& item, InteractiveItem::InteractionContract& ic, InteractionPosition* ip, int ticks) {
        // The start step is the first tick, so the loop counts from 1: with 10 ticks there are at
        // most 9 pumps. A use that runs out of ticks is not finished and keeps its contract.
        bool complete = item.StartContract(ic, ip);
        for (int t = 1; t < ticks && !complete; ++t) complete = item.PumpContract(ic, ip);
        if (complete) item.FinishContract(ic, ip);
        return complete;
    }

    // Declared before the runtime, so it is constructed first and destroyed last, and captures
    // messages from the runtime's setup and teardown too.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    CurrentGameState* state = nullptr;
};

TEST_F(InteractiveItemTest, ASingleContractItemOrderedForBCancelsAsContractFirst) {
    TestItem* item = MakeItem("Console");
    TestUser* a = MakeUser("A");
    TestUser* b = MakeUser("B");
    auto contractA = item->CreateContract(a, item->m_option);
    // Stands for a use already under way, so that clearing it is visible as a change from 0.7 to
    // 0.
    a->m_progress = 0.7f;
    EXPECT_FALSE(item->HasContractBeenCancelled(*contractA));
    auto contractB = item->CreateContract(b, item->m_option);
    EXPECT_TRUE(item->HasContractBeenCancelled(*contractA));
    EXPECT_EQ(a->m_progress, 0.0f) << "A's progress display goes to 0";
    // Only the character who loses the item is cleared, not the one who takes it over.
    EXPECT_EQ(b->m_progressCleared, 0);
    ASSERT_EQ(item->GetNumCurrentContracts(), 1);
    EXPECT_EQ(item->GetCurrentContracts().front(), contractB);
    EXPECT_EQ(contractB->m_forCharacter.Get(), b);
    EXPECT_EQ(contractB->m_forItem.Get(), item);
    EXPECT_FALSE(contractB->m_started);

    // A's instruction notices on its next tick and cancels again: tolerated, B keeps its use.
    item->CancelContract(*contractA);
    // The list now holds only B's contract, so a cancel that removed by position or by item
    // instead of by contract would show up here as 0.
    EXPECT_EQ(item->GetNumCurrentContracts(), 1);
    EXPECT_FALSE(item->HasContractBeenCancelled(*contractB));
}

TEST_F(InteractiveItemTest, AMultiContractItemKeepsEveryContractEvenTwoForOneCharacter) {
    TestItem* item = MakeItem("Medbay");
    item->m_multiContractAllowed = true;
    TestUser* a = MakeUser("A");
    TestUser* b = MakeUser("B");
    auto first = item->CreateContract(a, item->m_option);
    auto second = item->CreateContract(b, item->m_option);
    // A second contract for A must not displace A's first, since contracts are told apart by
    // object and not by character.
    auto third = item->CreateContract(a, item->m_option);
    EXPECT_EQ(item->GetNumCurrentContracts(), 3);
    // Making contracts on such an item cancels nobody, so no progress display is touched.
    EXPECT_EQ(a->m_progressCleared, 0);
    // Finishing one leaves the others; cancelling it afterwards changes nothing.
    item->FinishContract(*second, nullptr);
    // Three contracts were made and finishing took one out; this cancel finds nothing to remove,
    // so two remain.
    item->CancelContract(*second);
    EXPECT_EQ(item->GetNumCurrentContracts(), 2);
    EXPECT_FALSE(item->HasContractBeenCancelled(*first));
    EXPECT_FALSE(item->HasContractBeenCancelled(*third));
}

TEST_F(InteractiveItemTest, AnInstantOptionCompletesInTheStartStepAndNeverPumps) {
    TestItem* item = MakeItem("Switch");
    // The option is replaced before the contract is made, and the contract then points at this
    // same member.
    item->m_option = InteractiveItem::InteractionOption(true);
    auto contract = item->CreateContract(MakeUser("A"), item->m_option);
    // StartContract answers true, so the loop body does not run and the use goes straight to its
    // finish step, which also takes the contract off the list.
    EXPECT_TRUE(RunUse(*item, *contract, nullptr, 10));
    EXPECT_EQ(item->m_started, 1);
    EXPECT_EQ(item->m_pumped, 0);
    EXPECT_EQ(item->m_finished, 1);
    EXPECT_EQ(item->GetNumCurrentContracts(), 0);

    TestItem* slow = MakeItem("Pump");
    auto pumped = slow->CreateContract(MakeUser("B"), slow->m_option);
    // The start answers false, two pumps answer false and the third answers true, well within the
    // 10 ticks.
    EXPECT_TRUE(RunUse(*slow, *pumped, nullptr, 10));
    EXPECT_EQ(slow->m_pumped, 3);
}

TEST_F(InteractiveItemTest, AContractRemembersTheAreaAndTheStationTheCharacterLeft) {
    TestItem* item = MakeItem("Rack");
    auto* area = runtime.CreateGameObject("Deck", scene)->AddComponent<NavMeshArea>();
    item->SetNavMeshAreaOverride(area);
    TestUser* a = MakeUser("A");
    // The station sits on an object of its own; the contract learns of it only through the
    // character, at the moment it is made.
    a->m_station = MakeItem("StationObject")->GetGameObject().AddComponent<Station>();
    auto contract = item->CreateContract(a, item->m_option);
    EXPECT_EQ(contract->m_navMeshArea.Get(), area);
    EXPECT_EQ(contract->m_previousStation.Get(), a->m_station.Get());
    // The contract points at the item's own option rather than at a copy, so options can be
    // compared by address.
    EXPECT_EQ(contract->m_io, &item->m_option);
}

TEST_F(InteractiveItemTest, TheEarlierPositionWinsADistanceTie) {
    TestItem* item = MakeItem("Console");
    InteractionPosition* left = AddPosition(*item, "Left", {-1, 0, 0});
    AddPosition(*item, "Right", {1, 0, 0});
    InteractionPosition* far = AddPosition(*item, "Far", {0, 0, 5});
    // Left and Right are both 1 m away and Left was added first. From z 4 in the next check, Far
    // is 1 m away and the others about 4.1 m.
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{0, 0, 0}), left);
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{0, 0, 4}), far);
    // The standing point includes the offset.
    left->SetOffsetPosition({0, 0, 0.5f});
    // From x -2 the left position is the nearest, and its offset of 0.5 along z is added to its
    // place at x -1.
    TestUser* user = MakeUser("A", {-2, 0, 0});
    EXPECT_EQ(item->GetInteractionWorldPosition(user), (engine::Vector3{-1, 0, 0.5f}));
}

TEST_F(InteractiveItemTest, NoPositionLogsTheErrorAndTheItemsOwnPositionStandsIn) {
    TestItem* item = MakeItem("Bare", {3, 0, 4});
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No interaction position set!"));
    // These overloads take no point, yet they report a missing position with the same kind of
    // error as the one above.
    EXPECT_EQ(item->GetInteractionStartPositionRandom(), nullptr);
    EXPECT_EQ(item->GetInteractionStartPosition(), nullptr);
    // One error for each of the three lookups. The count is taken before the calls below, so
    // whatever they log cannot disturb it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    // The character stands at the origin, so the result can only be the item's own place.
    EXPECT_EQ(item->GetInteractionWorldPosition(MakeUser("A")), (engine::Vector3{3, 0, 4}));
    EXPECT_EQ(item->GetInteractionNavMeshArea(), nullptr);
    // A lower bound, because the fallbacks may warn more than once.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(InteractiveItemTest, ADestroyedPositionIsNeverHandedOut) {
    TestItem* item = MakeItem("Console");
    InteractionPosition* near = AddPosition(*item, "Near", {0, 0, 0});
    InteractionPosition* other = AddPosition(*item, "Other", {0, 0, 3});
    // The item's list still holds a handle to the destroyed position, which now resolves to
    // nothing. It lay exactly at the point asked for, so it would win if it were not skipped.
    runtime.DestroyImmediate(&near->GetGameObject());
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{0, 0, 0}), other);
}

// Floor from x 0..4, z 0..4 at height 0.
class InteractiveItemNavMeshTest : public InteractiveItemTest {
protected:
    InteractiveItemNavMeshTest() {
        engine::NavMeshSource source;
        source.vertices = {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
        // Two triangles that share the diagonal from the first vertex to the third make up the
        // square.
        source.triangles = {0, 1, 2, 0, 2, 3};
        auto* surface = runtime.CreateGameObject("Floor", scene)->AddComponent<engine::NavMeshSurface>();
        std::string error;
        // An expectation and not an assertion, because a fatal assertion returns from its function
        // and cannot be used in a constructor.
        EXPECT_TRUE(surface->Build(source, &error)) << error;
    }
};

TEST_F(InteractiveItemNavMeshTest, SnappingSkipsPositionsOffTheMeshAndRewritesTheOffsetsOfTheOthers) {
    TestItem* item = MakeItem("Console");
    item->m_checkInteractionPositionsAgainstNavMesh = true;
    // Nearer to the asking point, but 3 m from the floor.
    InteractionPosition* offMesh = AddPosition(*item, "OffMesh", {2, 3, 2});
    InteractionPosition* above = AddPosition(*item, "Above", {1, 0.5f, 1});
    // OffMesh is only 0.5 m from this point and Above about 2.4 m, so distance alone would choose
    // OffMesh; the mesh check rules it out.
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{2, 2.5f, 2}), above);
    // Above hangs 0.5 m over the floor, so its offset becomes about -0.5 and its standing point
    // lands near height 0. The tolerance allows for the built mesh not lying exactly on the source
    // floor.
    EXPECT_NEAR(above->GetOffsetPosition().y, -0.5f, 0.2f);
    EXPECT_NEAR(above->GetPosition().y, 0.0f, 0.2f);
    // A position that fails the check keeps the offset it had.
    EXPECT_EQ(offMesh->GetOffsetPosition(), engine::Vector3{});

    // Every position off the mesh: none.
    TestItem* floating = MakeItem("Floating");
    floating->m_checkInteractionPositionsAgainstNavMesh = true;
    AddPosition(*floating, "High", {2, 3, 2});
    // Level with the floor, but 5 m past its edge on both axes, so this one fails sideways where
    // the other fails by height.
    AddPosition(*floating, "Outside", {9, 0, 9});
    EXPECT_EQ(floating->GetInteractionStartPosition(engine::Vector3{2, 0, 2}), nullptr);
}

TEST_F(InteractiveItemNavMeshTest, ASinglePositionIsUsedUncheckedAndItsOffsetKept) {
    TestItem* item = MakeItem("Console");
    item->m_checkInteractionPositionsAgainstNavMesh = true;
    // At 3 m above the floor this position would fail the check, so getting it back shows that the
    // check was not made.
    InteractionPosition* only = AddPosition(*item, "Only", {2, 3, 2});
    // Snapping would overwrite this offset, so its survival shows that nothing was written.
    only->SetOffsetPosition({0.25f, 0, 0});
    EXPECT_EQ(item->GetInteractionStartPosition(engine::Vector3{0, 0, 0}), only);
    EXPECT_EQ(only->GetOffsetPosition(), (engine::Vector3{0.25f, 0, 0}));
}

// The touch target, the switched collider and the 3D icon as the hub switches them each frame.
class InteractiveItemSwitchTest : public InteractiveItemTest {
protected:
    InteractiveItemSwitchTest() {
        // The names must match the parameters the item writes. The machine has no transitions, so
        // nothing consumes the OnSelect trigger and a test can still read it after a click.
        machine.GetParameters().push_back({"IsShowing", engine::AnimatorParameterType::Bool});
        machine.GetParameters().push_back({"OnSelect", engine::AnimatorParameterType::Trigger});
        engine::AnimatorLayerData base;
        base.m_name = "Base";
        base.m_states.push_back({});
        base.m_states.back().m_name = "Hidden";
        machine.GetLayers().push_back(base);

        engine::GameObject* o = runtime.CreateGameObject("Crate", scene);
        o->SetActive(false);  // fields first, then the creation step
        item = o->AddComponent<TestItem>();
        selectable = runtime.CreateGameObject("Target", scene, o)->AddComponent<InteractiveItemUISelectable>();
        collider = o->AddComponent<engine::BoxCollider>();
        icon = runtime.CreateGameObject("Icon", scene, o)->AddComponent<engine::Animator>();
        icon->SetStateMachine(&machine);
        item->m_selectableItem = selectable;
        item->m_colliderEnable = collider;
        item->m_useCollider = true;
        item->m_interactionIcon3d = icon;
    }
    // Activating the object runs the creation and enable steps, so fields, positions and the mode
    // hint must be set before this call if those steps are to see them.
    void Create() { item->GetGameObject().SetActive(true); }

    engine::AnimationStateMachine machine;
    TestItem* item = nullptr;
    InteractiveItemUISelectable* selectable = nullptr;
    engine::BoxCollider* collider = nullptr;
    engine::Animator* icon = nullptr;
};

TEST_F(InteractiveItemSwitchTest, SetInteractiveFollowsTheOptionAndTheIconChangesOnlyOnChange) {
    Create();
    // These flags are worked out in the creation step from the handles that the fixture filled in.
    EXPECT_TRUE(item->m_hasSelectableItem);
    EXPECT_TRUE(item->m_hasInteractionIcon3d);
    TestUser* a = MakeUser("A");
    item->SetInteractive(a);
    EXPECT_TRUE(selectable->IsInteractionEnabled());
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(icon->GetBool("IsShowing"));
    // Changed behind the item's back as a probe: if the item wrote the icon again, the value would
    // return to true.
    icon->SetBool("IsShowing", false);  // a second frame with the same answer writes nothing
    item->SetInteractive(a);
    EXPECT_FALSE(icon->GetBool("IsShowing"));

    item->m_offer = false;
    item->SetInteractive(a);
    // With no offer the target, the collider and the remembered state all go off together.
    EXPECT_FALSE(selectable->IsInteractionEnabled());
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(item->m_hierarchyIsEnabled);

    // Without a character the option is not asked for.
    const int asked = item->m_asked;
    // The overload without a character switches the item on even though m_offer is still false.
    item->SetInteractive();
    EXPECT_EQ(item->m_asked, asked);
    EXPECT_TRUE(selectable->IsInteractionEnabled());
    EXPECT_TRUE(icon->GetBool("IsShowing"));

    // Switching off leaves the collider as it was.
    item->SetNotInteractive();
    EXPECT_FALSE(selectable->IsInteractionEnabled());
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_FALSE(icon->GetBool("IsShowing"));
}

TEST_F(InteractiveItemSwitchTest, ItemsRegisterWithTheHubOnlyInAMission) {
    TestHub hub;
    Create();
    // Create has run both enable and, here, disable without the mission hint, so an entry from
    // either step would show in the log.
    item->GetGameObject().SetActive(false);
    EXPECT_TRUE(hub.TakeCalls().empty()) << "at the home base nothing registers";

    // Set while the item is inactive, because the enable step is where the item decides whether to
    // register.
    state->SetModeHint(CurrentGameState::ModeHint::InMission);
    item->GetGameObject().SetActive(true);
    EXPECT_EQ(hub.m_items, std::vector<InteractiveItem*>{item});
    item->GetGameObject().SetActive(false);
    EXPECT_TRUE(hub.m_items.empty());
    EXPECT_EQ(hub.TakeCalls(), (Log{"Register Crate", "Remove Crate"}));
}

TEST_F(InteractiveItemSwitchTest, AClickShowsThePathToTheNearestStandingPointAndRaisesTheOrder) {
    TestHub hub;
    engine::GameObject* ship = runtime.CreateGameObject("Ship", scene);
    // The ship stands 100 m along x, so a world x of 103 becomes 3 in the ship's frame and an
    // untranslated point would be noticed.
    ship->GetTransform().SetPosition({100, 0, 0});
    hub.m_ship = ship;
    item->GetGameObject().GetTransform().SetPosition({103, 2, 0});
    AddPosition(*item, "Front", {103, 0, 1});
    AddPosition(*item, "Back", {103, 0, -1});
    Create();
    std::vector<InteractiveItem*> clicked;

    // Nobody listens: the click goes nowhere.
    selectable->TestClick();
    EXPECT_TRUE(hub.TakeCalls().empty());

    item->OnClick.Subscribe([&](InteractiveItem* i) { clicked.push_back(i); });
    // Pressing and releasing directly goes through the real click without needing a camera or a
    // ray.
    selectable->PressDown();
    selectable->PressUp();
    EXPECT_TRUE(clicked.empty()) << "no crew member selected";

    // From z -4 the back position is 3 m away and the front one 5 m, so the path must lead to the
    // back.
    TestUser* a = MakeUser("A", {103, 0, -4});
    hub.m_selected = a;
    selectable->PressDown();
    selectable->PressUp();
    ASSERT_EQ(clicked, std::vector<InteractiveItem*>{item});
    ASSERT_EQ(hub.m_paths.size(), 1u);
    const auto& path = hub.m_paths.front();
    EXPECT_TRUE(path.flash);
    EXPECT_EQ(path.point, (engine::Vector3{3, 0, -1})) << "the back position, in the ship's frame";
    // The item stands at height 2, which the preview flattens to 0.
    EXPECT_EQ(path.cursor, (engine::Vector3{3, 0, 0})) << "the item with its height at 0";
    EXPECT_EQ(path.forcedCharacter, a);
    EXPECT_TRUE(icon->GetBool("OnSelect"));
}

TEST_F(InteractiveItemSwitchTest, TheHoverPreviewShowsWhoHoldsASingleContractItem) {
    TestHub hub;
    AddPosition(*item, "Front", {0, 0, 1});
    AddPosition(*item, "Back", {0, 0, -1});
    Create();
    TestUser* a = MakeUser("A", {0, 0, 5});
    TestUser* b = MakeUser("B", {0, 0, -5});
    hub.m_selected = b;
    // No contract is held yet, so the second path is actively hidden rather than just not shown.
    selectable->HoverOver();
    EXPECT_EQ(hub.TakeCalls(), (Log{"ShowPath", "HideSecondPath"}));

    // The contract goes to A while B stays selected, which is the case where the preview shows a
    // rival.
    item->CreateContract(a, item->m_option);
    selectable->Hovering();
    EXPECT_EQ(hub.TakeCalls(), (Log{"ShowPath", "ShowSecondPath"}));
    EXPECT_EQ(hub.m_secondPathFor, a);
    // The second path ends at A's own nearest position: from z 5 the front is 4 m away and the
    // back 6 m.
    EXPECT_EQ(hub.m_secondPathTarget, (engine::Vector3{0, 0, 1}));

    // The relevant character's own contract shows no second path; nobody selected hides the path.
    hub.m_selected = a;
    selectable->HoverOver();
    EXPECT_EQ(hub.TakeCalls(), (Log{"ShowPath", "HideSecondPath"}));
    hub.m_selected.Reset();
    // With nobody selected there is no path to draw, and the handler makes a single call that
    // hides it.
    selectable->HoverOver();
    EXPECT_EQ(hub.TakeCalls(), (Log{"HidePath"}));
}

TEST_F(InteractiveItemSwitchTest, ATargetThatOutlivesItsItemNoLongerCallsIt) {
    TestHub hub;
    Create();
    hub.m_selected = MakeUser("A");
    // Unparents the target first, or destroying the item's object would destroy the target with
    // it.
    selectable->GetGameObject().GetTransform().SetParent(nullptr);
    runtime.DestroyImmediate(&item->GetGameObject());
    // The item must have dropped its click and hover subscriptions when it was destroyed;
    // otherwise these calls would run handlers on a dead object.
    selectable->PressDown();
    selectable->PressUp();
    selectable->HoverOver();
    EXPECT_TRUE(hub.m_paths.empty());
}

}  // namespace
