// The interstellar object as shipped, the environmental object of Vesper Shoals: its facilities are
// wrecked unless the mission was set before their fall (C02_M18 marks it so on arrival); scanned,
// it offers its navigation tag and takes it at once, so the ship sets off towards it.
#include <gtest/gtest.h>

#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/flight/tagging/ShipNavigationTaggableItem.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/setpieces/Oumuamua.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class ShippedInterstellarObject : public CapitalShipMissionFixture {
protected:
    ShippedInterstellarObject() : CapitalShipMissionFixture("veltranix-interstellar-object") {}
};

TEST_F(ShippedInterstellarObject, TheMarkedMissionShowsItsFacilitiesWholeAndOnceScannedTheShipHeadsForIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M18"));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    AreaData* vesper = mission->GetTargetArea();
    std::vector<Oumuamua*> rocks;
    runtime.FindObjectsOfType(rocks, true);
    ASSERT_EQ(rocks.size(), 1u);
    Oumuamua* rock = rocks.front();
    engine::GameObject* wrecked = rock->m_facilitiesPreviouslyDestroyedHierarchy.Get();
    engine::GameObject* intact = rock->m_facilitiesNotYetDestroyedHierarchy.Get();
    ASSERT_TRUE(wrecked && intact);
    EXPECT_TRUE(wrecked->GetActiveSelf()) << "wrecked, as any other mission shows them";
    EXPECT_FALSE(intact->GetActiveSelf());

    JumpTo(vesper);
    Seconds(0.5f);
    ASSERT_EQ(AreaManager::Instance()->GetCurrentAreaInformation()->GetMainEnvironmentalObject(),
              &rock->GetGameObject());
    EXPECT_TRUE(intact->GetActiveSelf()) << "this mission was set before their fall";
    EXPECT_FALSE(wrecked->GetActiveSelf());

    TaggableItem* navigationTag = rock->m_taggableItemNavigation.Get();
    ScannableObject* scan = rock->m_scannableObject.Get();
    ASSERT_TRUE(navigationTag && scan);
    EXPECT_FALSE(navigationTag->IsTaggable()) << "nowhere to head for until it has been scanned";
    EXPECT_TRUE(scan->m_taggableItem->IsTaggable());
    scan->SetScanned();  // as the comms station's scanner does
    runtime.Step(kFrame);
    EXPECT_TRUE(navigationTag->IsTaggable());
    StepUntil(0.5f, [&] { return navigationTag->IsTagComplete(); });
    EXPECT_TRUE(navigationTag->IsTagComplete()) << "tagged at once";
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->GetCurrentlyTaggedNavigationOption(),
              navigationTag->GetGameObject().GetComponent<ShipNavigationTaggableItem>())
        << "the ship heads for it";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
