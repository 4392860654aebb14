/*
 * Drives the upgrade slot and the weapon demo built on it through a real engine runtime, stepped
 * by hand at 60 frames a second. The base fixture builds a ship with one slot and two nodes, and
 * stub items name parts from a content folder. SetUp starts a spawn, Settle steps frames until the
 * loads have answered, and the tests then read the slot's children, the log and the count of
 * update events. In SpawnAll mode nothing has arrived when SetUp returns, so Settle has to come
 * before a look at the parts. The demo fixture adds animators to the same scene and samples their
 * bool parameters over time.
 */
#include "game/ship/systems/ShipUpgradeSystemReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/content/AddressedContentManager.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/ship/systems/ShipUpgradeDemoSwitchWeapons.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"

namespace {

class FittedTestItem final : public ShipUpgradeItemBase, public ShipUpgradeFittedItem {
public:
    FittedTestItem(const std::string& name, const std::vector<std::string>& parts, size_t weapons = 0)
        : m_weapons(weapons) {
        SetName(name);
        // A part is given by its bare name: "Hull" becomes "templates/parts/Hull.json", the same
        // form the log message for a missing part is checked against.
        for (const std::string& part : parts) m_parts.emplace_back("templates/parts/" + part + ".json");
    }
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override {}
    ShipUpgradeCategoryType GetCategoryType() const override { return ShipUpgradeCategoryType::WeaponStationPod; }
    int32_t GetPrice() const override { return 0; }
    const std::vector<AssetReference>& GetTemplatesSoftReference() const override { return m_parts; }
    // Stays empty, so the tests deal with spawned parts alone and not with swapped meshes.
    const std::vector<std::string>& GetMeshes() const override { return m_meshes; }
    size_t GetWeaponCount() const override { return m_weapons; }

private:
    size_t m_weapons;
    std::vector<AssetReference> m_parts;
    std::vector<std::string> m_meshes;
};

// A slot with two spawn nodes on a ship, over a content folder of four part templates.
class ShipUpgradeSystemReferenceTest : public ::testing::Test {
protected:
    ShipUpgradeSystemReferenceTest()
        : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/ship/systems/testdata/UpgradeParts") {
        runtime.SetContent(&content);
        scene = runtime.CreateScene("Dock");
        // Parts arrive through addressed loads, so the manager is in the scene before a test can
        // set up an item.
        runtime.CreateGameObject("AddressedContentManager", scene)->AddComponent<AddressedContentManager>();
        engine::GameObject* ship = runtime.CreateGameObject("Ship", scene);
        slot = runtime.CreateGameObject("Weapon01", scene, ship);
        // The layer test looks for this same 9 on the children of the spawned parts.
        slot->SetLayer(9);
        nodes = {runtime.CreateGameObject("Node0", scene, slot), runtime.CreateGameObject("Node1", scene, slot)};
        reference = slot->AddComponent<ShipUpgradeSystemReference>();
        reference->m_upgradeSlotReference = "Weapon01";
        // Each test hands over its own item, so automatic set-up is turned off before the first
        // frame runs.
        reference->m_dontAutoSet = true;
        for (engine::GameObject* node : nodes) reference->m_spawnTemplateUnder.emplace_back(&node->GetTransform());
        // Subscribed before the first frame, so a stray pass at start-up would be counted too and
        // upset the totals the tests expect.
        reference->OnUpdateSystem.Subscribe([this] { ++updates; });
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(1.0 / 60);
    }
    // Gives the loads at most 20 frames, then fails. The assertion leaves only this helper, so a
    // test that calls it still runs on to its own checks.
    void Settle() {
        for (int i = 0; i < 20 && reference->IsSpawning(); ++i) Step();
        ASSERT_FALSE(reference->IsSpawning());
    }
    // Names of the shown parts below the slot, its nodes included.
    std::multiset<std::string> Parts() const {
        // A multiset keeps duplicates: a part spawned twice gives two equal names and breaks the
        // comparison.
        std::multiset<std::string> names;
        const auto collect = [&names](engine::GameObject* parent) {
            for (size_t i = 0; i < parent->GetChildCount(); ++i) {
                engine::GameObject* child = parent->GetChild(i);
                // rfind from position 0 is a prefix test: "Node0" gives 0 and is skipped, "Hull"
                // gives npos and counts. The demo fixture's rigs and inactive objects are left out
                // as well.
                if (child->GetName().rfind("Node", 0) != 0 && child->GetName() != "TurretRig" && child->GetActiveSelf())
                    names.insert(child->GetName());
            }
        };
        collect(slot);
        for (engine::GameObject* node : nodes) collect(node);
        return names;
    }

