/*
 * Connects the ship's carrying interface to a character by forwarding to the parts that hold the
 * real state. What is carried lives in the in-mission controller, positions come from the movement
 * controller or position converter, and the tactical grid picks the drop square. Each query starts
 * at the avatar handle and falls back or returns an empty answer when a link is absent, so a
 * partly built character can still be asked. The only state changed by the queries is the pair of
 * cached hold nodes.
 */
#include "game/crew/equipment/CharacterItemCarrier.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(CharacterItemCarrier);

namespace {

// Searches depth first and returns the first match, so with duplicate names the one met earliest
// in child order wins, even if a later one lies nearer the top. The starting transform's own name
// is not tested.
engine::Transform* FindDescendant(engine::Transform& parent, const std::string& name) {
    for (size_t i = 0; i < parent.GetChildCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child->GetGameObject().GetName() == name) return child;
        if (engine::Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void CharacterItemCarrier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_holdItemRightNode", m_holdItemRightNode);
    engine::Field(v, "m_holdItemLeftNode", m_holdItemLeftNode);
}

void CharacterItemCarrier::Awake() {
    // An avatar already set by scene data is kept; only an empty handle is filled from the same
    // object.
    if (!m_avatar) m_avatar = GetComponent<CharacterAvatar>();
}

// The dynamic_cast yields null both for a null carrier and for a carrier of another class, so
// callers need no check of their own beforehand.
CharacterAvatar* CharacterItemCarrier::AvatarOf(CarryableItemCarrier* carrier) {
    auto* hands = dynamic_cast<CharacterItemCarrier*>(carrier);
    return hands ? hands->GetAvatar() : nullptr;
}

CharacterInMissionController* CharacterItemCarrier::Controller() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    return avatar ? avatar->GetInMissionController() : nullptr;
}

CarryableItem* CharacterItemCarrier::GetCarriedItem() const {
    const CharacterInMissionController* controller = Controller();
    return controller ? controller->GetCarriedItem() : nullptr;
}

// The controller keeps the carried item; picking up and dropping are its own.
void CharacterItemCarrier::DropItem() {
    if (CharacterInMissionController* controller = Controller()) controller->DropItem();
}

void CharacterItemCarrier::PickUpItem(CarryableItem* item) {
    if (CharacterInMissionController* controller = Controller()) controller->PickUpItem(item);
}

engine::Transform* CharacterItemCarrier::FindHold(const std::string& node,
                                                  engine::Handle<engine::Transform>& cache) const {
    // Only a successful search fills the cache. A miss is repeated on the next call, which lets a
    // rig that appears later still be found, at the cost of walking the hierarchy again each time.
    if (!cache && !node.empty()) cache = FindDescendant(GetTransform(), node);
    return cache.Get();
}

engine::Transform* CharacterItemCarrier::GetHoldItemTransform(CarryingHand hand) const {
    const CharacterAvatar* avatar = m_avatar.Get();
    if (const CharacterGraphics* graphics = avatar ? avatar->GetGraphics() : nullptr)
        if (engine::Transform* holder = graphics->GetHoldItemTransform(hand)) return holder;
    engine::Transform* holder = hand == CarryingHand::Left ? FindHold(m_holdItemLeftNode, m_holdItemLeft)
                                                           : FindHold(m_holdItemRightNode, m_holdItemRight);
    // The result is never null, so an item can be parented to it without a check.
    return holder ? holder : &GetTransform();
}

// Asks the movement controller first, then the position converter, and converts the world position
// itself only when the avatar offers neither.
engine::Vector3 CharacterItemCarrier::GetShipLocalPosition() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    if (const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr)
        return movement->GetShipLocalPosition();
    if (const PositionConverter* converter = avatar ? avatar->GetPositionConverter() : nullptr)
        return converter->GetShipLocalPosition();
    return PositionConverter::WorldToNavMeshPoint(GetTransform().GetPosition());
}

// On false, shipLocalCentre is left as the caller passed it, so it may be read only after true.
// The same ship-local position is used to find the character's square and to choose the drop
// square from there.
bool CharacterItemCarrier::FindDropSquareCentre(engine::Vector3& shipLocalCentre) const {
    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    if (!grid) return false;
    const engine::Vector3 position = GetShipLocalPosition();
    const ShipGridSquare* square = grid->GetDropSquare(grid->GetGridSquare(position), position);
    if (!square) return false;
    shipLocalCentre = square->m_shipLocalCentrePosition;
    return true;
}

bool CharacterItemCarrier::IsExternalLaddering() const {
    const CharacterAvatar* avatar = m_avatar.Get();
    const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    // A character without a movement controller counts as not laddering.
    return movement &&
           movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::ExternalLaddering;
}

bool CharacterItemCarrier::IsToldToEvacuate() const {
    const CharacterInMissionController* controller = Controller();
    return controller && controller->GetShouldEvacuate();
}
