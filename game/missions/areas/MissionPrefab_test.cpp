/*
 * Checks how MissionPrefab edits its entries, renews temporary hierarchies and toggles areas,
 * using real game objects in a small runtime. The fixture builds an empty prefab root and three
 * named areas; each test adds the entries it needs and then inspects names, parents and active
 * flags. Destruction needs a runtime step to complete, which the second test uses to look at the
 * state in between.
 */
#include "game/missions/areas/MissionPrefab.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/areas/AreaData.h"

namespace {

class MissionPrefabTest : public testing::Test {
protected:
    MissionPrefabTest() {
        runtime.CreateScene("InGameMission");
        a.SetName("AreaA");
        b.SetName("AreaB");
        c.SetName("AreaC");
        root = runtime.CreateGameObject("MissionObjects");
        prefab = root->AddComponent<MissionPrefab>();
    }
    engine::GameObject* Child(const std::string& name) { return runtime.CreateGameObject(name, nullptr, root); }
    void AddEntry(AreaData* area, const std::string& name) {
        // The temporary hierarchy is left null, as in an entry that has not been used yet, so the
        // prefab has to make it on demand.
        prefab->m_allAreas.push_back({Child(name), area, nullptr});
    }

    // MissionPrefab creates its children through Runtime::Current(), so a runtime must live as
    // long as the test uses the prefab.
    engine::Runtime runtime;
    AreaData a, b, c;
    engine::GameObject* root = nullptr;
    MissionPrefab* prefab = nullptr;
};

// Entries A and B meet the list B, C, so one call covers all three outcomes: A set aside, B kept,
// C added. The two extra children cover strays with and without the mark.
TEST_F(MissionPrefabTest, SetUpPrefabKeepsAddsAndSetsAsideEntries) {
    AddEntry(&a, "OldA");
    AddEntry(&b, "OldB");
    engine::GameObject* stray = Child("Leftover");
    engine::GameObject* marked = Child("Spare_UNUSED");
    stray->GetTransform().SetLocalPosition({5, 6, 7});
    // Taken now because the entry for A is gone from the list after the set-up, while its object
    // lives on under a new name.
    engine::GameObject* oldA = prefab->m_allAreas[0].m_areaToggleHierarchy.Get();

    prefab->SetUpPrefab({&b, &c}, nullptr);
    ASSERT_EQ(prefab->m_allAreas.size(), 2u);
    EXPECT_EQ(prefab->m_allAreas[0].m_forArea, &b);
    EXPECT_EQ(prefab->m_allAreas[0].m_areaToggleHierarchy->GetName(), "AreaB") << "renamed after its area";
    EXPECT_EQ(prefab->m_allAreas[1].m_forArea, &c);
    EXPECT_EQ(prefab->m_allAreas[1].m_areaToggleHierarchy->GetName(), "AreaC");
    EXPECT_FALSE(prefab->m_allAreas[1].m_areaToggleHierarchy->GetActiveSelf()) << "a new area starts hidden";
    // Compares the start of the name only, since the set-aside object also receives the "_UNUSED"
    // ending.
    EXPECT_EQ(oldA->GetName().rfind("DELETED_OldA", 0), 0u) << oldA->GetName();
    EXPECT_EQ(prefab->GetAreaHierarchy(&a, true), nullptr);
    ASSERT_NE(prefab->GetGlobalObjects(), nullptr);
    EXPECT_EQ(prefab->GetGlobalObjects()->GetName(), "_GlobalObjects");
    EXPECT_EQ(stray->GetName(), "Leftover_UNUSED");
    EXPECT_EQ(marked->GetName(), "Spare_UNUSED") << "marked once only";
    EXPECT_EQ(stray->GetTransform().GetLocalPosition(), (engine::Vector3{0, 0, 0}));

    // Running the same list again must change nothing, which shows that the suffix does not pile
    // up.
    prefab->SetUpPrefab({&b, &c}, nullptr);
    EXPECT_EQ(stray->GetName(), "Leftover_UNUSED") << "a second set-up adds nothing";
}

TEST_F(MissionPrefabTest, TemporaryHierarchyIsMadeOnceAndAgainAfterItWasDestroyed) {
    AddEntry(&a, "A");
    engine::GameObject* first = prefab->GetAreaHierarchy(&a, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), MissionPrefab::c_temporaryName);
    EXPECT_EQ(first->GetTransform().GetParent(), &prefab->GetAreaHierarchy(&a, true)->GetTransform());
    EXPECT_EQ(prefab->GetAreaHierarchy(&a, false), first);

    // The handle, unlike the raw pointer, turns empty once the object is really gone, so it can be
    // tested after the step.
    engine::Handle<engine::GameObject> gone = first;
    runtime.Destroy(first);
    // Asked for before the step, while the first object still exists but is already marked for
    // destruction.
    engine::GameObject* second = prefab->GetAreaHierarchy(&a, false);
    EXPECT_NE(second, first) << "a hierarchy on its way out is not handed out again";
    runtime.Step(1.0 / 30);
    EXPECT_FALSE(gone);
    EXPECT_EQ(prefab->GetAreaHierarchy(&a, false), second);
    EXPECT_EQ(prefab->GetAreaHierarchy(&b, false), nullptr) << "no entry, no hierarchy";
}

TEST_F(MissionPrefabTest, RuntimeAreaComesWithItsTemporaryHierarchyAndShowAreaTogglesEntries) {
    AddEntry(&a, "A");
    // C has no entry beforehand, so it is created by the set-up, while A's existing entry is
    // merely hidden.
    prefab->SetUpForMission({&c});
    engine::GameObject* runtimeArea = prefab->GetAreaHierarchy(&c, true);
    ASSERT_NE(runtimeArea, nullptr);
    EXPECT_EQ(runtimeArea->GetName(), "RuntimeArea_AreaC");
    // A run-time area gets its temporary child on creation, so the later lookup must find this one
    // and not add another.
    ASSERT_EQ(runtimeArea->GetChildCount(), 1u);
    EXPECT_EQ(prefab->GetAreaHierarchy(&c, false), runtimeArea->GetChild(0));
    EXPECT_FALSE(prefab->IsAreaActive(&a)) << "set-up hides every area";

    prefab->ShowArea(&c);
    EXPECT_TRUE(prefab->IsAreaActive(&c));
    EXPECT_FALSE(prefab->IsAreaActive(&a));
    // Null matches no entry, so the area shown a moment ago is hidden and none takes its place.
    prefab->ShowArea(nullptr);
    EXPECT_FALSE(prefab->IsAreaActive(&c));
}

}  // namespace
