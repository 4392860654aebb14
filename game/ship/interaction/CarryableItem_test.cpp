/*
 * Follows gear between hand, rack, deck and open space, and checks the ship parts it depends on,
 * such as gravity, doors, rooms and light. The Carry fixture builds a small ship with real
 * components and a fake carrier; Item() gives a loose item already in its room, and the tests then
 * drive it with ForcePickUp, DropItem, EnterArea and LeaveArea. Many tests call TickMotion or Step
 * with a chosen time, so the expected speeds can be worked out by hand; others run frames where
 * physics or start-up matters. The two CarryAboard tests use the ship template from the content
 * folder instead.
 */
#include "game/ship/interaction/CarryableItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractiveItemUser.h"
#include "game/ship/navigation/NamedPointable.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/interaction/ShipLooseItem.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLighting.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

using engine::Vector3;
using Category = CarryableItem::CarryableItemCategory;
using State = CarryableItem::CarryableState;

namespace {

// Stands in for a character's hands. The fields choose how a drop goes: hasSquare and square give
// a landing place, laddering says the carrier is on an outside ladder. No test writes carried
// directly, so it changes just when an item calls PickUpItem or when something is dropped.
class FakeCarrier : public CarryableItemCarrier {
public:
    CarryableItem* GetCarriedItem() const override { return carried; }
    void DropItem() override {
        // carried is cleared before Drop runs, so code called during the drop already finds the
        // hands empty. With empty hands the call does nothing.
        CarryableItem* item = carried;
        carried = nullptr;
        if (item) item->Drop(this);
    }
    void PickUpItem(CarryableItem* item) override {
        // Lets go of the old item first, so two are not held at once. The swap at a rack relies on
        // the old item being put away or dropped before the new one is recorded.
        if (carried) DropItem();
        carried = item;
    }
    engine::Transform* GetHoldItemTransform(CarryingHand) const override { return hand; }
    Vector3 GetShipLocalPosition() const override { return {}; }
    bool FindDropSquareCentre(Vector3& centre) const override {
        // centre is left as it was when there is no square, so a caller has to look at the result
        // first.
        if (!hasSquare) return false;
        centre = square;
        return true;
    }
    bool IsExternalLaddering() const override { return laddering; }

    CarryableItem* carried = nullptr;
    engine::Transform* hand = nullptr;
    bool hasSquare = true;
    Vector3 square{2, 0, 3};
    bool laddering = false;
};

// A character as the ship's items see it, whose hands are the fake carrier.
class CarrierUser : public InteractiveItemUser {
public:
    // The other queries answer with nothing; the rack test needs a user just for the carrier
    // behind it. hands stays null until the test points it at a FakeCarrier, which the user does
    // not own.
    PositionConverter* GetPositionConverter() const override { return nullptr; }
    Station* GetCurrentStation() const override { return nullptr; }
    void ClearActionProgress() override {}
    CarryableItemCarrier* GetCarrier() override { return hands; }
    CarryableItemCarrier* hands = nullptr;
};

// A bare ship: its registry, a loose-items transform, a room and a gravity generator; items made
// by Item() lie loose in that room.
class Carry : public ::testing::Test {
protected:
    Carry() {
        ship = runtime.CreateGameObject("Ship");
        systems = ship->AddComponent<ShipSystems>();
        systems->m_looseItemsTransform = &runtime.CreateGameObject("LooseItems", nullptr, ship)->GetTransform();
        gravity = runtime.CreateGameObject("Gravity", nullptr, ship)->AddComponent<ShipGravityGenerator>();
        systems->m_gravityGenerator = gravity;
        // The room gets an atmosphere but no collider and no lighting. Tests that need those add
        // them, and until then nothing in physics moves an item in or out of the room.
        engine::GameObject* r = runtime.CreateGameObject("Room", nullptr, ship);
        room = r->AddComponent<ShipRoomArea>();
        room->m_atmosphere = r->AddComponent<ShipRoomAtmosphere>();
        // The hand has no parent, so an item held in it is outside the ship's hierarchy until it
        // is dropped.
        carrier.hand = &runtime.CreateGameObject("Hand")->GetTransform();
    }
    CarryableItem* Item(Category category) {
        engine::GameObject* o = runtime.CreateGameObject("Item", nullptr, ship);
        // Kept inactive while the parts are added and wired, and switched on once the visual,
        // marker and soft collider are set, so the item does not become active half built.
        o->SetActive(false);
        o->AddComponent<engine::SphereCollider>();
        o->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        auto* item = o->AddComponent<CarryableItem>();
        item->m_category = category;
        item->m_hoverWithinCylinderTransform = &runtime.CreateGameObject("Visual", nullptr, o)->GetTransform();
        item->m_itemDroppedOnBoardHierarchy = runtime.CreateGameObject("Marker", nullptr, o);
        item->m_softColliderHierarchy = runtime.CreateGameObject("Soft", nullptr, o);
        // Starts switched off, so a test that later finds it on knows that the item did it.
        item->m_softColliderHierarchy->SetActive(false);
        o->SetActive(true);
        // Entered by a direct call because the room has no collider. Without a room a drop would
        // detach the item from the ship, so tests of ordinary drops depend on this line.
        item->EnterArea(room);
        return item;
    }
    EquipmentRack* Rack(int slots) {
        engine::GameObject* o = runtime.CreateGameObject("Rack", nullptr, ship);
        o->SetActive(false);
        auto* rack = o->AddComponent<EquipmentRack>();
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* p = runtime.CreateGameObject("Slot" + std::to_string(i), nullptr, o);
            // Slots stand 0.75 apart: slot 0 at 0 * 0.75 - 0.375 = -0.375 and slot 1 at 0.375. Two
            // slots are therefore centred on the rack, and the touch target tests expect these
            // same numbers.
            p->GetTransform().SetLocalPosition({i * 0.75f - 0.375f, 1, 0});
            rack->m_equipmentPositions.push_back(&p->GetTransform());
        }
        rack->m_touchTarget = &runtime.CreateGameObject("Touch", nullptr, o)->GetTransform();
        o->SetActive(true);
        return rack;
    }

