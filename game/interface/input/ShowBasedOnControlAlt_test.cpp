/*
 * Drives the component through the runtime against system data loaded by the persistence test
 * world. The constructor builds the containers, then a screen that starts inactive, and the test
 * enables it and flips the option. One Step after each flip lets Update compare and apply.
 */
#include "game/interface/input/ShowBasedOnControlAlt.h"

#include <gtest/gtest.h>

#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"

namespace {

// The system data as the start-up scene loads it, and a screen with both hierarchies.
class ShowBasedOnControlAltTest : public ::testing::Test {
protected:
    ShowBasedOnControlAltTest() {
        world.MakeFolderFileSystem();
        world.runtime.BeginCreationBatch();
        engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
        auto* systemData = system->AddComponent<SystemDataContainer>();
        auto* campaign = system->AddComponent<SaveDataContainer>();
        system->AddComponent<SaveTypeAccess>()->SetContainers(systemData, campaign);
        world.runtime.EndCreationBatch();
        // The data pointer is fetched after these frames, and the test asserts that it is not null
        // before using it.
        Step(3);
        data = systemData->GetData();
        normal = world.runtime.CreateGameObject("Normal");
        alt = world.runtime.CreateGameObject("Alt");
        engine::GameObject* screen = world.runtime.CreateGameObject("Screen");
        // Inactive until the test enables it, so the first Apply finds both hierarchies already
        // set.
        screen->SetActive(false);
        show = screen->AddComponent<ShowBasedOnControlAlt>();
        show->SetHierarchies(normal, alt);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.runtime.Step(1.0 / 30);
    }

    PersistenceTestWorld world;
    SystemData* data = nullptr;
    engine::GameObject* normal = nullptr;
    engine::GameObject* alt = nullptr;
    ShowBasedOnControlAlt* show = nullptr;
};

TEST_F(ShowBasedOnControlAltTest, TheHierarchyFollowsTheAltMouseOptionAndOnlyChangesAreApplied) {
    ASSERT_NE(data, nullptr);
    show->GetGameObject().SetActive(true);
    EXPECT_TRUE(normal->GetActiveSelf());
    EXPECT_FALSE(alt->GetActiveSelf()) << "enabling applies the whole state";

    data->SetUseAltMouseClicks(true);
    Step();
    EXPECT_FALSE(normal->GetActiveSelf());
    EXPECT_TRUE(alt->GetActiveSelf());

    normal->SetActive(true);  // someone else's change sticks until the option changes
    Step();
    EXPECT_TRUE(normal->GetActiveSelf());
    // Normal is wanted again and was already activated by hand, so the visible change here is alt
    // going off.
    data->SetUseAltMouseClicks(false);
    Step();
    EXPECT_TRUE(normal->GetActiveSelf());
    EXPECT_FALSE(alt->GetActiveSelf());

    show->GetGameObject().SetActive(false);
    // The option is off and the remembered alt state is already false, so a plain Update would see
    // no change and leave this object active. The forced pass on enabling is what hides it.
    alt->SetActive(true);
    show->GetGameObject().SetActive(true);
    EXPECT_FALSE(alt->GetActiveSelf()) << "re-enabling applies the whole state again";
}

}  // namespace
