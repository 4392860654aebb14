/*
 * Moves a piece of gear between a rack, a crew member's hand, the deck and open space. The item's
 * root and its visual are placed separately: a drop puts the root at its resting place at once,
 * while the visual keeps its world pose and Animate brings it down over time. PickUp, PutOnRack
 * and Drop change the state, and FixedUpdate moves only items whose physics is on. Trigger
 * callbacks supply the room and outer door that motion and lighting depend on. MedicalKit follows
 * its item through the pick-up and drop events.
 */
#include "game/ship/interaction/CarryableItem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/navigation/NamedPointable.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipUpgradeSpawnedBySystem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(CarryableItem);
VX_REGISTER_COMPONENT(MedicalKit);
VX_REGISTER_COMPONENT(CarryableItemTrigger);

using engine::Vector3;

namespace {
constexpr float c_gravityValue = 9.8f;

// Tries the ship found in Awake, then a ship above the item in the hierarchy, then the current
// ship. The later steps serve items that were not under a ship when they awoke. The result can
// still be null, so callers check it.
ShipSystems* CurrentShip(const CarryableItem& c) {
    if (ShipSystems* ship = c.m_ship.Get()) return ship;
    if (ShipSystems* ship = c.GetGameObject().GetComponentInParent<ShipSystems>()) return ship;
    engine::Transform* t = PositionConverter::GetCurrentShip();
    return t ? t->GetGameObject().GetComponent<ShipSystems>() : nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& o, bool active) {
    if (engine::GameObject* g = o.Get()) g->SetActive(active);
}
}  // namespace

CarryableItem::CarryableItem() = default;

void CarryableItem::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_rigidBody", m_rigidBody);
    engine::Field(v, "m_physicsEnabledTransform", m_physicsEnabledTransform);
    engine::Field(v, "m_hoverWithinCylinderTransform", m_hoverWithinCylinderTransform);
    engine::Field(v, "m_normalHeight", m_normalHeight);
    engine::Field(v, "m_noGravityHeightMin", m_noGravityHeightMin);
    engine::Field(v, "m_noGravityHeightMax", m_noGravityHeightMax);
    engine::Field(v, "m_category", m_category);
    engine::Field(v, "m_handOffsetTransform", m_handOffsetTransform);
    engine::Field(v, "m_rackAttackTransform", m_rackAttackTransform);
    engine::Field(v, "m_carryableItemPanel", m_carryableItemPanel);
    engine::Field(v, "m_iconName", m_iconName);
    engine::Field(v, "m_vacuumSpeed", m_vacuumSpeed);
    engine::Field(v, "m_turnOffHierarchyWhenCarried", m_turnOffHierarchyWhenCarried);
    engine::Field(v, "m_dropRotationEuler", m_dropRotationEuler);
    engine::Field(v, "m_itemDroppedOnBoardHierarchy", m_itemDroppedOnBoardHierarchy);
    engine::Field(v, "m_yDropCurve", m_yDropCurve);
    engine::Field(v, "m_rotationCompleteAt", m_rotationCompleteAt);
    engine::Field(v, "m_dropBounceTime", m_dropBounceTime);
    engine::Field(v, "m_softColliderHierarchy", m_softColliderHierarchy);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_namedPointable", m_namedPointable);
    engine::Field(v, "m_carryingHand", m_carryingHand);
    engine::Field(v, "m_balance", m_balance);
    engine::Field(v, "m_useBalance", m_useBalance);
    engine::Field(v, "m_spawnedBySystem", m_spawnedBySystem);
}

void CarryableItem::Awake() {
    InteractiveItem::Awake();
    if (!m_rigidBody) m_rigidBody = GetComponent<engine::RigidBody>();
    m_ship = GetGameObject().GetComponentInParent<ShipSystems>();
    // SetPhysicsEnabled does nothing when the state is unchanged. Setting the flag to false first
    // makes the next call really configure the body.
    m_physicsCurrentlyEnabled = false;
    SetPhysicsEnabled(true);
    m_currentCarryingHand = m_carryingHand;
    // The flag keeps the handlers from being subscribed twice and tells OnDestroy whether there is
    // anything to undo.
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get(); grabbable && !m_tractorBeamSubscribed) {
        grabbable->OnTractorBeamGrab.Subscribe(this, &CarryableItem::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Subscribe(this, &CarryableItem::OnTractorBeamRelease);
        m_tractorBeamSubscribed = true;
    }
}

void CarryableItem::Start() {
    InteractiveItem::Start();
    StartRoutine(StartUp());
}

