// A piece of gear a crew member can carry in one hand: picked up (an instant use), carried, put on
// a rack or dropped onto the nearest grid square the carrier can see. Loose items fall under the
// ship's gravity, float without it, are sucked along the walkable path towards a breach and drift
// off through an open cargo door or when dropped outside every room, slowing to a stop in space.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/routines/Routine.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/interaction/InteractiveItem.h"

class EquipmentRack;
class EquipmentRackSlot;
class ShipExternalDoor;
class ShipRoomArea;
class ShipSystems;
class ShipUpgradeSpawnedBySystem;
class TractorBeamGrabbableObject;

namespace engine {
class RigidBody;
}

class CarryableItem;

// What an item asks of the character carrying it; the crew's character hub answers, so the ship
// never names the crew.
class CarryableItemCarrier {
public:
    enum class CarryingHand : int32_t { Right = 0, Left = 1 };
    virtual ~CarryableItemCarrier() = default;
    virtual CarryableItem* GetCarriedItem() const = 0;
    // Lets go of the carried item (its Drop runs) and forgets it.
    virtual void DropItem() = 0;
    // Drops whatever it carries first, then holds `item`.
    virtual void PickUpItem(CarryableItem* item) = 0;
    virtual engine::Transform* GetHoldItemTransform(CarryingHand hand) const = 0;
    virtual engine::Vector3 GetShipLocalPosition() const = 0;
    // The centre of the grid square, among those in sight of the carrier's square, nearest the
    // carrier; false when there is none.
    virtual bool FindDropSquareCentre(engine::Vector3& shipLocalCentre) const = 0;
    virtual bool IsExternalLaddering() const { return false; }
    virtual bool IsToldToEvacuate() const { return false; }
};

class CarryableItem : public InteractiveItem {
public:
    enum class CarryableItemCategory : int32_t {
        ProjectileWeapon = 0,
        FireExtinguisher = 1,
        MedicalKit = 2,
        SpaceSuit = 3,
        AwayTeamGizmo = 4,
        AwayTeamArtifact = 5
    };
    enum class CarryableState : int32_t { LooseItem = 0, OnRack = 1, Carried = 2 };
    using CarryingHand = CarryableItemCarrier::CarryingHand;

    CarryableItem();
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // The start-up routine: once the upgrade slot that spawned the item is known, the item goes
    // onto that slot's rack, registered with the mission when the slot spawned it in one.
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override { UpdateLighting(); }

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool PreferredByEmptyHanded() const override { return true; }
    // On a rack the rack's standing points count, otherwise the item's own.
    const std::vector<engine::Handle<InteractionPosition>>& GetAllInteractionStartPositions() const override;
    InteractionPosition* GetInteractionStartPosition() const override;
    using InteractiveItem::GetInteractionStartPosition;

    // The pick-up, as the contract's finish runs it; ForcePickUp skips the rack swap.
    void PickUp(CarryableItemCarrier& carrier);
    void ForcePickUp(CarryableItemCarrier& carrier);
    void PutOnRack(EquipmentRackSlot* slot);
    void Drop(CarryableItemCarrier* carrier);
    // Delivered aboard by a tractor-beam pod: loose, attached to the ship and set down on the grid
    // square under where it stands, with no carrier and no drop event.
    void SetInstantDropped();
    // While carried: into the other hand for the length of a repair, and back to the default hand.
    void SetHandOverride(const CarryableItemCarrier& carrier, CarryingHand hand);
    void SetHandToDefault(const CarryableItemCarrier& carrier) { SetHandOverride(carrier, m_carryingHand); }
    CarryingHand GetCurrentCarryingHand() const { return m_currentCarryingHand; }
    void AttachToShip();
    void DetachFromShip();
    // The item's sensor entered an away-team level's outside: it goes, at its last suction speed.
    void ForceAwayTeamDetach();

    // Rooms whose volumes the item is inside, in order of entry; the last entered counts.
    ShipRoomArea* GetRoomArea() const;
    void EnterArea(ShipRoomArea* room);
    void LeaveArea(ShipRoomArea* room);
    void ExternalDoorCollision(ShipExternalDoor* door);
    void ExternalDoorCollisionEnd(ShipExternalDoor* door);

    // The fixed-step motion: door detach, drift, suction, gravity, drop and float animation.
    void TickMotion(float dt);
    // After each frame: the item takes its room's light (the outside colours out of every room);
    // only colours that changed are written to its renderers.
    void UpdateLighting();
    // The gravity generator's restored event: the drop animation plays from the floating pose.
    void RestoreGravity();
    // Once per item: listed by the ship, told when gravity returns, named for the hint arrow.
    void RegisterSpawnedInMission();
    void DeregisterFromShipSystems();
    void OnDestroy() override;
    // The category word and the index ("EXTINGUISHER3"); away-team items get no name.
    void SetPointableName(int index);

    CarryableItemCategory GetItemCategory() const { return m_category; }
    CarryableState GetState() const { return m_currentState; }
    bool IsDetatchedFromShip() const { return m_detachedFromShip; }
    bool IsPhysicsEnabled() const { return m_physicsCurrentlyEnabled; }
    EquipmentRackSlot* GetCurrentSlot() const { return m_currentSlot; }
    void ForgetSlot() { m_currentSlot = nullptr; }
    const std::string& GetUIPanelReference() const { return m_carryableItemPanel; }
    // The sprite a crew card shows while its member carries the item.
    const std::string& GetIcon() const { return m_iconName; }
    // The display name by category, looked up once; away-team gear has none (null).
    ProcessedStringPtr GetItemName();
    static const char* GetItemNameKey(CarryableItemCategory category);