    engine::Runtime runtime;
    engine::GameObject* ship = nullptr;
    ShipSystems* systems = nullptr;
    ShipGravityGenerator* gravity = nullptr;
    ShipRoomArea* room = nullptr;
    FakeCarrier carrier;
};

// accepts has meaning just for a locked rack. In the Open case it is false and the rack's type is
// ProjectileWeapon, but with the lock off the extinguisher is still taken.
struct SwapCase {
    const char* name;
    bool rackLocked;
    bool accepts;
};
class CarrySwap : public Carry, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(CarrySwap, PickingUpFromARackWhileCarryingSwapsOnlyWhenTheRackTakesTheCategory) {
    EquipmentRack* rack = Rack(2);
    rack->m_lockEquipmentType = GetParam().rackLocked;
    rack->m_equipmentTypeLock = GetParam().accepts ? Category::FireExtinguisher : Category::ProjectileWeapon;
    CarryableItem* rifle = Item(Category::ProjectileWeapon);
    rack->StoreItemOnRack(rifle, nullptr);  // direct stores ignore the lock
    ASSERT_EQ(rifle->GetState(), State::OnRack);
    EquipmentRackSlot* slot = rack->GetSlot(0);
    ASSERT_EQ(rifle->GetCurrentSlot(), slot);

    CarryableItem* extinguisher = Item(Category::FireExtinguisher);
    // Fills the hands without using the rack, so that the later PickUp has to find a place for
    // what is already held.
    extinguisher->ForcePickUp(carrier);
    ASSERT_EQ(carrier.carried, extinguisher);
    int pickedUp = 0;
    // Counts calls, since a swap moves two items and might otherwise announce the pick-up twice.
    rifle->OnPickUp.Subscribe([&](CarryableItemCarrier*) { ++pickedUp; });
    rifle->PickUp(carrier);