engine::Routine CarryableItem::StartUp() {
    // Gear made by anything but an upgrade slot (a supply pod's, a test's) is placed by its maker.
    if (!m_spawnedBySystem) co_return;
    // The slot may be assigned some frames after this item starts, so the routine looks again each
    // frame.
    while (!m_spawnedBySystem->GetSpawnedBySystem()) {
        // Handed straight to a crew member by its rack: it has no host to wait for.
        if (m_currentState == CarryableState::Carried) co_return;
        co_await engine::NextFrame();
        // The reference can go away during the wait, so it is tested again before the loop
        // condition uses it.
        if (!m_spawnedBySystem) co_return;
    }
    ShipUpgradeSystemReference* host = m_spawnedBySystem->GetSpawnedBySystem();
    // A host that is not an equipment rack skips this step, but registration below still applies.
    if (EquipmentRack* rack = host->GetGameObject().GetComponent<EquipmentRack>()) rack->StoreItemOnRack(this, nullptr);
    if (host->IsSpawnedInMission())
        RegisterSpawnedInMission();
    else
        SetEnabled(false);  // at the home base it stays inert on its rack
    if (m_useBalance) SetBalanceValue(-1.0f);
}

// Maps a category to its text key. A category without one gives null, and GetItemName then returns
// null as well.
const char* CarryableItem::GetItemNameKey(CarryableItemCategory category) {
    switch (category) {
        case CarryableItemCategory::ProjectileWeapon:
            return "carryableitem_panel_phaserifle_title";
        case CarryableItemCategory::FireExtinguisher:
            return "carryableitem_panel_extinguisher_title";
        case CarryableItemCategory::MedicalKit:
            return "carryableitem_panel_medpack_title";
        case CarryableItemCategory::SpaceSuit:
            return "carryableitem_panel_spacesuit_title";
        default:
            return nullptr;
    }
}

ProcessedStringPtr CarryableItem::GetItemName() {
    // The text is looked up and processed once, then the same object is handed out on later calls.
    if (m_cachedName) return m_cachedName;
    const char* key = GetItemNameKey(m_category);
    if (!key) return nullptr;
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    m_cachedName = (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
    return m_cachedName;
}

void CarryableItem::OnTractorBeamGrab() {
    if (engine::RigidBody* body = m_rigidBody.Get()) body->SetVelocity({});
    // The beam moves the item from here on, so gravity, suction and the drop animation must stop;
    // TickMotion leaves items without physics alone.
    SetPhysicsEnabled(false);
    SetSoftColliderEnabled(false);
}

// Aboard, the item becomes part of the ship again and its physics resumes. Outside, it is given
// the ship's velocity.
void CarryableItem::OnTractorBeamRelease(bool isInShip) {
    if (isInShip) {
        SetBalanceValue(-1.0f);
        AttachToShip();
        SetPhysicsEnabled(true);
        return;
    }
    SetBalanceValue(0.0f);
    if (engine::RigidBody* body = m_rigidBody.Get()) body->SetVelocity(ShipInteriorServices::Get().GetShipVelocity());
}

void CarryableItem::FixedUpdate() { TickMotion(static_cast<float>(engine::Time::DeltaTime())); }

// Null means the item can't be used now: it is in someone's hand, adrift, blocked by the feature
// settings, or the asking character has been told to evacuate. A missing character or carrier
// skips only the evacuation test.
const InteractiveItem::InteractionOption* CarryableItem::GetInteraction(InteractiveItemUser* forCharacter) {
    if (m_currentState == CarryableState::Carried || m_detachedFromShip) return nullptr;
    if (GameFeatureBlockSettings::Current().m_blockEquipmentRacks) return nullptr;
    if (CarryableItemCarrier* carrier = forCharacter ? forCharacter->GetCarrier() : nullptr;
        carrier && carrier->IsToldToEvacuate())
        return nullptr;
    return &m_getInteraction;
}

// While the item sits in a rack slot, characters walk to the rack's interaction positions instead
// of the item's own. The two getters below both decide by this.
const EquipmentRack* CarryableItem::HoldingRack() const {
    return m_currentState == CarryableState::OnRack && m_currentSlot ? m_currentSlot->m_parentRack : nullptr;
}

const std::vector<engine::Handle<InteractionPosition>>& CarryableItem::GetAllInteractionStartPositions() const {
    if (const EquipmentRack* rack = HoldingRack()) return rack->GetAllInteractionStartPositions();
    return InteractiveItem::GetAllInteractionStartPositions();
}

InteractionPosition* CarryableItem::GetInteractionStartPosition() const {
    if (const EquipmentRack* rack = HoldingRack()) return rack->GetInteractionStartPosition();
    return InteractiveItem::GetInteractionStartPosition();
}

void CarryableItem::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    // The character may be gone by the time the contract finishes, or may have no carrier; then
    // the item stays where it is.
    InteractiveItemUser* user = ic.m_forCharacter.Get();
    if (CarryableItemCarrier* carrier = user ? user->GetCarrier() : nullptr) PickUp(*carrier);
}

