/*
 * Runs carrying end to end in the loaded player ship scene: an engineer, a rack and gear
 * instantiated from templates. Items are used through the same offer, contract, start and finish
 * steps as in play, and the tests then compare the views of the item, the rack, the hands and the
 * in-mission controller. Each test builds its own runtime and scene through the fixture, so slots
 * and hands do not carry over between tests.
 */
#include "game/crew/equipment/CharacterItemCarrier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Thirty steps make one second of simulated time.
constexpr double c_frame = 1.0 / 30;
using Hand = CarryableItem::CarryingHand;
using State = CarryableItem::CarryableState;

// The shipped interior: its engineer, the cargo bay's rack and gear made from the shipped templates.
class CrewCarryAboard : public ::testing::Test {
protected:
    // The order matters: content must be set before the scene loads from it, and the frames are
    // stepped before components are looked up. The lookups are dereferenced directly, so a renamed
    // object or component in the scene crashes here rather than failing an assertion.
    CrewCarryAboard() {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, c_frame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        engineer = engine::GameObject::Find("Engineer")->GetComponent<CharacterAvatar>();
        hands = engineer->GetItemCarrier();
        rack = ship->GetAllRacks().front().Get();
    }
    // Places the copy under the ship's loose items and activates it before handing out its
    // component. A template that fails to load gives null, which the tests assert on.
    CarryableItem* Gear(const std::string& name) {
        auto* source = content.Load<engine::Template>("templates/gear/" + name + ".json");
        if (!source) return nullptr;
        engine::GameObject* copy = content.Instantiate(*source, &ship->GetLooseItemsTransform()->GetGameObject());
        copy->SetActive(true);
        return copy->GetComponent<CarryableItem>();
    }
    // An instant use as the interact instruction runs it once the character stands there.
    bool Use(InteractiveItem& item) {
        // No offered interaction means the use is refused, so false covers both a missing offer
        // and a contract that would not start.
        const auto* option = item.GetInteraction(engineer);
        if (!option) return false;
        auto contract = item.CreateContract(engineer, *option);
        if (!item.StartContract(*contract, nullptr)) return false;
        item.FinishContract(*contract, nullptr);
        return true;
    }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    CharacterAvatar* engineer = nullptr;
    CharacterItemCarrier* hands = nullptr;
    EquipmentRack* rack = nullptr;
};

TEST_F(CrewCarryAboard, ACrewMemberTakesGearFromARackSlotCarriesItAndPutsItBack) {
    ASSERT_NE(hands, nullptr);
    ASSERT_NE(rack, nullptr);
    CarryableItem* extinguisher = Gear("FireExtinguisher");
    ASSERT_NE(extinguisher, nullptr);
    // The null second argument means no carrier is involved: the item is put on the rack directly.
    rack->StoreItemOnRack(extinguisher, nullptr);
    ASSERT_EQ(extinguisher->GetState(), State::OnRack);
    EXPECT_EQ(extinguisher->GetInteractionStartPosition(), rack->GetInteractionStartPosition())
        << "gear on a rack is fetched from the rack's standing point";
    EXPECT_EQ(rack->GetInteraction(engineer), nullptr) << "empty hands store nothing";

    ASSERT_TRUE(Use(*extinguisher));
    EXPECT_EQ(extinguisher->GetState(), State::Carried);
    EXPECT_EQ(hands->GetCarriedItem(), extinguisher);
    EXPECT_EQ(engineer->GetInMissionController()->GetCarriedItem(), extinguisher);
    // Checks the hierarchy as well as the state, since an item could be marked as carried without
    // hanging from the hand.
    EXPECT_EQ(extinguisher->GetTransform().GetParent(), hands->GetHoldItemTransform(Hand::Right));
    // Taking the item must also release its slot, so all slots count as free again.
    EXPECT_EQ(rack->GetFreeSlots(), rack->GetNumSlots());
    // Stepping a few frames catches any per-frame update that would take the item away again.
    runtime.StepFrames(3, c_frame);
    EXPECT_EQ(hands->GetCarriedItem(), extinguisher) << "carrying lasts";

    ASSERT_TRUE(Use(*rack));
    EXPECT_EQ(extinguisher->GetState(), State::OnRack);
    EXPECT_EQ(rack->GetSlot(0)->m_currentlyStoredItem.Get(), extinguisher);
    EXPECT_EQ(extinguisher->GetTransform().GetParent(), rack->GetSlot(0)->m_position.Get());
    EXPECT_EQ(hands->GetCarriedItem(), nullptr);
    EXPECT_FALSE(extinguisher->IsDetatchedFromShip());
}

