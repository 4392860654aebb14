// The mission scene fills its pools while it loads (fires, hint arrows, top-bar displays,
// experience labels, shots), so the first fire or tip of a fight makes no new object. The fill is
// only worth anything when it fills the very pools the game takes from: each user's template must
// key one of the filled pools, and taking must hand out what the fill made.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/HeadlessMissionFixture.h"
#include "engine/text/Utf16.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/frame/pools/AutoPoolBase.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/control/panels/InMissionXPGainedOverlay.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/missions/hints/HintArrowPointerManager.h"

namespace {

class MissionPools : public HeadlessMissionFixture {
protected:
    MissionPools() : HeadlessMissionFixture("veltranix-mission-pools") {}

    PoolTemplate Asset(const std::string& path) { return PoolTemplate(content.Load<engine::Template>(path)); }
};

TEST_F(MissionPools, TheSceneFillsThePoolsItsFiresTipsAndShotsTakeFrom) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PoolManager* pools = PoolManager::Instance();
    ASSERT_NE(pools, nullptr);

    // Every auto pool of the mission scene holds what it states, free.
    std::vector<AutoPoolBase*> autoPools;
    runtime.FindObjectsOfType(autoPools);
    std::set<int32_t> filled;
    for (AutoPoolBase* autoPool : autoPools) {
        if (autoPool->GetGameObject().GetScene() != runtime.GetActiveScene()) continue;  // the start-up ones
        for (const PoolTemplate& prefab : autoPool->GetTemplates()) {
            EXPECT_GE(pools->GetPoolCount(prefab), autoPool->GetNumberToPool()) << prefab.GetName();
            filled.insert(prefab.GetInstanceID());
        }
    }

    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    HintArrowPointerManager* arrows = HintArrowPointerManager::Instance();
    TopBarInfoQueue* topBar = TopBarInfoQueue::Instance();
    ASSERT_TRUE(fires && arrows && topBar);
    struct User {
        const char* what;
        PoolTemplate prefab;
    };
    const User users[] = {
        {"fire", fires->m_fireFX},
        {"hint arrow", arrows->m_arrowPrefab},
        {"top-bar speech", topBar->m_speechPrefab},
        {"top-bar hint", topBar->m_normalPrefab},
        // What the boarders and their rifles name.
        {"experience label", Asset("templates/overlays/InMissionXPGainedOverlay.json")},
        {"shot", Asset("templates/boarders/OnBoardRifleShot.json")},
    };
    for (const User& user : users) {
        EXPECT_TRUE(filled.count(user.prefab.GetInstanceID())) << user.what << " takes from a pool nobody fills";
        EXPECT_GT(pools->GetPoolCount(user.prefab), 0) << user.what;
    }

    // A fire and a line with the largest tip's hints take filled instances and make none.
    const int firesMade = pools->GetAllCount(fires->m_fireFX);
    const OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
    ASSERT_NE(grid, nullptr);
    const auto square = std::find_if(grid->m_grid.begin(), grid->m_grid.end(), [](const ShipGridSquare& s) {
        return s.IsFireAccessible() && s.m_relatedRoom.Get() && !s.m_relatedDoor.Get();
    });
    ASSERT_NE(square, grid->m_grid.end());
    ASSERT_TRUE(fires->SpawnFire(square->m_gridX, square->m_gridZ, -1));
    EXPECT_EQ(pools->GetAllCount(fires->m_fireFX), firesMade);

    const int arrowsMade = pools->GetAllCount(arrows->m_arrowPrefab);
    auto line = TopBarRequest::Speech(ProcessedString::Make(engine::Utf16::FromUtf8("Put it out")), nullptr, "", "", "",
                                      JabberSpeechSetting{}, true, false, 0.0f, false);
    for (int i = 0; i < 15; ++i) line->AddPointerHint(TopBarPointerHint("EXTINGUISHER" + std::to_string(i)));
    topBar->RegisterRequest(line);
    Seconds(1.0f);
    EXPECT_EQ(arrows->GetCurrentPointers().size(), 15u);
    EXPECT_EQ(pools->GetAllCount(arrows->m_arrowPrefab), arrowsMade);
}

// What the pools fill is woken while the mission loads (its texts and sprites built), parked
// inactive and not started; taken, it starts and shows what it is given like one made then.
TEST_F(MissionPools, FilledInstancesAreWokenAtLoadAndStartOnlyOnceTaken) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PoolManager* pools = PoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    const PoolTemplate label = Asset("templates/overlays/InMissionXPGainedOverlay.json");
    const PoolTemplate filled[] = {HintArrowPointerManager::Instance()->m_arrowPrefab,
                                   TopBarInfoQueue::Instance()->m_speechPrefab,
                                   TopBarInfoQueue::Instance()->m_normalPrefab, label};
    for (const PoolTemplate& prefab : filled) {
        SCOPED_TRACE(prefab.GetName());
        ASSERT_GT(pools->GetPoolCount(prefab), 0);
        int parked = 0;
        for (size_t i = 0; i < pools->GetGameObject().GetChildCount(); ++i) {
            engine::GameObject* instance = pools->GetGameObject().GetChild(i);
            const auto* pooled = instance->GetComponent<PooledObject>();
            if (!pooled || !pooled->IsInPool() || pooled->GetBasePrefabInstanceId() != prefab.GetInstanceID()) continue;
            ++parked;
            EXPECT_FALSE(instance->GetActiveSelf());
            instance->ForEachInHierarchy([&](engine::GameObject& object) {
                for (const auto& component : object.GetComponents()) {
                    EXPECT_TRUE(component->HasAwoken()) << object.GetName();
                    EXPECT_FALSE(component->HasStarted()) << object.GetName();
                }
            });
        }
        EXPECT_GT(parked, 0);
    }

    engine::GameObject* taken = pools->GetFromPoolNoReparent(label, label.GetInstanceID());
    ASSERT_NE(taken, nullptr);
    auto* overlay = taken->GetComponent<InMissionXPGainedOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->Setup(7, {}, nullptr);
    runtime.Step(kFrame);
    EXPECT_TRUE(overlay->HasStarted());
    const auto* mesh = dynamic_cast<const MultiFontTextMesh*>(overlay->m_text.Get());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(engine::Utf16::ToUtf8(mesh->GetBasicString()).rfind("+", 0), 0u);
    EXPECT_NE(engine::Utf16::ToUtf8(mesh->GetBasicString()).find(std::to_string(overlay->GetShownAmount())),
              std::string::npos);
    EXPECT_FALSE(mesh->GetVertices().empty());
}

}  // namespace