// --- State changes -----------------------------------------------------------------------------

void CarryableItem::SetPhysicsEnabled(bool enabled) {
    // Repeated calls must do nothing, because a real switch zeroes the velocity and would stop an
    // item already in motion.
    if (enabled == m_physicsCurrentlyEnabled) return;
    m_physicsCurrentlyEnabled = enabled;
    SetActive(m_physicsEnabledTransform, enabled);
    if (engine::RigidBody* body = m_rigidBody.Get()) {
        body->SetIsKinematic(!enabled);
        // Each switch clears the velocity, so code that wants to launch the item has to turn
        // physics on first and set the velocity afterwards, as Drop does.
        body->SetVelocity({});
        if (enabled)
            body->WakeUp();
        else
            body->Sleep();
    }
}

void CarryableItem::SetSoftColliderEnabled(bool enabled) {
    if (enabled == m_softColliderEnabled) return;
    m_softColliderEnabled = enabled;
    SetActive(m_softColliderHierarchy, enabled);
}

void CarryableItem::PickUp(CarryableItemCarrier& carrier) {
    SetPhysicsEnabled(false);
    // Taking an item from a rack with another in hand swaps the two. The carried one is dropped
    // first, then put in the slot if the rack accepts its kind; if not, it stays dropped.
    if (EquipmentRackSlot* slot = m_currentSlot; slot && carrier.GetCarriedItem()) {
        CarryableItem* other = carrier.GetCarriedItem();
        carrier.DropItem();
        if (slot->m_parentRack && slot->m_parentRack->CanStoreItemType(*other)) {
            // The slot's record is written here because PutOnRack sets only the item's side of the
            // link.
            slot->m_currentlyStoredItem = other;
            other->PutOnRack(slot);
            m_currentSlot = nullptr;  // the swap: the slot is the other item's now
        }
    }
    ForcePickUp(carrier);
}

// Skips the swap and puts the item straight into the carrier's hands. OnPickUp comes last, so
// listeners find the item already parented, marked as carried and out of its slot.
void CarryableItem::ForcePickUp(CarryableItemCarrier& carrier) {
    carrier.PickUpItem(this);
    m_currentState = CarryableState::Carried;
    SetCarriedState(carrier);
    SetActive(m_itemDroppedOnBoardHierarchy, false);
    OnPickUp.Invoke(&carrier);
}

void CarryableItem::EmptySlot() {
    // The item's own link is cleared in any case. The slot is emptied only if it still names this
    // item, so one that has passed to another item is left alone.
    EquipmentRackSlot* slot = m_currentSlot;
    m_currentSlot = nullptr;
    if (!slot || slot->m_currentlyStoredItem.Get() != this) return;
    slot->m_currentlyStoredItem = nullptr;
    if (slot->m_parentRack) slot->m_parentRack->UpdateRackSlots();
}

// Turns the item by the inverse of its grip's rotation, so the grip lines up with the hand: a grip
// turned 90 degrees about one axis turns the item back by 90. Without a holder transform the item
// stays where it is, but the hand is still recorded.
void CarryableItem::ParentToHand(const CarryableItemCarrier& carrier, CarryingHand hand) {
    if (engine::Transform* holder = carrier.GetHoldItemTransform(hand)) {
        GetTransform().SetParent(holder, false);
        GetTransform().SetLocalPosition({});
        const engine::Transform* grip = m_handOffsetTransform.Get();
        GetTransform().SetLocalRotation(grip ? engine::Quaternion::Inverse(grip->GetLocalRotation())
                                             : engine::Quaternion::Identity);
    }
    m_currentCarryingHand = hand;
}

void CarryableItem::SetHandOverride(const CarryableItemCarrier& carrier, CarryingHand hand) {
    // Nothing to do unless the item is carried and the hand really changes. The visual's offset
    // was set in SetCarriedState and fits either hand, so only the parent moves.
    if (m_currentState != CarryableState::Carried || hand == m_currentCarryingHand) return;
    ParentToHand(carrier, hand);
}

void CarryableItem::SetCarriedState(CarryableItemCarrier& carrier) {
    SetPhysicsEnabled(false);
    EmptySlot();
    // Each pick-up starts in the item's default hand; an earlier SetHandOverride does not carry
    // over.
    ParentToHand(carrier, m_carryingHand);
    if (engine::Transform* visual = GetVisual()) {
        const engine::Transform* grip = m_handOffsetTransform.Get();
        // Shifts the visual by the opposite of the grip's offset: a grip at {0, 0.3, 0.1} puts the
        // visual at {0, -0.3, -0.1}. Without a grip it sits at the root.
        visual->SetLocalPosition(grip ? grip->GetLocalPosition() * -1.0f : Vector3{});
        visual->SetLocalRotation(engine::Quaternion::Identity);
    }
    SetActive(m_turnOffHierarchyWhenCarried, false);
}