    engine::Event<CarryableItemCarrier*> OnPickUp;
    engine::Event<CarryableItemCarrier*> OnDrop;
    engine::Event<> OnPlaceOnRack;

    engine::Handle<engine::RigidBody> m_rigidBody;
    engine::Handle<engine::GameObject> m_physicsEnabledTransform;
    engine::Handle<engine::Transform> m_hoverWithinCylinderTransform;
    float m_normalHeight = 0.0f;
    float m_noGravityHeightMin = 0.3f;
    float m_noGravityHeightMax = 1.2f;
    CarryableItemCategory m_category = CarryableItemCategory::ProjectileWeapon;
    engine::Handle<engine::Transform> m_handOffsetTransform;
    engine::Handle<engine::Transform> m_rackAttackTransform;
    std::string m_carryableItemPanel = "CarryableItemPanelGeneric";
    std::string m_iconName;
    float m_vacuumSpeed = 2.0f;
    engine::Handle<engine::GameObject> m_turnOffHierarchyWhenCarried;
    engine::Vector3 m_dropRotationEuler;
    engine::Handle<engine::GameObject> m_itemDroppedOnBoardHierarchy;
    engine::AnimationCurve m_yDropCurve;
    float m_rotationCompleteAt = 0.5f;
    float m_dropBounceTime = 0.5f;
    engine::Handle<engine::GameObject> m_softColliderHierarchy;
    // Lost in space, the tractor beam fetches the item back through this.
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamObject;
    // The hint-arrow target: a component that can be renamed (a NamedPointable).
    engine::Handle<engine::Component> m_namedPointable;
    CarryingHand m_carryingHand = CarryingHand::Right;
    engine::Color m_outsideRimColor{1, 1, 1, 1};
    engine::Color m_outsideHighlightColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color m_outsideShadowColor{0, 0.2f, 0.2f, 1};
    // Last written; zero until the first write.
    engine::Color m_previousColorRim{0, 0, 0, 0};
    engine::Color m_previousColorHighlight{0, 0, 0, 0};
    engine::Color m_previousColorShadow{0, 0, 0, 0};
    // The dynamic difficulty's influencer: -1 while the item is aboard, 0 while it is lost outside.
    engine::Handle<engine::Component> m_balance;
    bool m_useBalance = false;
    // Set by the upgrade slot that spawned the item; until then the item waits.
    engine::Handle<ShipUpgradeSpawnedBySystem> m_spawnedBySystem;

    float m_t = 0.0f;
    EquipmentRackSlot* m_currentSlot = nullptr;
    std::vector<engine::Handle<ShipRoomArea>> m_allShipRoomAreas;
    engine::Handle<ShipExternalDoor> m_externalDoorCollision;
    engine::Vector3 m_originalLocalPosition;
    engine::Quaternion m_originalLocalRotation;
    engine::Vector3 m_purgeTravelVel;
    CarryableState m_currentState = CarryableState::LooseItem;
    InteractionOption m_getInteraction{true};
    bool m_physicsCurrentlyEnabled = false;
    bool m_detachedFromShip = false;
    bool m_softColliderEnabled = false;
    CarryingHand m_currentCarryingHand = CarryingHand::Right;
    // The ship it was made aboard, found when it wakes: carried, it hangs under a hand.
    engine::Handle<ShipSystems> m_ship;
    bool m_registeredAsSpawnedInMission = false;

private:
    engine::Routine StartUp();
    ProcessedStringPtr m_cachedName;
    void SetPhysicsEnabled(bool enabled);
    void SetSoftColliderEnabled(bool enabled);
    void OnTractorBeamGrab();
    void OnTractorBeamRelease(bool isInShip);
    bool m_tractorBeamSubscribed = false;
    void SetCarriedState(CarryableItemCarrier& carrier);
    void ParentToHand(const CarryableItemCarrier& carrier, CarryingHand hand);
    const EquipmentRack* HoldingRack() const;
    void SetBalanceValue(float value);
    void WriteColour(int32_t propertyId, const engine::Color& colour);
    void EmptySlot();
    // Re-parents the item while its visual keeps its world pose, then records the drop start.
    void ParentKeepingVisual(engine::Transform* parent, const engine::Vector3& localPosition);
    void RecordDropStart();
    bool Suction(float dt);
    void Animate(float dt);
    engine::Transform* GetVisual() const { return m_hoverWithinCylinderTransform.Get(); }
};

// On the item's sensing collider: rooms and the cargo door it enters and leaves.
class CarryableItemTrigger : public engine::Component, public engine::PhysicsListener {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Handle<CarryableItem> m_carriableItem;
};

// Beside a medical-kit item: its charges, and the carrier who drops and loses it with the last.
class MedicalKit : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    // Counts one charge; the last one makes the carrier drop the kit, which is destroyed.
    void UseCharge();
    int GetChargesLeft() const { return m_charges - m_chargesUsed; }

    engine::Handle<CarryableItem> m_item;
    int32_t m_charges = 1;
    int32_t m_chargesUsed = 0;
    CarryableItemCarrier* m_carriedBy = nullptr;

private:
    void OnPickup(CarryableItemCarrier* carrier) { m_carriedBy = carrier; }
    // A dropped kit is nobody's: its carrier may be gone by the time the last charge is used.
    void OnDropped(CarryableItemCarrier*) { m_carriedBy = nullptr; }
};
