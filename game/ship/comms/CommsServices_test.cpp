/*
 * Runs the default hack counter against a real campaign save container. The scene holds no
 * services component, so Find gives the quiet default, which reaches the save through
 * SaveTypeAccess.
 */
#include "game/ship/comms/CommsServices.h"

#include <gtest/gtest.h>

#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemDataContainer.h"
#include "game/frame/testing/PersistenceTestWorld.h"

namespace {

TEST(CommsServicesTest, ASuccessfulHackCountsIntoTheCurrentCampaignSave) {
    PersistenceTestWorld world;
    world.MakeFolderFileSystem();
    engine::GameObject* object = world.runtime.CreateGameObject("SystemPrefab");
    auto* systemData = object->AddComponent<SystemDataContainer>();
    auto* campaign = object->AddComponent<SaveDataContainer>();
    auto* access = object->AddComponent<SaveTypeAccess>();
    access->SetContainers(systemData, campaign);
    access->SetEnabled(false);  // found, but loads nothing on its own

    CommsServices::Find().IncreaseHackCounter();  // no save yet: nothing to count into
    ASSERT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
    CommsServices::Find().IncreaseHackCounter();
    CommsServices::Find().IncreaseHackCounter();
    // Three calls were made but two count: the first came before New and was dropped, not kept for
    // later.
    EXPECT_EQ(campaign->GetData()->GetTimesHacked(), 2);
}

}  // namespace