// Places the item as ParentToHand and SetCarriedState do, with the rack attachment in the grip's
// role. A null slot, or one without a position, leaves the item where it is but still marks it as
// racked. The caller has to fill in the slot's stored item, since only the item's link is set
// here.
void CarryableItem::PutOnRack(EquipmentRackSlot* slot) {
    SetPhysicsEnabled(false);
    m_currentSlot = slot;
    if (slot && slot->m_position) {
        GetTransform().SetParent(slot->m_position.Get(), false);
        GetTransform().SetLocalPosition({});
        const engine::Transform* attach = m_rackAttackTransform.Get();
        GetTransform().SetLocalRotation(attach ? engine::Quaternion::Inverse(attach->GetLocalRotation())
                                               : engine::Quaternion::Identity);
    }
    if (engine::Transform* visual = GetVisual()) {
        const engine::Transform* attach = m_rackAttackTransform.Get();
        visual->SetLocalPosition(attach ? attach->GetLocalPosition() * -1.0f : Vector3{});
        visual->SetLocalRotation(engine::Quaternion::Identity);
    }
    m_currentState = CarryableState::OnRack;
    SetActive(m_itemDroppedOnBoardHierarchy, false);
    SetActive(m_turnOffHierarchyWhenCarried, true);
    OnPlaceOnRack.Invoke();
}

// Moves the root to its new parent and place, then puts the visual back at its old world pose. The
// gap between the two becomes the visual's local offset, which is why RecordDropStart follows each
// call: Animate starts from that offset, and without this step the item would jump to its resting
// place.
void CarryableItem::ParentKeepingVisual(engine::Transform* parent, const Vector3& localPosition) {
    engine::Transform* visual = GetVisual();
    const Vector3 visualPosition = visual ? visual->GetPosition() : Vector3{};
    const engine::Quaternion visualRotation = visual ? visual->GetRotation() : engine::Quaternion::Identity;
    GetTransform().SetParent(parent, true);
    GetTransform().SetLocalPosition(localPosition);
    GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    if (visual) visual->SetPositionAndRotation(visualPosition, visualRotation);
}

void CarryableItem::RecordDropStart() {
    if (const engine::Transform* visual = GetVisual()) {
        m_originalLocalPosition = visual->GetLocalPosition();
        m_originalLocalRotation = visual->GetLocalRotation();
    }
}

// Chooses between three places: the away-team level if there is one, a deck square if the carrier
// finds one and the item is inside a room, and otherwise space. In all three, OnDrop is raised
// after the item has been placed.
void CarryableItem::Drop(CarryableItemCarrier* carrier) {
    SetPhysicsEnabled(true);
    // The state must be set before AttachToShip or DetachFromShip, because both skip moving the
    // item unless it is loose.
    m_currentState = CarryableState::LooseItem;
    if (engine::Transform* level = AwayTeamLevelLink::GetLevelTransform()) {
        AttachToShip();
        // The drop point is the item's world point in the level's own frame, one unit up in it.
        Vector3 local = level->InverseTransformPoint(GetTransform().GetPosition());
        local.y = 1.0f;
        ParentKeepingVisual(level, local);
        RecordDropStart();
        OnDrop.Invoke(carrier);
        SetActive(m_turnOffHierarchyWhenCarried, true);
        return;
    }
    Vector3 centre;
    const bool square = carrier && carrier->FindDropSquareCentre(centre);
    // A square alone is not enough: an item that is in no known room goes out into space as well.
    if (!square || !GetRoomArea()) {
        GetTransform().SetParent(nullptr, true);  // off the carrier's hand before it drifts away
        DetachFromShip();
        if (carrier && carrier->IsExternalLaddering())
            if (engine::RigidBody* body = m_rigidBody.Get()) {
                const ShipSystems* ship = CurrentShip(*this);
                // Pushes the item off along the ship's up direction at 5 relative to the ship.
                // Adding the ship's own velocity keeps a moving ship from changing that parting
                // speed.
                body->SetVelocity((ship ? ship->GetTransform().GetUp() : Vector3::Up) * 5.0f +
                                  ShipInteriorServices::Get().GetShipVelocity());
            }
        OnDrop.Invoke(carrier);
        SetActive(m_turnOffHierarchyWhenCarried, true);
        return;
    }
    AttachToShip();
    // Restarts the drop animation, whose clock still holds the time of whatever the item did
    // before.
    m_t = 0.0f;
    const ShipSystems* ship = CurrentShip(*this);
    // The root goes to the centre of the square at height 0 at once. If the item was let go 0.4 to
    // the side and 1.1 up, the visual starts with that offset and glides in.
    ParentKeepingVisual(ship ? ship->GetLooseItemsTransform() : nullptr, {centre.x, 0.0f, centre.z});
    RecordDropStart();
    OnDrop.Invoke(carrier);
    SetActive(m_turnOffHierarchyWhenCarried, true);
}