    // Declared before the runtime, so it is built first and destroyed last, and also catches what
    // is logged while the runtime comes up or goes down.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content;
    engine::Scene* scene = nullptr;
    engine::GameObject* slot = nullptr;
    std::vector<engine::GameObject*> nodes;
    ShipUpgradeSystemReference* reference = nullptr;
    int updates = 0;
    // Three parts for two nodes, which leaves the last one without a node of its own.
    FittedTestItem dualPod{"DualPod", {"Cannon", "Turret", "Barrel"}};
    FittedTestItem hull{"HullPlates", {"Hull"}};
};

TEST_F(ShipUpgradeSystemReferenceTest, TheSameItemSpawnsOnceAndRefreshSpawnsItAgain) {
    reference->SetUp(&hull);
    Settle();
    ASSERT_EQ(reference->GetCreatedObjects().size(), 1u);
    engine::GameObject* first = reference->GetCreatedObjects()[0].Get();
    EXPECT_EQ(updates, 1);

    reference->SetUp(&hull);
    // Spare frames in which a wrongly started second spawn would have time to show.
    Step(3);
    ASSERT_EQ(reference->GetCreatedObjects().size(), 1u);
    EXPECT_EQ(reference->GetCreatedObjects()[0].Get(), first);
    EXPECT_EQ(updates, 1);

    // The handle can tell that its object is gone, which the raw pointer cannot.
    engine::Handle<engine::GameObject> old(first);
    reference->Refresh();
    Settle();
    // One more frame, so that a destruction put off to the end of a frame is also done before the
    // handle is checked.
    Step();
    EXPECT_FALSE(old);
    ASSERT_EQ(reference->GetCreatedObjects().size(), 1u);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Parts(), (std::multiset<std::string>{"Hull"}));
    EXPECT_EQ(reference->GetUpgrade(), &hull);
}

TEST_F(ShipUpgradeSystemReferenceTest, PartsGoUnderTheirNodesAndTheRestUnderTheSlotMarkedAndOnItsLayer) {
    reference->m_setLayerToMatchThis = true;
    reference->SetUp(&dualPod);
    EXPECT_TRUE(reference->GetCreatedObjects().empty());  // the loads answer on later frames
    Settle();
    const auto& created = reference->GetCreatedObjects();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[0]->GetTransform().GetParent(), &nodes[0]->GetTransform());
    EXPECT_EQ(created[1]->GetTransform().GetParent(), &nodes[1]->GetTransform());
    // Part 2 has no node 2, so it falls back to the slot itself.
    EXPECT_EQ(created[2]->GetTransform().GetParent(), &slot->GetTransform());
    for (const auto& part : created) {
        std::vector<ShipUpgradeSpawnedBySystem*> marks;
        part->GetComponentsInChildren(marks, true);
        ASSERT_EQ(marks.size(), 2u);  // the inactive inner one too
        for (ShipUpgradeSpawnedBySystem* mark : marks) EXPECT_EQ(mark->GetSpawnedBySystem(), reference);
        // Looks at a child and not at the part's root, since the layer has to reach down the
        // hierarchy.
        EXPECT_EQ(part->GetChild(0)->GetLayer(), 9);
    }
}