    // These hold in each case: the rifle ends up in the hand and out of its slot. What the lock
    // decides is where the extinguisher goes.
    EXPECT_EQ(carrier.carried, rifle);
    EXPECT_EQ(rifle->GetState(), State::Carried);
    EXPECT_EQ(rifle->GetCurrentSlot(), nullptr);
    EXPECT_EQ(&rifle->GetTransform().GetParent()->GetGameObject(), &carrier.hand->GetGameObject());
    EXPECT_EQ(pickedUp, 1);
    // Fails for LockedToRifles alone. There the extinguisher falls loose and both slots are free:
    // slot 1 was not used and slot 0 gave up the rifle.
    if (!GetParam().rackLocked || GetParam().accepts) {
        EXPECT_EQ(extinguisher->GetState(), State::OnRack);
        EXPECT_EQ(slot->m_currentlyStoredItem.Get(), extinguisher);
        EXPECT_EQ(extinguisher->GetCurrentSlot(), slot);
    } else {
        EXPECT_EQ(extinguisher->GetState(), State::LooseItem);
        EXPECT_EQ(slot->m_currentlyStoredItem.Get(), nullptr);
        EXPECT_EQ(rack->GetFreeSlots(), 2);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, CarrySwap,
                         ::testing::Values(SwapCase{"Open", false, false},
                                           SwapCase{"LockedToExtinguishers", true, true},
                                           SwapCase{"LockedToRifles", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Carry, ARackOffersStoringOnlyForItsCategoryAndMovesItsTouchTargetAside) {
    EquipmentRack* rack = Rack(2);
    rack->m_lockEquipmentType = true;
    rack->m_equipmentTypeLock = Category::FireExtinguisher;
    CarryableItem* rifle = Item(Category::ProjectileWeapon);
    // The type lock shows in this answer but does not stop the direct store on the next line,
    // which the rest of the test uses to fill the rack.
    EXPECT_FALSE(rack->CanStoreItemType(*rifle));
    rack->StoreItemOnRack(rifle, nullptr);
    // With one of two slots filled the target shrinks to half its width and moves to the filled
    // slot's x. With both filled it is back at full width.
    EXPECT_EQ(rack->m_touchTarget->GetLocalScale(), (Vector3{0.5f, 1, 1}));
    EXPECT_NEAR(rack->m_touchTarget->GetLocalPosition().x, -0.375f, 1e-5f);  // slot 0 holds it
    rack->StoreItemOnRack(Item(Category::MedicalKit), nullptr);
    EXPECT_EQ(rack->m_touchTarget->GetLocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(rack->GetFreeSlots(), 0);
    rack->StoreItemOnRack(Item(Category::MedicalKit), nullptr);  // full: nothing happens
    EXPECT_EQ(rack->GetFreeSlots(), 0);
    // Taking the rifle empties slot 0 and leaves the kit in slot 1, so the target has to move
    // across although nothing new was stored.
    rifle->ForcePickUp(carrier);
    EXPECT_NEAR(rack->m_touchTarget->GetLocalPosition().x, 0.375f, 1e-5f);  // only slot 1 holds one now
}

TEST_F(Carry, ADropLandsOnTheCarriersSquareInShipSpaceOrDetachesOutsideEveryRoom) {
    CarryableItem* item = Item(Category::MedicalKit);
    item->ForcePickUp(carrier);
    int dropped = 0;
    // Counts a drop just when the event passes this carrier, so one number checks both that it
    // fired once and whom it named.
    item->OnDrop.Subscribe([&](CarryableItemCarrier* c) { dropped += c == &carrier ? 1 : 0; });
    carrier.DropItem();
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(item->GetState(), State::LooseItem);
    EXPECT_FALSE(item->IsDetatchedFromShip());
    EXPECT_EQ(item->GetTransform().GetParent(), systems->GetLooseItemsTransform());
    // The square comes back unchanged as a position local to the loose-items transform.
    EXPECT_EQ(item->GetTransform().GetLocalPosition(), (Vector3{2, 0, 3}));
    EXPECT_TRUE(item->IsPhysicsEnabled());

    item->ForcePickUp(carrier);
    // Leaves the room while in the hand. The carrier still offers its square at the next drop, so
    // being in no room is what makes the item detach.
    item->LeaveArea(room);
    carrier.DropItem();
    EXPECT_TRUE(item->IsDetatchedFromShip());
    EXPECT_NE(item->GetTransform().GetParent(), systems->GetLooseItemsTransform());
    EXPECT_FALSE(item->m_itemDroppedOnBoardHierarchy->GetActiveSelf());
    EXPECT_EQ(item->GetInteraction(nullptr), nullptr);  // drifting in space, not for picking up
}

// Gear lost in space can be fetched back by the tractor beam: grabbable only while it drifts, held
// still in the beam, and the ship's own loose gear again once released aboard.
TEST_F(Carry, GearLostInSpaceIsGrabbableAndBroughtBackAboardByTheBeam) {
    // Built by hand instead of with Item(), because the grabbable part has to be there before the
    // object goes active. The item also enters no room, which makes the drop below detach it.
    engine::GameObject* o = runtime.CreateGameObject("Item", nullptr, ship);
    o->SetActive(false);
    auto* body = o->AddComponent<engine::RigidBody>();
    body->SetUseGravity(false);
    auto* grabbable = o->AddComponent<TractorBeamGrabbableObject>();
    grabbable->m_startGrabbable = false;
    auto* item = o->AddComponent<CarryableItem>();
    item->m_tractorBeamObject = grabbable;
    o->SetActive(true);
    // Lets a frame run first: gear that is still aboard has to stay ungrabbable even then.
    runtime.StepFrames(1, 0.02);
    EXPECT_FALSE(grabbable->IsGrabbable());

    item->ForcePickUp(carrier);
    carrier.DropItem();  // in no room: it detaches
    ASSERT_TRUE(item->IsDetatchedFromShip());
    EXPECT_TRUE(grabbable->IsGrabbable());
    // Gives the item some speed, so that the zero velocity after the grab shows the beam stopped
    // it.
    body->SetVelocity({3, 0, 0});

    // The beam talks to the grabbable part and not to the item. The item has to react through
    // m_tractorBeamObject, by switching off its physics while it is held.
    grabbable->SetGrabbed(&ship->GetTransform());
    EXPECT_FALSE(item->IsPhysicsEnabled()) << "held in the beam";
    EXPECT_EQ(body->GetVelocity(), (Vector3{}));
    grabbable->SetReleased(&ship->GetTransform(), true);
    EXPECT_FALSE(item->IsDetatchedFromShip());
    EXPECT_TRUE(item->IsPhysicsEnabled());
    EXPECT_EQ(item->GetTransform().GetParent(), systems->GetLooseItemsTransform());
    EXPECT_FALSE(grabbable->IsGrabbable()) << "aboard, nothing to grab";
}

TEST_F(Carry, ADropWithNoSquareInSightFromAnOutsideLadderFliesOffAlongTheShipsUp) {
    CarryableItem* item = Item(Category::SpaceSuit);
    item->ForcePickUp(carrier);
    // The item is still in its room here, so detaching comes from the missing square and the
    // ladder and not from being outside.
    carrier.hasSquare = false;
    carrier.laddering = true;
    carrier.DropItem();
    EXPECT_TRUE(item->IsDetatchedFromShip());
    // The ship is not turned, so its up is world y and the full launch speed of 5 shows there.
    EXPECT_NEAR(item->m_rigidBody->GetVelocity().y, 5.0f, 1e-4f);
}

TEST_F(Carry, AnOutsideLadderDropAlsoCarriesTheShipsOwnVelocity) {
    // Not handed to anything: while this object exists, the item reads the ship's velocity from
    // it. The result is the sum of (3, 0, -2) and the launch (0, 5, 0).
    ShipInteriorTestServices services;
    services.shipVelocity = {3, 0, -2};
    CarryableItem* item = Item(Category::SpaceSuit);
    item->ForcePickUp(carrier);
    carrier.hasSquare = false;
    carrier.laddering = true;
    carrier.DropItem();
    const Vector3 v = item->m_rigidBody->GetVelocity();
    EXPECT_NEAR(v.x, 3.0f, 1e-4f);
    EXPECT_NEAR(v.y, 5.0f, 1e-4f);
    EXPECT_NEAR(v.z, -2.0f, 1e-4f);
}

TEST_F(Carry, WhileTheMissionBlocksRacksNoGearIsOfferedOrStored) {
    auto* blocks = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
    // Only the rack flag is set in this mask, and the same mask is handed back to PopSettings at
    // the end.
    GameFeatureBlockSettingsMask racks;
    racks.m_blockEquipmentRacks = true;
    blocks->PushSettings(racks);
    EquipmentRack* rack = Rack(2);
    CarryableItem* loose = Item(Category::MedicalKit);
    // Loose in a room, so this item would be offered without the block; the last line of the test
    // asks again to prove it.
    EXPECT_EQ(loose->GetInteraction(nullptr), nullptr);
    CarryableItem* rifle = Item(Category::ProjectileWeapon);
    rifle->ForcePickUp(carrier);
    // The rack reads the held item through a user, so the fake carrier needs one around it.
    auto user = runtime.CreateGameObject("Crew")->AddComponent<CarrierUser>();
    user->hands = &carrier;
    const auto* option = rack->GetInteraction(user);
    ASSERT_NE(option, nullptr) << "the rack offers; the store itself is refused";
    auto contract = rack->CreateContract(user, *option);
    // Stores by way of the contract, as a user would. The refusal comes at this point, so both
    // slots stay free and the rifle stays in the hand.
    rack->StartContract(*contract, nullptr);
    EXPECT_EQ(rack->GetFreeSlots(), 2);
    EXPECT_EQ(carrier.carried, rifle);
    blocks->PopSettings(racks);
    EXPECT_NE(loose->GetInteraction(nullptr), nullptr);
}

TEST_F(Carry, TheDifficultyCountsGearAboardAsMinusOneAndLostGearAsZero) {
    ShipInteriorTestServices services;
    CarryableItem* item = Item(Category::ProjectileWeapon);
    // A plain component is enough, as it serves just as the key under which the value is reported.
    auto* influencer = runtime.CreateGameObject("Influencer")->AddComponent<engine::Component>();
    item->m_balance = influencer;
    item->ForcePickUp(carrier);
    carrier.DropItem();
    EXPECT_TRUE(services.influencerValues.empty()) << "only items that feed the difficulty";
    // Setting the flag reports nothing by itself here; another pick-up and drop follow so that the
    // item tells the difficulty where it is.
    item->m_useBalance = true;
    item->ForcePickUp(carrier);
    carrier.DropItem();
    EXPECT_EQ(services.influencerValues[influencer], -1.0f);
    item->DetachFromShip();
    // The entry held -1 before, so reading 0 shows that detaching wrote a new value.
    EXPECT_EQ(services.influencerValues[influencer], 0.0f);
}

TEST_F(Carry, GearForcedOffAnAwayTeamLevelLeavesAtItsLastSuctionSpeed) {
    CarryableItem* item = Item(Category::AwayTeamArtifact);
    item->ForcePickUp(carrier);
    carrier.DropItem();
    // Makes sure the marker is on first, so that finding it off later means the detach switched it
    // off.
    ASSERT_TRUE(item->m_itemDroppedOnBoardHierarchy->GetActiveSelf());
    // Set by hand to stand for earlier suction. In the suction test aboard the shipped ship
    // TickMotion fills this field.
    item->m_purgeTravelVel = {0, 0, 2};
    item->ForceAwayTeamDetach();
    EXPECT_TRUE(item->IsDetatchedFromShip());
    EXPECT_TRUE(item->IsPhysicsEnabled());
    EXPECT_EQ(item->m_rigidBody->GetVelocity(), (Vector3{0, 0, 2}));
    EXPECT_FALSE(item->m_itemDroppedOnBoardHierarchy->GetActiveSelf());
    // Cleared so that a second launch would show up as (0, 0, 2) again.
    item->m_rigidBody->SetVelocity({});
    item->ForceAwayTeamDetach();  // already gone: nothing
    EXPECT_EQ(item->m_rigidBody->GetVelocity(), (Vector3{}));
}

TEST_F(Carry, AnAwayTeamDropLandsWhereTheItemIsInTheLevelsOwnFrame) {
    // Static so that the lambda below can use it without a capture. It is set anew on the next
    // line at each run, because it would otherwise keep pointing into an earlier runtime.
    static engine::Transform* level = nullptr;
    level = &runtime.CreateGameObject("Level")->GetTransform();
    // Moved and turned by a quarter, so that mixing up world and level coordinates gives clearly
    // different numbers.
    level->SetPositionAndRotation({100, 0, 50}, engine::Quaternion::Euler(0, 90, 0));
    // The query outlives the test, so the previous one is kept and put back right after the drop.
    // Left in place, it would hand later tests a level that is gone.
    const auto previous = AwayTeamLevelLink::SetLevelTransformQuery([] { return level; });
    CarryableItem* item = Item(Category::AwayTeamGizmo);
    item->ForcePickUp(carrier);
    // Moves the hand after the pick-up; the item is its child and comes along.
    carrier.hand->SetPosition({103, 2, 50});
    carrier.DropItem();
    AwayTeamLevelLink::SetLevelTransformQuery(previous);
    EXPECT_EQ(item->GetTransform().GetParent(), level);
    const Vector3 local = item->GetTransform().GetLocalPosition();
    // The height is set and not kept: the hand was at 2 and the level lies at 0, yet the item ends
    // at 1.
    EXPECT_EQ(local.y, 1.0f);
    // Three units along world x is three units along the level's turned axes, not (103, 50).
    const Vector3 world = item->GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 103.0f, 1e-3f);
    EXPECT_NEAR(world.z, 50.0f, 1e-3f);
}

TEST_F(Carry, GearTakesItsRoomsLightAndTheOutsideColoursOutOfEveryRoom) {
    CarryableItem* item = Item(Category::MedicalKit);
    auto* renderer =
        runtime.CreateGameObject("Mesh", nullptr, &item->GetGameObject())->AddComponent<engine::Renderer>();
    // A block with a colour that lighting does not touch. It shows that UpdateLighting adds to the
    // renderer's block and does not replace it.
    engine::MaterialPropertyBlock tinted;
    tinted.SetColor("_Tint", {0.2f, 0.4f, 0.6f, 1});
    renderer->SetPropertyBlock(tinted);
    auto* light = room->GetGameObject().AddComponent<ShipRoomLighting>();
    room->m_lighting = light;
    // Three different pure colours, so that two swapped properties could not pass unnoticed.
    light->m_currentCharacterRim = {1, 0, 0, 1};
    light->m_currentHighlight = {0, 1, 0, 1};
    light->m_currentShadow = {0, 0, 1, 1};
    auto colour = [&](const char* name) { return renderer->GetPropertyBlock().GetColor(name); };

    item->UpdateLighting();
    EXPECT_EQ(colour("_RimColorPRD"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(colour("_HighlightColorPRD"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(colour("_ShadowColorPRD"), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(colour("_Tint"), (engine::Color{0.2f, 0.4f, 0.6f, 1})) << "the model's tint stays";

    // Only what changed is written again: a rim set from elsewhere stays.
    engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
    block.SetColor("_RimColorPRD", {0.5f, 0.5f, 0.5f, 1});
    renderer->SetPropertyBlock(block);
    // Only the highlight changes in the room. If all three colours were written again, the grey
    // rim set from elsewhere would turn back to red.
    light->m_currentHighlight = {1, 1, 0, 1};
    item->UpdateLighting();
    EXPECT_EQ(colour("_HighlightColorPRD"), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(colour("_RimColorPRD"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));

    item->LeaveArea(room);
    item->UpdateLighting();
    // The last rim the item wrote was red, so the outside white counts as a change and replaces
    // the grey one.
    EXPECT_EQ(colour("_RimColorPRD"), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(colour("_HighlightColorPRD"), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(colour("_ShadowColorPRD"), (engine::Color{0, 0.2f, 0.2f, 1}));
}

TEST_F(Carry, AnItemInTwoRoomsReportsTheOneEnteredLast) {
    CarryableItem* item = Item(Category::MedicalKit);
    auto* other = runtime.CreateGameObject("Other", nullptr, ship)->AddComponent<ShipRoomArea>();
    // Item() has already entered the fixture's room, so this is the second one. ShipLooseItem,
    // tested further down, reports the room it entered first instead.
    item->EnterArea(other);
    EXPECT_EQ(item->GetRoomArea(), other);
    item->LeaveArea(other);
    EXPECT_EQ(item->GetRoomArea(), room);
    // With no room left the answer is null, whereas a ShipLooseItem goes on reporting its last
    // room.
    item->LeaveArea(room);
    EXPECT_EQ(item->GetRoomArea(), nullptr);
}

TEST_F(Carry, AnItemTouchingAnOpenCargoDoorDetachesAndDriftsToAStop) {
    CarryableItem* item = Item(Category::ProjectileWeapon);
    auto* door = runtime.CreateGameObject("Door", nullptr, ship)->AddComponent<ShipExternalDoor>();
    door->m_totalShipDrainTime = 10;
    // The item remembers the door from this one call. While the door is shut a tick changes
    // nothing, and once it opens the next tick detaches the item without a new collision.
    item->ExternalDoorCollision(door);
    item->TickMotion(0.02f);
    EXPECT_FALSE(item->IsDetatchedFromShip());  // shut
    door->RequestOpen();
    door->UpdateDoor();
    item->m_rigidBody->SetVelocity({8, 0, 0});
    // A tick of zero length detaches the item but takes no speed off it, so the sums below start
    // from exactly 8.
    item->TickMotion(0.0f);
    ASSERT_TRUE(item->IsDetatchedFromShip());

    // A tick keeps 1 - 0.25 * dt of the speed: 8 * 0.75 = 6 after one second, then 6 * 0.5 = 3
    // after two more.
    item->TickMotion(1.0f);  // a quarter of the speed per second
    EXPECT_NEAR(item->m_rigidBody->GetVelocity().x, 6.0f, 1e-4f);
    item->TickMotion(2.0f);
    EXPECT_NEAR(item->m_rigidBody->GetVelocity().x, 3.0f, 1e-4f);
    EXPECT_TRUE(item->IsPhysicsEnabled());
    item->TickMotion(4.0f);  // clamped: all of it goes
    // At a standstill the item turns its physics off and its soft collider on.
    EXPECT_FALSE(item->IsPhysicsEnabled());
    EXPECT_TRUE(item->m_softColliderHierarchy->GetActiveSelf());
}

TEST_F(Carry, AMedicalKitLastsItsChargesThenIsDroppedAndDestroyed) {
    CarryableItem* item = Item(Category::MedicalKit);
    auto* kit = item->GetGameObject().AddComponent<MedicalKit>();
    kit->m_charges = 2;
    item->ForcePickUp(carrier);
    kit->UseCharge();
    EXPECT_EQ(carrier.carried, item);
    EXPECT_EQ(kit->GetChargesLeft(), 1);
    // A handle is used because the raw pointer may not be touched once the item is destroyed.
    engine::Handle<CarryableItem> handle(item);
    kit->UseCharge();
    EXPECT_EQ(carrier.carried, nullptr);
    // The hand is empty at once, but the item is looked for after a step, when its destruction has
    // gone through.
    runtime.Step(0.02);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(Carry, AKitDroppedByACarrierThatIsGoneSpendsItsLastChargeWithoutReachingIt) {
    CarryableItem* kitItem = Item(Category::MedicalKit);
    auto* kit = kitItem->GetGameObject().AddComponent<MedicalKit>();
    // Held by pointer so that the carrier can be destroyed during the test; the fixture's own
    // carrier lives as long as the fixture. No charge count is set, so the test also relies on a
    // new kit having a single charge.
    auto gone = std::make_unique<FakeCarrier>();
    kitItem->ForcePickUp(*gone);
    // The drop has to come first: afterwards nobody carries the item, and its final drop may not
    // go back to the carrier that last held it.
    gone->DropItem();
    gone.reset();      // the one who dropped it has left the mission
    kit->UseCharge();  // the sanitizer build catches any reach into the carrier that is gone
    engine::Handle<CarryableItem> handle(kitItem);
    runtime.Step(0.02);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(Carry, GravityLostAndRestoredFireOnceEachWhetherByHealthOrByPower) {
    auto* health = runtime.CreateGameObject("GravityHealth", nullptr, ship)->AddComponent<ShipSystemHealth>();
    health->m_currentHealth = 1.0f;
    gravity->m_shipSystemHealth = health;
    int lost = 0;
    int restored = 0;
    gravity->OnGravityLost.Subscribe([&] { ++lost; });
    gravity->OnGravityRestored.Subscribe([&] { ++restored; });
    // A first step with full health records gravity as on, so the later change has something to
    // differ from.
    gravity->Step(0.1f);
    EXPECT_EQ(gravity->GetGravityDriftForce(0.1f, {50, 0, 0}), Vector3{});
    health->m_currentHealth = 0.0f;
    // Five steps at zero health may raise a single event, since it marks the change and not the
    // state.
    for (int i = 0; i < 5; ++i) gravity->Step(0.1f);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(gravity->WasGravityOnLastFrame());
    const Vector3 drift = gravity->GetGravityDriftForce(0.1f, {10, 0, 0});
    EXPECT_NE(drift, Vector3{});
    EXPECT_LT(drift.x, gravity->GetGravityDriftForce(0.1f, {}).x);  // lags behind the ship's motion
    health->m_currentHealth = 1.0f;
    for (int i = 0; i < 5; ++i) gravity->Step(0.1f);
    EXPECT_EQ(restored, 1);
    // Coming back may not count as another loss.
    EXPECT_EQ(lost, 1);

    // Without power units it fails exactly the same way.
    auto* power = runtime.CreateGameObject("GravityPower", nullptr, ship)->AddComponent<ReactorDrivenSystem>();
    // Until now there was no routing and health alone decided. With a routing that has no power, a
    // healthy generator fails too, so lost rises to 2 and restored stays at 1.
    gravity->m_reactorPowerRouting = power;
    for (int i = 0; i < 3; ++i) gravity->Step(0.1f);
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(restored, 1);
}

TEST_F(Carry, TheComputerAnnouncesTheGravityLossAndTheDriftWorksAgainstTheShipsMotion) {
    ShipInteriorTestServices services;
    auto* health = runtime.CreateGameObject("GravityHealth", nullptr, ship)->AddComponent<ShipSystemHealth>();
    health->m_currentHealth = health->m_maxHealth;
    gravity->m_shipSystemHealth = health;
    // Called by hand because the test runs no frames.
    gravity->Start();
    health->ForceDestroy();
    // Compares the whole list, so the loss has to be announced exactly once, and before the
    // generator takes its next step.
    EXPECT_EQ(services.computerLines, std::vector<std::string>{"GravitySystem"});

    gravity->Step(0.5f);
    // The call without arguments takes its time from the runtime and the ship's velocity from the
    // services, so it has to match the explicit call with 0.5 and (10, 0, 0).
    runtime.GetTime().deltaTime = 0.5;
    services.shipVelocity = {10, 0, 0};
    const Vector3 drift = gravity->GetGravityDriftForce();
    EXPECT_EQ(drift, gravity->GetGravityDriftForce(0.5f, {10, 0, 0}));
    // Without this the match above would also pass if both calls ignored the ship's velocity.
    EXPECT_NE(drift, gravity->GetGravityDriftForce(0.5f, {})) << "the ship's motion counts";
}

TEST_F(Carry, WhenGravityReturnsAFloatingItemSettlesFromWhereItFloated) {
    auto* health = runtime.CreateGameObject("GravityHealth", nullptr, ship)->AddComponent<ShipSystemHealth>();
    gravity->m_shipSystemHealth = health;
    health->m_currentHealth = 0.0f;
    // The generator notices the lost health when it steps, so gravity is already off before the
    // item is made.
    gravity->Step(0.1f);
    CarryableItem* item = Item(Category::MedicalKit);
    item->m_normalHeight = 0.1f;
    item->m_noGravityHeightMin = 0.5f;
    item->m_noGravityHeightMax = 1.5f;
    // Four seconds in all, enough for the item to float up. The test below asks for more than 0.4,
    // a little under the lower limit of 0.5.
    for (int i = 0; i < 200; ++i) item->TickMotion(0.02f);
    const float floated = item->m_hoverWithinCylinderTransform->GetLocalPosition().y;
    EXPECT_GT(floated, 0.4f);
    health->m_currentHealth = 1.0f;
    gravity->Step(0.1f);
    // Called directly because this item was not registered with the ship and so does not hear the
    // generator's event.
    item->RestoreGravity();
    // The settling has to start from the floating height; starting from the old resting place
    // would make the item jump.
    EXPECT_FLOAT_EQ(item->m_originalLocalPosition.y, floated);
    // One second brings the item down to m_normalHeight.
    for (int i = 0; i < 50; ++i) item->TickMotion(0.02f);
    EXPECT_NEAR(item->m_hoverWithinCylinderTransform->GetLocalPosition().y, 0.1f, 1e-4f);
}

// The shipped ship: an item in the corridors while the cargo bay's door to them and the cargo
// door stand open is pulled towards the doorway first, along the walkable path, not straight at
// the hole in the hull.
TEST(CarryAboard, SuctionFollowsThePathCornersTowardsTheBreach) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    // Shared by the whole program, so it is set to null again at the end; otherwise it would point
    // at a ship that has been destroyed.
    PositionConverter::SetShipSystems(ship);
    auto* innerDoor =
        copy->GetTransform().Find("Doors/Door_CargoBay")->GetGameObject().GetComponent<ShipOpenableDoor>();
    innerDoor->RequestOpen();
    innerDoor->Tick();
    ship->GetCargoBayDoor()->RequestOpen();
    runtime.StepFrames(3, 0.02);
    ShipRoomArea* corridors = ship->GetShipRoomLookup()->GetAccessCorridors();
    // Without a purge in the corridors there would be no suction, and the movement checks below
    // would say nothing about the path.
    ASSERT_TRUE(corridors->GetAtmosphere()->IsPurgingObjects());

    engine::GameObject* o = runtime.CreateGameObject("Rifle", nullptr, copy);
    // From here the doorway lies 1.5 along x and 4.5 along z, so a pull towards it has a z part
    // about three times its x part.
    o->GetTransform().SetLocalPosition({0, 0, -8});
    auto* item = o->AddComponent<CarryableItem>();
    item->m_vacuumSpeed = 2.0f;
    item->EnterArea(corridors);
    const Vector3 before = o->GetTransform().GetPosition();
    item->TickMotion(0.1f);
    const Vector3 moved = o->GetTransform().GetPosition() - before;
    // A speed of 2 over 0.1 seconds gives 0.2; the path sets the direction and not the length of
    // the step.
    EXPECT_NEAR(moved.Magnitude(), 0.2f, 1e-3f);
    // The doorway at (1.5, -3.5) lies ahead and a little to starboard; the breach, beyond it at
    // x 10, would pull mostly to starboard.
    EXPECT_GT(moved.z, moved.x);
    EXPECT_GT(item->m_purgeTravelVel.Magnitude(), 0.0f);
    PositionConverter::SetShipSystems(nullptr);
}

}  // namespace

namespace {

TEST_F(Carry, ALooseObjectReportsTheRoomItEnteredFirstAndTheLastOneAfterLeavingAll) {
    engine::GameObject* o = runtime.CreateGameObject("Grenade", nullptr, ship);
    o->AddComponent<engine::RigidBody>()->SetUseGravity(false);
    auto* loose = o->AddComponent<ShipLooseItem>();
    auto* other = runtime.CreateGameObject("Other", nullptr, ship)->AddComponent<ShipRoomArea>();
    loose->EnterArea(room);
    // The first room stays the answer while the object stands in both; a CarryableItem would
    // report the second.
    loose->EnterArea(other);  // standing in the doorway
    EXPECT_EQ(loose->GetRoomArea(), room);
    loose->LeaveArea(room);
    EXPECT_EQ(loose->GetRoomArea(), other);
    loose->LeaveArea(other);
    // Having left every room, it still names the last one, where a CarryableItem gives null.
    EXPECT_EQ(loose->GetRoomArea(), other);

    auto* door = runtime.CreateGameObject("Door", nullptr, ship)->AddComponent<ShipExternalDoor>();
    door->m_totalShipDrainTime = 10;
    loose->ExternalDoorCollision(door);
    // As with a CarryableItem, the touched door is remembered, and the step after it opens does
    // the detaching.
    loose->Step();
    EXPECT_FALSE(loose->IsDetachedFromShip());
    door->RequestOpen();
    door->UpdateDoor();
    loose->Step();
    EXPECT_TRUE(loose->IsDetachedFromShip());
    loose->AttachToShip();
    // The object goes back directly under the ship, not under the loose-items transform.
    EXPECT_EQ(o->GetTransform().GetParent(), &ship->GetTransform());
}

TEST_F(Carry, ShipGravityDampsLooseBodiesQuicklyAndTheDriftSlowly) {
    engine::GameObject* o = runtime.CreateGameObject("Crate", nullptr, ship);
    o->AddComponent<engine::SphereCollider>();
    auto* body = o->AddComponent<engine::RigidBody>();
    body->SetUseGravity(false);
    auto* apply = o->AddComponent<ApplyShipGravity>();
    body->SetVelocity({10, 0, 0});
    // The generator has no health part yet and counts as working. The speed falls to 10 * (1 - 5 *
    // 0.1) = 5, and the body is pulled down although its own gravity is off.
    apply->Step(0.1f);
    EXPECT_NEAR(body->GetVelocity().x, 5.0f, 1e-4f);  // rate 5 over a tenth of a second
    EXPECT_LT(body->GetVelocity().y, 0.0f);

    auto* health = runtime.CreateGameObject("GravityHealth", nullptr, ship)->AddComponent<ShipSystemHealth>();
    gravity->m_shipSystemHealth = health;
    gravity->Step(0.1f);  // health 0: gravity lost
    // Back to 10, so that the two rates compare from the same start: 10 * (1 - 0.5 * 0.1) = 9.5
    // this time.
    body->SetVelocity({10, 0, 0});
    apply->Step(0.1f);
    EXPECT_NEAR(body->GetVelocity().x, 9.5f, 0.05f);  // rate 0.5, plus a small drift
}

}  // namespace

namespace {

// Derives from both classes so that it can be added to an object and still be given a name; it
// just records what it was told.
struct FakePointable : engine::Component, NamedPointable {
    void SetName(const std::string& n) override { name = n; }
    std::string name;
};

TEST_F(Carry, TheSensingColliderTracksRoomsAndTheCargoDoorThroughPhysics) {
    room->GetGameObject().GetTransform().SetPosition({0, 1, 0});
    // A trigger box four wide around the room's position, so it covers x from -2 to 2 and the item
    // at x 20 is clearly outside.
    auto* box = room->GetGameObject().AddComponent<engine::BoxCollider>();
    box->SetSize({4, 2, 4});
    box->SetIsTrigger(true);
    CarryableItem* item = Item(Category::FireExtinguisher);
    // Undoes the direct entry made by Item(), so that the room found below can come just from the
    // sensor.
    item->LeaveArea(room);
    auto* sensor = item->GetGameObject().AddComponent<CarryableItemTrigger>();
    sensor->m_carriableItem = item;
    item->GetTransform().SetPosition({0, 1, 0});
    // Frames have to run before physics reports the overlap; moving the item alone changes no
    // room.
    runtime.StepFrames(3, 0.02);
    EXPECT_EQ(item->GetRoomArea(), room);
    item->SetEnabled(false);  // keep its own motion out of the way
    item->GetTransform().SetPosition({20, 1, 0});
    runtime.StepFrames(3, 0.02);
    EXPECT_EQ(item->GetRoomArea(), nullptr);
}

TEST_F(Carry, RegisteringListsTheItemNamesItsArrowAndHearsGravityReturn) {
    CarryableItem* item = Item(Category::FireExtinguisher);
    auto* pointable = item->GetGameObject().AddComponent<FakePointable>();
    item->m_namedPointable = pointable;
    // The name's number comes from this counter as it stands when the item registers.
    systems->m_equipmentIndexCounter = 3;
    item->RegisterSpawnedInMission();
    item->RegisterSpawnedInMission();  // once only
    EXPECT_EQ(pointable->name, "EXTINGUISHER3");
    EXPECT_EQ(std::count(systems->GetAllCarriables().begin(), systems->GetAllCarriables().end(),
                         engine::Handle<CarryableItem>(item)),
              1);
    // 5 is an arbitrary mark: the event has to reset it to 0 while the item is registered, and has
    // to leave it alone after the item has deregistered.
    item->m_t = 5.0f;
    gravity->OnGravityRestored.Invoke();
    EXPECT_EQ(item->m_t, 0.0f);
    item->DeregisterFromShipSystems();
    EXPECT_TRUE(systems->GetAllCarriables().empty());
    item->m_t = 5.0f;
    gravity->OnGravityRestored.Invoke();
    EXPECT_EQ(item->m_t, 5.0f);
}

}  // namespace

namespace {

TEST(CarryAboard, TheShippedShipHasGravityWhileItsGeneratorIsWholeAndPowered) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    auto* ship = copy->GetComponent<ShipSystems>();
    ShipGravityGenerator* gravity = ship->GetGravityGenerator();
    int lost = 0;
    gravity->OnGravityLost.Subscribe([&] { ++lost; });
    // Frames run with nothing damaged, so that a loss raised during start-up would be counted.
    runtime.StepFrames(10, 0.02);
    EXPECT_TRUE(gravity->WasGravityOnLastFrame());
    EXPECT_EQ(lost, 0);
    // Asserts because the next line writes through the pointer.
    ASSERT_NE(gravity->GetSystemHealth(), nullptr);
    gravity->GetSystemHealth()->m_currentHealth = 0.0f;
    // Two frames are enough for the generator to notice, and the loss still counts once.
    runtime.StepFrames(2, 0.02);
    EXPECT_FALSE(gravity->WasGravityOnLastFrame());
    EXPECT_EQ(lost, 1);
}

}  // namespace