// Puts the item down where it is, without a carrier. It ends on the centre of its grid square like
// a normal drop, but raises no OnDrop.
void CarryableItem::SetInstantDropped() {
    SetPhysicsEnabled(true);
    m_currentState = CarryableState::LooseItem;
    AttachToShip();
    m_t = 0.0f;
    const ShipSystems* ship = CurrentShip(*this);
    const Vector3 shipLocal =
        ship ? ship->GetTransform().InverseTransformPoint(GetTransform().GetPosition()) : GetTransform().GetPosition();
    // Off the grid it stays over the point it was set down at.
    Vector3 centre = shipLocal;
    TractorBeamServices::Get().GetGridSquareCentre(shipLocal, centre);
    ParentKeepingVisual(ship ? ship->GetLooseItemsTransform() : nullptr, {centre.x, 0.0f, centre.z});
    RecordDropStart();
}

// Does nothing for items that don't use balance. Elsewhere in this code -1 is written for an item
// aboard and 0 for one adrift.
void CarryableItem::SetBalanceValue(float value) {
    if (m_useBalance) ShipInteriorServices::Get().SetBalanceInfluencerValue(m_balance.Get(), value);
}

// Clears the adrift state whatever the item is doing, but moves it only when loose, since a
// carried or racked item already has its parent. A loose one goes under the ship's loose items,
// loses its speed and can no longer be grabbed by the tractor beam.
void CarryableItem::AttachToShip() {
    SetBalanceValue(-1.0f);
    m_detachedFromShip = false;
    if (m_currentState != CarryableState::LooseItem) return;
    SetActive(m_itemDroppedOnBoardHierarchy, true);
    if (const ShipSystems* ship = CurrentShip(*this))
        if (engine::Transform* loose = ship->GetLooseItemsTransform()) GetTransform().SetParent(loose, true);
    if (engine::RigidBody* body = m_rigidBody.Get()) body->SetVelocity({});
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get()) grabbable->SetGrabbable(false, false);
}

// A second call does nothing, so TickMotion can call this on each step while an open door is
// touched. A carried or racked item is only marked as adrift and keeps its parent.
void CarryableItem::DetachFromShip() {
    if (m_detachedFromShip) return;
    SetBalanceValue(0.0f);
    m_detachedFromShip = true;
    if (m_currentState != CarryableState::LooseItem) return;
    SetActive(m_itemDroppedOnBoardHierarchy, false);
    TractorBeamServices& space = TractorBeamServices::Get();
    GetTransform().SetParent(space.GetSpaceHierarchy(), true);
    // Out there the tractor beam can fetch it back.
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get()) {
        grabbable->SetGrabbable(true, true);
        space.RecordMissionArea(grabbable);
    }
}

void CarryableItem::ForceAwayTeamDetach() {
    if (m_detachedFromShip) return;
    // Physics goes on before the velocity is set below, since switching it on clears the velocity.
    SetPhysicsEnabled(true);
    m_detachedFromShip = true;
    // It leaves the level the way the suction last carried it.
    if (engine::RigidBody* body = m_rigidBody.Get()) body->SetVelocity(m_purgeTravelVel);
    if (m_currentState == CarryableState::LooseItem) SetActive(m_itemDroppedOnBoardHierarchy, false);
}

// The newest room that still exists wins. In a doorway where both A and B have been entered the
// answer is B, and once B is left it is A again.
ShipRoomArea* CarryableItem::GetRoomArea() const {
    for (auto it = m_allShipRoomAreas.rbegin(); it != m_allShipRoomAreas.rend(); ++it)
        if (ShipRoomArea* room = it->Get()) return room;
    return nullptr;
}

// Removes one entry for each exit, so a room that was entered twice stays listed until it has been
// left twice.
void CarryableItem::LeaveArea(ShipRoomArea* room) {
    auto it = std::find(m_allShipRoomAreas.begin(), m_allShipRoomAreas.end(), engine::Handle<ShipRoomArea>(room));
    if (it != m_allShipRoomAreas.end()) m_allShipRoomAreas.erase(it);
}

void CarryableItem::EnterArea(ShipRoomArea* room) { m_allShipRoomAreas.emplace_back(room); }

void CarryableItem::ExternalDoorCollision(ShipExternalDoor* door) { m_externalDoorCollision = door; }