TEST_F(ShipUpgradeSystemReferenceTest, SwitchingItemsEveryFrameNeverShowsTwoItemsParts) {
    const std::multiset<std::string> podParts{"Cannon", "Turret", "Barrel"};
    for (int frame = 0; frame < 12; ++frame) {
        reference->SetUp(frame % 2 == 0 ? static_cast<ShipUpgradeItemBase*>(&dualPod) : &hull);
        Step();
        const std::multiset<std::string> shown = Parts();
        // all_of holds for an empty range, so a frame in which nothing has arrived yet passes as
        // both pod and hull; only a mixture fails.
        const bool onlyPod =
            std::all_of(shown.begin(), shown.end(), [&](const std::string& n) { return podParts.count(n); });
        const bool onlyHull = std::all_of(shown.begin(), shown.end(), [](const std::string& n) { return n == "Hull"; });
        EXPECT_TRUE(onlyPod || onlyHull) << "frame " << frame;
        // The pod's three parts are the most one item can show; a second set of the same pod would
        // pass the name check but not this one.
        EXPECT_LE(shown.size(), 3u);
    }
    // The loop ended on frame 11, an odd one, with the hull, so this is a real change of item and
    // starts a new spawn.
    reference->SetUp(&dualPod);
    Settle();
    Step(3);
    EXPECT_EQ(Parts(), podParts);
}

TEST_F(ShipUpgradeSystemReferenceTest, APartThatDoesNotLoadIsNamedAndTheOthersStillCome) {
    // The missing part stands in the middle, so the arrival of "Cannon" shows that the pass goes
    // on after a failed load.
    FittedTestItem broken{"Broken", {"Hull", "Missing", "Cannon"}};
    reference->SetUp(&broken);
    Settle();
    EXPECT_EQ(Parts(), (std::multiset<std::string>{"Hull", "Cannon"}));
    EXPECT_TRUE(log.Contains("[templates/parts/Missing.json] did not load"));
    EXPECT_EQ(updates, 1);
}

TEST_F(ShipUpgradeSystemReferenceTest, HierarchyTogglesFollowWhatWasActuallyCreated) {
    engine::GameObject* created = runtime.CreateGameObject("Created", scene);
    engine::GameObject* empty = runtime.CreateGameObject("Empty", scene);
    reference->m_doHierarchyEnable = true;
    reference->m_hierarchyToEnableOnCreate = created;
    reference->m_hierarchyToEnableOnNoCreate = empty;
    reference->m_spawnMode = ShipUpgradeSystemReference::SpawnMode::SpawnIndex;

    reference->m_spawnIndex = 1;
    // With SpawnIndex the part is in place when SetUp returns, so the checks follow without a
    // frame in between.
    reference->SetUp(&dualPod);
    EXPECT_TRUE(created->GetActiveSelf());
    EXPECT_FALSE(empty->GetActiveSelf());
    EXPECT_EQ(Parts(), (std::multiset<std::string>{"Turret"}));
    // "Turret" is part 1 of the item, yet a part spawned alone goes under node 0.
    EXPECT_EQ(reference->GetCreatedObjects()[0]->GetTransform().GetParent(), &nodes[0]->GetTransform());

    // An index of -1 picks no part. The item has to change as well, because SetUp does nothing for
    // the one already shown.
    reference->m_spawnIndex = -1;
    reference->SetUp(&hull);
    EXPECT_FALSE(created->GetActiveSelf());
    EXPECT_TRUE(empty->GetActiveSelf());
    EXPECT_TRUE(Parts().empty());

    // All parts: the toggles wait for the loads.
    reference->m_spawnMode = ShipUpgradeSystemReference::SpawnMode::SpawnAll;
    reference->SetUp(&dualPod);
    // Still the state left by the pass before: the toggles move when the parts have arrived, not
    // when the spawn starts.
    EXPECT_TRUE(empty->GetActiveSelf());
    Settle();
    EXPECT_TRUE(created->GetActiveSelf());
    EXPECT_FALSE(empty->GetActiveSelf());
}

