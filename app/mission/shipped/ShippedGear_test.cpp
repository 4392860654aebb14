// The shipped ship's gear in the running mission: the racks' upgrade slots stock them at the start,
// each item on its rack, listed by the ship and named; a crew member ordered to a racked item
// walks to the rack and takes it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Checks the equipment racks of the shipped ship in a running mission. One test walks through the
// slots and checks that rack, item and ship agree about what is stored. The other plays the order
// as a player would, with one tap to select the crew member and a second on the item, then steps
// frames until the item is carried. Both start from a freshly played mission, as the second
// empties a slot.
class ShippedGear : public HeadlessMissionFixture {
protected:
    ShippedGear() : HeadlessMissionFixture("veltranix-shipped-gear") {}
};

TEST_F(ShippedGear, EveryRackIsStockedAtTheStartWithNamedGearTheShipKnows) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& racks = ship->GetAllRacks();
    ASSERT_EQ(racks.size(), 2u);
    // Sets fold duplicates together: two rifles would count once. The totals at the end therefore
    // speak of kinds of gear, not of the number of items.
    std::set<CarryableItem::CarryableItemCategory> categories;
    std::set<std::u16string> names;
    for (const auto& rack : racks) {
        ASSERT_TRUE(rack);
        EXPECT_EQ(rack->GetFreeSlots(), 0) << rack->GetGameObject().GetName() << " is not full";
        for (int i = 0; i < rack->GetNumSlots(); ++i) {
            EquipmentRackSlot* slot = rack->GetSlot(i);
            CarryableItem* item = slot->m_currentlyStoredItem.Get();
            ASSERT_NE(item, nullptr) << rack->GetGameObject().GetName() << " slot " << i;
            EXPECT_EQ(item->GetState(), CarryableItem::CarryableState::OnRack);
            // The link is checked both ways, from slot to item and from item to slot, since a
            // one-sided link would leave the two disagreeing about where the item is.
            EXPECT_EQ(item->GetCurrentSlot(), slot);
            EXPECT_EQ(item->GetTransform().GetParent(), slot->m_position.Get()) << "hangs on its slot";
            EXPECT_FALSE(item->IsPhysicsEnabled());
            EXPECT_TRUE(item->IsEnabled()) << "inert as at the home base";
            categories.insert(item->GetItemCategory());
            ProcessedStringPtr name = item->GetItemName();
            ASSERT_NE(name, nullptr);
            names.insert(name->GetString());
            // The ship's list is searched for this very object; another item of the same kind does
            // not count.
            bool listed = false;
            for (const auto& known : ship->GetAllCarriables()) listed = listed || known.Get() == item;
            EXPECT_TRUE(listed) << "the ship does not list its gear";
        }
    }
    EXPECT_EQ(categories.size(), 4u) << "rifle, extinguisher, medical kit and suit are all aboard";
    // The sets must match exactly, so an unexpected fifth name fails as surely as a missing one.
    EXPECT_EQ(names, (std::set<std::u16string>{u"Phase Rifle", u"Fire Extinguisher", u"Medical Kit", u"Space Suit"}));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedGear, ACrewMemberSentToARackedItemByATapWalksToTheRackAndTakesIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_FALSE(ship->GetAllRacks().empty());
    EquipmentRack* rack = ship->GetAllRacks().front().Get();
    CarryableItem* item = rack->GetSlot(0)->m_currentlyStoredItem.Get();
    ASSERT_NE(item, nullptr);
    // The first tap selects the crew member, and the assertion confirms it before the second tap.
    // Without a selection there would be nobody for the item tap to order.
    Tap(free->GetGameObject().GetTransform().GetPosition());
    ASSERT_TRUE(ContextControl::Instance()->IsSelectedCrewCharacter(free));
    // A tap on the racked item itself is the order.
    Tap(item->GetTransform().GetPosition());
    // Walking takes time, so up to 1200 frames are stepped, stopping on the first one in which the
    // item is carried. Stopping there matters for the distance check below, which needs the crew
    // member still where the item was taken.
    for (int frame = 0; frame < 30 * 40 && item->GetState() != CarryableItem::CarryableState::Carried; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(item->GetState(), CarryableItem::CarryableState::Carried);
    EXPECT_EQ(free->GetCarrier()->GetCarriedItem(), item);
    EXPECT_EQ(rack->GetSlot(0)->m_currentlyStoredItem.Get(), nullptr);
    // One free slot follows from a rack that started full, as the other test asserts, and gave up
    // a single item.
    EXPECT_EQ(rack->GetFreeSlots(), 1);
    EXPECT_LT(engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(),
                                        rack->GetInteractionStartPosition()->GetPosition()),
              1.0f)
        << "taken where the rack's standing point is";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