void CarryableItem::ExternalDoorCollisionEnd(ShipExternalDoor* door) {
    // Only the remembered door is forgotten, so leaving an earlier door after touching the next
    // one does not lose the new contact.
    if (m_externalDoorCollision.Get() == door) m_externalDoorCollision = nullptr;
}

// --- Motion ------------------------------------------------------------------------------------

void CarryableItem::RestoreGravity() {
    RecordDropStart();
    m_t = 0.0f;
}

void CarryableItem::TickMotion(float dt) {
    // Tested before the physics check, so an item without physics, such as one being carried, is
    // also marked as adrift at an open outer door.
    if (const ShipExternalDoor* door = m_externalDoorCollision.Get(); door && door->IsOpen()) DetachFromShip();
    if (!m_physicsCurrentlyEnabled) return;
    engine::RigidBody* body = m_rigidBody.Get();
    if (m_detachedFromShip) {
        if (!body) return;
        Vector3 v = body->GetVelocity();
        // Takes off a quarter of the speed per second, which is 0.5% in a step of 0.02 s. From a
        // speed of 5 it takes about 6.4 s to fall below 1. The clamp keeps a very long step from
        // reversing the motion.
        v = v - v * engine::Mathf::Clamp01(0.25f * dt);
        body->SetVelocity(v);
        // Below a speed of 1 the drift ends: switching physics off also clears what speed is left,
        // and later steps return early. The soft collider is switched on at that point.
        if (v.Magnitude() < 1.0f) {
            SetPhysicsEnabled(false);
            SetSoftColliderEnabled(true);
        }
        return;
    }
    // An item being sucked out gets neither gravity nor the drop animation in that step.
    if (Suction(dt)) return;
    const ShipSystems* ship = CurrentShip(*this);
    if (body) {
        const Vector3 down = ship ? ship->GetTransform().GetUp() * -1.0f : Vector3::Up * -1.0f;
        // Gravity pulls along the ship's own down direction, so it stays right when the ship is
        // tilted. The change is scaled by the step and, as a velocity change, does not depend on
        // mass.
        body->AddForce(down * c_gravityValue * dt, engine::ForceMode::VelocityChange);
    }
    Animate(dt);
}

// Returns true whenever the room is purging objects, even if no direction was found and the item
// stays put. The way out follows the ship's navigation mesh, so the item is led along walkable
// routes and not straight through walls.
bool CarryableItem::Suction(float dt) {
    const ShipRoomArea* room = GetRoomArea();
    const ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
    if (!air || !air->IsPurgingObjects()) return false;
    const ShipSystems* ship = CurrentShip(*this);
    Vector3 velocity;
    NavMeshArea* area = ship ? ship->GetDefaultNavMeshArea() : nullptr;
    if (engine::NavMeshSurface* surface = area ? area->GetNavMeshSurface() : nullptr) {
        const Vector3 world = GetTransform().GetPosition();
        Vector3 start = PositionConverter::WorldToNavMeshPoint(world);
        // Start and corners are compared flat, so height plays no part in choosing the direction.
        start.y = 0.0f;
        const Vector3 goal = PositionConverter::WorldToNavMeshPoint(air->GetPullToPosition(world));
        engine::NavMeshPath path;
        surface->CalculatePath(start, goal, -1, path);
        for (const Vector3& corner : path.corners) {
            Vector3 flat = corner - start;
            flat.y = 0.0f;
            // Passes over corners within 0.2 of the item, such as the path's own starting point,
            // which would give no useful direction. The first corner beyond that sets the course.
            if (flat.Magnitude() <= 0.2f) continue;
            velocity = PositionConverter::NavMeshDirectionToWorldDirection(flat.Normalized()) * m_vacuumSpeed;
            break;
        }
    }
    // Only a real movement is remembered, so a step without a path does not erase the velocity
    // that ForceAwayTeamDetach hands on.
    if (velocity.SqrMagnitude() > 0.0f) m_purgeTravelVel = velocity;
    GetTransform().SetPosition(GetTransform().GetPosition() + velocity * dt);
    return true;
}

