/*
 * Turns the drop and stow buttons into orders for the character given by SetUp. Stowing and its
 * hover preview share one search, GetNearestRack, so for the same state the path shown leads to
 * the rack the order would use. Racks are measured in nav mesh space, while the path is handed to
 * the hub in the ship's local space. The ship and the hub are looked up at each call, and where
 * one is absent the step that needs it is skipped.
 */
#include "game/control/panels/CarryableItemPanel.h"

#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CarryableItemPanel);

namespace {

ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

// Without a player ship the world point comes back unchanged.
engine::Vector3 ToShipLocal(const engine::Vector3& world) {
    const ShipSystems* ship = PlayerShip();
    return ship ? ship->GetTransform().InverseTransformPoint(world) : world;
}

// The rack's interaction position nearest `who`, or the rack itself without one.
engine::Vector3 RackStandingPoint(EquipmentRack& rack, const CharacterAvatar* who) {
    const InteractionPosition* at =
        who ? rack.GetInteractionStartPosition(who->GetTransform().GetPosition()) : rack.GetInteractionStartPosition();
    return at ? at->GetPosition() : rack.GetTransform().GetPosition();
}

}  // namespace

void CarryableItemPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dropButton", m_dropButton);
    engine::Field(v, "m_stowButton", m_stowButton);
    engine::Field(v, "m_titleText", m_titleText);
}

void CarryableItemPanel::Start() {
    if (UISelectable* drop = m_dropButton.Get()) drop->OnClick.Subscribe(this, &CarryableItemPanel::DoDrop);
    if (UISelectable* stow = m_stowButton.Get()) {
        stow->OnClick.Subscribe(this, &CarryableItemPanel::DoStow);
        stow->OnHover.Subscribe(this, &CarryableItemPanel::PreviewStowPath);
        stow->OnHoverEnd.Subscribe(this, &CarryableItemPanel::EndPreview);
        // Away from the ship there are no racks.
        if (MissionAwayTeamServices::Get().IsAwayTeamMode()) stow->SetInteractionEnabled(false);
    }
}

void CarryableItemPanel::OnDestroy() {
    if (UISelectable* drop = m_dropButton.Get()) drop->OnClick.Unsubscribe(this, &CarryableItemPanel::DoDrop);
    if (UISelectable* stow = m_stowButton.Get()) {
        stow->OnClick.Unsubscribe(this, &CarryableItemPanel::DoStow);
        stow->OnHover.Unsubscribe(this, &CarryableItemPanel::PreviewStowPath);
        stow->OnHoverEnd.Unsubscribe(this, &CarryableItemPanel::EndPreview);
    }
}

// May be called again for another character or item. A null item leaves the title text as it was.
void CarryableItemPanel::SetUp(CharacterAvatar* forCharacter, CarryableItem* item) {
    m_characterAvatar = forCharacter;
    m_item = item;
    if (TextSetter* title = m_titleText.Get(); title && item) {
        // The away team's gizmos and artifacts have no name: their title stays blank.
        ProcessedStringPtr name = item->GetItemName();
        title->SetText(name ? name : ProcessedString::Empty());
    }
}

CharacterAvatar* CarryableItemPanel::GetCharacter() const { return m_characterAvatar.Get(); }

CarryableItem* CarryableItemPanel::GetItem() const { return m_item.Get(); }

void CarryableItemPanel::DoDrop() {
    CharacterAvatar* character = m_characterAvatar.Get();
    if (CharacterInMissionController* controller = character ? character->GetInMissionController() : nullptr)
        controller->DropItem();
}

// Walks to each rack that qualifies are computed and compared, so the cost grows with the number
// of racks, and it is paid on every call.
EquipmentRack* CarryableItemPanel::GetNearestRack() const {
    CharacterAvatar* character = m_characterAvatar.Get();
    const ShipSystems* ship = PlayerShip();
    CharacterMovementController* movement = character ? character->GetMovementController() : nullptr;
    if (!character || !ship || !movement) return nullptr;
    EquipmentRack* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    CharacterMovementController::WalkPath path;
    for (const auto& handle : ship->GetAllRacks()) {
        EquipmentRack* rack = handle.Get();
        // A rack is passed over when it is gone, full, or has no interaction for this character;
        // these tests come before the path search, which is the larger job.
        if (!rack || rack->GetFreeSlots() <= 0 || !rack->GetInteraction(character)) continue;
        const engine::Vector3 target = PositionConverter::WorldToNavMeshPoint(RackStandingPoint(*rack, character));
        // One path object serves all racks, so the former rack's path is cleared first.
        path.Clear();
        movement->GetWalkPath(target, rack->GetContainerArea(), path);
        // A rack the character cannot walk to is no choice.
        const float length = path.m_isValid ? path.GetPathLength() : std::numeric_limits<float>::max();
        // With walks of 7, 4 and 4 the second rack wins: the strict comparison keeps the earlier
        // of equals.
        if (!nearest || length < best) {
            nearest = rack;
            best = length;
        }
    }
    return nearest;
}

engine::Vector3 CarryableItemPanel::GetInteractionShipLocalPosition(EquipmentRack& rack) const {
    // Nearest the selected crew member, which is the panel's character while it shows.
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const CharacterAvatar* who = hub ? hub->GetCurrentlySelectedCrewCharacter() : nullptr;
    // With nobody selected, the panel's own character decides the standing point.
    return ToShipLocal(RackStandingPoint(rack, who ? who : m_characterAvatar.Get()));
}

engine::Vector3 CarryableItemPanel::GetCursorShipLocalPosition(EquipmentRack& rack) const {
    engine::Vector3 cursor = ToShipLocal(rack.GetTransform().GetPosition());
    // Set after the conversion, so the height is zero in the ship's space and not in the world's.
    cursor.y = 0.0f;
    return cursor;
}

void CarryableItemPanel::ShowStowPath(EquipmentRack& rack, bool flash) {
    if (ContextControl* hub = ContextControl::InstanceDontFetch())
        hub->DoShowPath(GetInteractionShipLocalPosition(rack), rack.GetContainerArea(),
                        GetCursorShipLocalPosition(rack), flash);
}

void CarryableItemPanel::DoStow() {
    CharacterAvatar* character = m_characterAvatar.Get();
    if (!character) return;
    // Comes before the search for a rack, so the character's queued instructions are cancelled
    // even when no rack can take the item.
    if (InstructionRunner* runner = character->GetInstructionRunner()) runner->CancelAll();
    EquipmentRack* rack = GetNearestRack();
    // Looked up again because the search returns only the rack, and the contract needs the option
    // itself.
    const InteractiveItem::InteractionOption* option = rack ? rack->GetInteraction(character) : nullptr;
    CharacterInMissionController* controller = character->GetInMissionController();
    if (!option || !controller) return;
    controller->GiveInteractionOrder(rack->CreateContract(character, *option));
    // Shown only once the order is given, with the flash that sets it apart from the hover
    // preview.
    ShowStowPath(*rack, true);
}

void CarryableItemPanel::PreviewStowPath() {
    // Searches anew at each hover event, so the preview follows a character that walks on or a
    // rack that fills up. With no rack to offer, nothing is drawn.
    if (EquipmentRack* rack = GetNearestRack()) ShowStowPath(*rack, false);
}

void CarryableItemPanel::EndPreview() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->HidePathPreview();
}