// The kit fills slot 0 and the rifle is in the hands. Using the kit must swap them, so the rifle
// ends in slot 0, the very slot the kit came from.
TEST_F(CrewCarryAboard, TakingGearFromARackWhileCarryingLeavesTheCarriedItemInThatSlot) {
    CarryableItem* rifle = Gear("PhaseRifle");
    CarryableItem* kit = Gear("MedicalKit");
    ASSERT_TRUE(rifle && kit);
    rack->StoreItemOnRack(kit, nullptr);
    rifle->ForcePickUp(*hands);

    ASSERT_TRUE(Use(*kit));
    EXPECT_EQ(hands->GetCarriedItem(), kit);
    EXPECT_EQ(rifle->GetState(), State::OnRack);
    EXPECT_EQ(rack->GetSlot(0)->m_currentlyStoredItem.Get(), rifle);
}

TEST_F(CrewCarryAboard, ACharacterToldToEvacuateIsOfferedNoGearAndNoRack) {
    CarryableItem* suit = Gear("SpaceSuit");
    CarryableItem* kit = Gear("MedicalKit");
    ASSERT_TRUE(suit && kit);
    // The hands are filled because an empty-handed character is offered nothing by the rack
    // anyway, which would let the rack check pass for the wrong reason.
    kit->ForcePickUp(*hands);
    engineer->GetInMissionController()->SetShouldEvacuate(true);
    EXPECT_EQ(suit->GetInteraction(engineer), nullptr);
    EXPECT_EQ(rack->GetInteraction(engineer), nullptr);
    // Withdrawing the order must bring both offers back, which shows that the order alone had
    // blocked them.
    engineer->GetInMissionController()->SetShouldEvacuate(false);
    EXPECT_NE(suit->GetInteraction(engineer), nullptr);
    EXPECT_NE(rack->GetInteraction(engineer), nullptr);
}

TEST_F(CrewCarryAboard, DroppedGearLandsOnAGridSquareBesideTheCarrierInItsRoom) {
    CarryableItem* suit = Gear("SpaceSuit");
    ASSERT_NE(suit, nullptr);
    suit->ForcePickUp(*hands);
    runtime.StepFrames(3, c_frame);  // the carried item's sensor finds the corridor around it
    ASSERT_NE(suit->GetRoomArea(), nullptr);
    int drops = 0;
    // A drop by any other carrier adds 100, so the total of 1 expected below proves both that the
    // event fired once and that it named these hands.
    suit->OnDrop.Subscribe([&](CarryableItemCarrier* by) { drops += by == hands ? 1 : 100; });

    hands->DropItem();

    EXPECT_EQ(drops, 1);
    EXPECT_EQ(hands->GetCarriedItem(), nullptr);
    EXPECT_EQ(suit->GetState(), State::LooseItem);
    EXPECT_FALSE(suit->IsDetatchedFromShip());
    EXPECT_EQ(suit->GetTransform().GetParent(), ship->GetLooseItemsTransform());
    const engine::Vector3 landed = suit->GetTransform().GetLocalPosition();
    const engine::Vector3 carrier = hands->GetShipLocalPosition();
    // Height is set to zero on both points, so only the distance across the deck counts.
    EXPECT_LT(engine::Vector3::Distance({landed.x, 0, landed.z}, {carrier.x, 0, carrier.z}), 1.2f)
        << "the nearest square in sight lies beside the carrier";
    EXPECT_EQ(CharacterItemCarrier::AvatarOf(hands), engineer);
}

}  // namespace