void CarryableItem::Animate(float dt) {
    engine::Transform* visual = GetVisual();
    const ShipSystems* ship = CurrentShip(*this);
    const ShipGravityGenerator* gravity = ship ? ship->GetGravityGenerator() : nullptr;
    // An away-team level, or a ship without a generator, counts as having gravity.
    const bool hasGravity = AwayTeamLevelLink::GetLevelTransform() || !gravity || gravity->WasGravityOnLastFrame();
    if (hasGravity) {
        // A bounce time of 0 counts as already finished, which puts the item at rest at once.
        const float bounce = m_dropBounceTime > 0.0f ? m_t / m_dropBounceTime : 1.0f;
        const float u = engine::Mathf::Clamp01(bounce);
        const float c = m_yDropCurve.Evaluate(bounce);
        m_t += dt;
        // Eases the sideways glide in and out: a quarter of the way through the time s is about
        // 0.16, halfway it is 0.5. An offset of 0.4 is then 0.2 at half time and 0 at the end.
        const float s = 3 * u * u - 2 * u * u * u;
        const float x = m_originalLocalPosition.x * (1 - s);
        const float z = m_originalLocalPosition.z * (1 - s);
        if (engine::GameObject* marker = m_itemDroppedOnBoardHierarchy.Get())
            marker->GetTransform().SetLocalPosition({x, 0.01f, z});
        if (!visual) return;
        const float y =
            m_originalLocalPosition.y + (m_normalHeight - m_originalLocalPosition.y) * engine::Mathf::Clamp01(1 - c);
        visual->SetLocalPosition({x, y, z});
        // The turn has its own length, a share of the bounce time: 0.5 of 0.8 s finishes it after
        // 0.4 s. A length of 0 asks for the final rotation at once.
        const float turn = m_rotationCompleteAt * m_dropBounceTime;
        visual->SetLocalRotation(engine::Quaternion::Lerp(
            m_originalLocalRotation, engine::Quaternion::Euler(m_dropRotationEuler), turn > 0.0f ? m_t / turn : 1.0f));
        return;
    }
    // Without gravity the same clock serves as the phase of the bobbing, which repeats about every
    // 6.3 seconds.
    m_t += dt;
    if (!visual) return;
    const float h = m_noGravityHeightMin +
                    engine::Mathf::Clamp01(0.5f * std::sin(m_t) + 0.5f) * (m_noGravityHeightMax - m_noGravityHeightMin);
    const Vector3 p = visual->GetLocalPosition();
    // Closes a fraction dt of the gap each step, about 2% at 0.02 s, so the visual drifts towards
    // the bobbing height and the root's centre without a jump. The rotation below builds on the
    // last one, so the item tumbles on.
    visual->SetLocalPosition(p + (Vector3{0, h, 0} - p) * dt);
    visual->SetLocalRotation(visual->GetLocalRotation() * engine::Quaternion::Euler(8 * dt, 9.3f * dt, 13.4f * dt));
}

void CarryableItem::WriteColour(int32_t propertyId, const engine::Color& colour) {
    // Rewritten each frame the room's light moves (an alert's pulse): the list's storage is kept.
    static thread_local std::vector<engine::Renderer*> renderers;
    renderers.clear();
    GetGameObject().GetComponentsInChildren(renderers, true);
    // Added to what the renderer's block already holds (its model's tint).
    for (engine::Renderer* renderer : renderers) renderer->SetPropertyBlockColor(propertyId, colour);
    // The vector lives on between calls, so it is emptied to hold no pointers to renderers that
    // may be gone by the next one.
    renderers.clear();
}

// Takes the colours of the item's room, or the outside ones when it is in none. Each colour is
// compared with the last one written, so finding and updating all renderers is paid for only when
// a colour really changes.
void CarryableItem::UpdateLighting() {
    static const int32_t rimId = engine::Material::PropertyToID("_RimColorPRD");
    static const int32_t highlightId = engine::Material::PropertyToID("_HighlightColorPRD");
    static const int32_t shadowId = engine::Material::PropertyToID("_ShadowColorPRD");
    const ShipRoomArea* room = GetRoomArea();
    const engine::Color rim = room ? room->GetEmissiveLighting() : m_outsideRimColor;
    const engine::Color highlight = room ? room->GetHighlightLighting() : m_outsideHighlightColor;
    const engine::Color shadow = room ? room->GetShadowLighting() : m_outsideShadowColor;
    if (rim != m_previousColorRim) {
        WriteColour(rimId, rim);
        m_previousColorRim = rim;
    }
    if (highlight != m_previousColorHighlight) {
        WriteColour(highlightId, highlight);
        m_previousColorHighlight = highlight;
    }
    if (shadow != m_previousColorShadow) {
        WriteColour(shadowId, shadow);
        m_previousColorShadow = shadow;
    }
}

void CarryableItem::RegisterSpawnedInMission() {
    if (m_registeredAsSpawnedInMission) return;
    ShipSystems* ship = CurrentShip(*this);
    // Leaves the flag unset when there is no ship, so a later call can still register the item.
    if (!ship) return;
    m_registeredAsSpawnedInMission = true;
    ship->RegisterCarryable(this);
    if (ShipGravityGenerator* gravity = ship->GetGravityGenerator())
        gravity->OnGravityRestored.Subscribe(this, &CarryableItem::RestoreGravity);
    SetPointableName(ship->GetAndIncreaseEquipmentIndex());
}