TEST_F(ShipUpgradeSystemReferenceTest, WithoutTheCampaignsItemTheSlotSaysSoAndKeepsWhatItShows) {
    reference->SetUp(&hull);
    Settle();
    // The fixture sets up no campaign ship, so there is no item to find for the slot.
    reference->InitFromCurrentSetup();
    EXPECT_TRUE(log.Contains("Item for Weapon01 is null"));
    EXPECT_EQ(reference->GetUpgrade(), &hull);
    EXPECT_EQ(Parts(), (std::multiset<std::string>{"Hull"}));
}

// The upgrade screen's demo of a weapon pod slot: a turret's state machine under each node, the
// pod's own beside the reference.
class ShipUpgradeDemoSwitchWeaponsTest : public ShipUpgradeSystemReferenceTest {
protected:
    ShipUpgradeDemoSwitchWeaponsTest() {
        for (auto [machine, parameter] :
             {std::pair{&turretMachine, "Active"}, std::pair{&podMachine, "WeaponSwitched"}}) {
            machine->GetParameters().push_back({parameter, engine::AnimatorParameterType::Bool, 0.0f});
            machine->GetLayers().push_back({});
            machine->GetLayers()[0].m_states.push_back({});
            machine->GetLayers()[0].m_states[0].m_name = "Idle";
        }
        for (engine::GameObject* node : nodes) {
            turrets.push_back(runtime.CreateGameObject("TurretRig", scene, node)->AddComponent<engine::Animator>());
            // Both turrets share one state machine but hold their own parameter values, which is
            // how one can be active while the other rests.
            turrets.back()->SetStateMachine(&turretMachine);
        }
        pod = slot->AddComponent<engine::Animator>();
        pod->SetStateMachine(&podMachine);
        demo = slot->AddComponent<ShipUpgradeDemoSwitchWeapons>();
        demo->m_animator = pod;
        demo->m_systemReference = reference;
        // Called once both fields are filled, so that the demo finds its animator and the slot in
        // place.
        demo->Awake();
        Step();
    }
    // Turret 0, turret 1 and the pod's switch at a moment of the cycle.
    std::string State() const {
        // One character for each animator, "-" for off: "-1S" means turret 0 off, turret 1 active
        // and the pod switched.
        return std::string(turrets[0]->GetBool("Active") ? "0" : "-") + (turrets[1]->GetBool("Active") ? "1" : "-") +
               (pod->GetBool("WeaponSwitched") ? "S" : "-");
    }
    // Adding 0.5 rounds to the nearest frame: 2.65 - 1.0 seconds is 99 frames, even if the product
    // comes out just below 99.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }

    engine::AnimationStateMachine turretMachine, podMachine;
    std::vector<engine::Animator*> turrets;
    engine::Animator* pod = nullptr;
    ShipUpgradeDemoSwitchWeapons* demo = nullptr;
    // No parts at all: the weapon count alone decides whether the demo cycles.
    FittedTestItem twoGuns{"TwoGuns", {}, 2};
    FittedTestItem oneGun{"OneGun", {}, 1};
};

TEST_F(ShipUpgradeDemoSwitchWeaponsTest, ATwoWeaponPodRepeatsItsCycleAndASingleWeaponPodStopsIt) {
    reference->SetUp(&twoGuns);
    ASSERT_TRUE(demo->IsDemoRunning());
    ASSERT_EQ(demo->GetTurretAnimators().size(), 2u);
    // Samples in the middle of each step of the 7.6 s cycle, and of the next cycle's first.
    std::vector<std::string> seen;
    double now = 0;
    // The last sample, 8.6, is 7.6 + 1.0, so it must read the same as the first.
    for (double at : {1.0, 2.65, 3.3, 5.0, 6.45, 7.1, 8.6}) {
        Seconds(at - now);
        now = at;
        seen.push_back(State());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0--", "---", "--S", "-1S", "--S", "---", "0--"}));

    reference->SetUp(&oneGun);
    EXPECT_FALSE(demo->IsDemoRunning());
    EXPECT_EQ(State(), "0--");
    // The cycle stood 1.0 s in, so had it kept running, these 4 s would bring it to 5.0 s, where
    // the samples above read "-1S".
    Seconds(4.0);
    EXPECT_EQ(State(), "0--");
}
}  // namespace