// Undoes RegisterSpawnedInMission and does nothing for an item that never registered. The flag is
// cleared first, so OnDestroy can call this even after an earlier deregistration.
void CarryableItem::DeregisterFromShipSystems() {
    if (!m_registeredAsSpawnedInMission) return;
    m_registeredAsSpawnedInMission = false;
    if (ShipSystems* ship = CurrentShip(*this)) {
        ship->DeregisterCarryable(this);
        if (ShipGravityGenerator* gravity = ship->GetGravityGenerator())
            gravity->OnGravityRestored.Unsubscribe(this, &CarryableItem::RestoreGravity);
    }
}

void CarryableItem::OnDestroy() {
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamObject.Get(); grabbable && m_tractorBeamSubscribed) {
        grabbable->OnTractorBeamGrab.Unsubscribe(this, &CarryableItem::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Unsubscribe(this, &CarryableItem::OnTractorBeamRelease);
    }
    m_tractorBeamSubscribed = false;
    DeregisterFromShipSystems();
    // The base class goes last, after this class has withdrawn its own subscriptions and
    // registration.
    InteractiveItem::OnDestroy();
}

// Builds a name from the category and the ship's running number: a medical kit with index 3
// becomes MEDICALKIT3. Other categories keep whatever name they have.
void CarryableItem::SetPointableName(int index) {
    const char* word = nullptr;
    switch (m_category) {
        case CarryableItemCategory::ProjectileWeapon:
            word = "PHASERIFLE";
            break;
        case CarryableItemCategory::FireExtinguisher:
            word = "EXTINGUISHER";
            break;
        case CarryableItemCategory::MedicalKit:
            word = "MEDICALKIT";
            break;
        case CarryableItemCategory::SpaceSuit:
            word = "SPACESUIT";
            break;
        default:
            return;
    }
    if (auto* pointable = dynamic_cast<NamedPointable*>(m_namedPointable.Get()))
        pointable->SetName(word + std::to_string(index));
}

// --- Sensing -----------------------------------------------------------------------------------

void CarryableItemTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_carriableItem", m_carriableItem);
}

void CarryableItemTrigger::Awake() {
    // A trigger with no item assigned in content serves the item above it in the hierarchy.
    if (!m_carriableItem) m_carriableItem = GetGameObject().GetComponentInParent<CarryableItem>();
}

void CarryableItemTrigger::OnTriggerEnter(engine::Collider& other) {
    CarryableItem* item = m_carriableItem.Get();
    if (!item) return;
    // Room and door are looked up separately because one object may carry both. LeaveArea and
    // ExternalDoorCollisionEnd undo these on exit.
    if (auto* room = other.GetGameObject().GetComponent<ShipRoomArea>()) item->EnterArea(room);
    if (auto* door = other.GetGameObject().GetComponent<ShipExternalDoor>()) item->ExternalDoorCollision(door);
}

void CarryableItemTrigger::OnTriggerExit(engine::Collider& other) {
    CarryableItem* item = m_carriableItem.Get();
    if (!item) return;
    if (auto* room = other.GetGameObject().GetComponent<ShipRoomArea>()) item->LeaveArea(room);
    if (auto* door = other.GetGameObject().GetComponent<ShipExternalDoor>()) item->ExternalDoorCollisionEnd(door);
}

// --- Medical kit -------------------------------------------------------------------------------

void MedicalKit::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_item", m_item);
    engine::Field(v, "m_charges", m_charges);
}

// Follows the item's events to know who is carrying the kit. OnDestroy withdraws both handlers in
// case the item outlives this component.
void MedicalKit::Awake() {
    if (!m_item) m_item = GetComponent<CarryableItem>();
    if (CarryableItem* item = m_item.Get()) {
        item->OnPickUp.Subscribe(this, &MedicalKit::OnPickup);
        item->OnDrop.Subscribe(this, &MedicalKit::OnDropped);
    }
}

void MedicalKit::OnDestroy() {
    if (CarryableItem* item = m_item.Get()) {
        item->OnPickUp.Unsubscribe(this, &MedicalKit::OnPickup);
        item->OnDrop.Unsubscribe(this, &MedicalKit::OnDropped);
    }
}

// Counts a use and ends the kit with its last one: with 3 charges the first two calls return early
// and the third destroys the item.
void MedicalKit::UseCharge() {
    ++m_chargesUsed;
    if (m_chargesUsed < m_charges) return;
    CarryableItem* item = m_item.Get();
    // Dropped before it is destroyed, so the carrier isn't left holding an item that is gone. The
    // check skips a carrier who already holds something else.
    if (m_carriedBy && item && m_carriedBy->GetCarriedItem() == item) m_carriedBy->DropItem();
    m_carriedBy = nullptr;
    if (item)
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&item->GetGameObject());
}
