/*
 * Connects a usable object to its touch target, to the hub that draws paths, and to the contracts
 * of the characters sent to use it. Awake subscribes to the touch target and settles the walkable
 * area; enabling and disabling register the item with the hub and remove it. A click or hover asks
 * the hub for a character, picks a standing position near that character and has the path drawn,
 * and a click then raises OnClick. Contracts live in a shared list, and being in that list is what
 * makes a contract current: cancelling and finishing both take it out.
 */
#include "game/ship/interaction/InteractiveItem.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/interaction/ShipInteractionHub.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/navigation/WalkCollider.h"

namespace {
constexpr float c_navMeshSnapDistance = 1.0f;
constexpr const char* c_noPositionError = "No interaction position set!";

// The converter's world position takes precedence over the transform, so that the result can be
// compared with the world positions of the standing points.
engine::Vector3 CharacterWorldPosition(const InteractiveItemUser& character) {
    if (const PositionConverter* converter = character.GetPositionConverter()) return converter->GetWorldPosition();
    return character.GetTransform().GetPosition();
}

// World to the player ship's frame, outside away-team levels (which do not move).
engine::Vector3 ToPathFrame(const ShipInteractionHub& hub, const engine::Vector3& world) {
    // Away-team levels use world coordinates as they are. Aboard ship the point becomes relative
    // to the ship; without a ship object it stays in world space.
    if (AwayTeamModeState::IsAwayTeamMode()) return world;
    const engine::GameObject* ship = hub.GetPlayerShipSystemsObject();
    return ship ? ship->GetTransform().InverseTransformPoint(world) : world;
}
}  // namespace

InteractiveItem::InteractiveItem() = default;
InteractiveItem::~InteractiveItem() = default;

void InteractiveItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_selectableItem", m_selectableItem);
    engine::Field(v, "m_multiContractAllowed", m_multiContractAllowed);
    engine::Field(v, "m_interactionStartPositions", m_interactionStartPositions);
    engine::Field(v, "m_containerAreaOverride", m_containerAreaOverride);
    engine::Field(v, "m_interactionIcon3d", m_interactionIcon3d);
    engine::Field(v, "m_colliderEnable", m_colliderEnable);
    engine::Field(v, "m_useCollider", m_useCollider);
    engine::Field(v, "m_isAllInteractType", m_isAllInteractType);
    engine::Field(v, "m_isAttackCursorType", m_isAttackCursorType);
    engine::Field(v, "m_isFollowType", m_isFollowType);
    engine::Field(v, "m_checkInteractionPositionsAgainstNavMesh", m_checkInteractionPositionsAgainstNavMesh);
}

void InteractiveItem::Awake() {
    if (InteractiveItemUISelectable* selectable = m_selectableItem.Get()) {
        m_hasSelectableItem = true;
        // Remembers the object the subscriptions were made on, so OnDestroy unsubscribes from that
        // one even if m_selectableItem has been pointed elsewhere since.
        m_subscribedSelectable = selectable;
        m_clickSubscription = selectable->OnClick.Subscribe([this] { OnSelectableClick(); });
        m_hoverSubscription = selectable->OnHoverPreviewPath.Subscribe([this] { PreviewHoverPath(); });
    }
    if (m_interactionIcon3d) m_hasInteractionIcon3d = true;
    // An area set in the data wins. Otherwise the away-team level or the player ship supplies one;
    // outside a mission the handle stays empty, and GetInteractionNavMeshArea then warns and
    // returns null. CreateContract copies the area, so a later change does not reach contracts
    // already made.
    if (!m_containerAreaOverride) {
        if (ShipInteractionHub* hub = ShipInteractionHub::FindInMission()) {
            if (AwayTeamModeState::IsAwayTeamMode()) {
                if (WalkCollider* walk = AwayTeamLevelLink::GetLevelWalkCollider())
                    m_containerAreaOverride = walk->GetNavMeshArea();
            } else if (engine::GameObject* shipObject = hub->GetPlayerShipSystemsObject()) {
                if (ShipSystems* ship = shipObject->GetComponent<ShipSystems>())
                    m_containerAreaOverride = ship->GetDefaultNavMeshArea();
            }
        }
    }
}

void InteractiveItem::OnEnable() {
    if (ShipInteractionHub* hub = ShipInteractionHub::FindInMission()) hub->RegisterInteractive(*this);
}

void InteractiveItem::OnDisable() {
    if (ShipInteractionHub* hub = ShipInteractionHub::FindInMission()) hub->RemoveInteractive(*this);
}

void InteractiveItem::OnDestroy() {
    // The touch target may outlive the item; it must not call back into it.
    if (InteractiveItemUISelectable* selectable = m_subscribedSelectable.Get()) {
        selectable->OnClick.Unsubscribe(m_clickSubscription);
        selectable->OnHoverPreviewPath.Unsubscribe(m_hoverSubscription);
    }
    m_subscribedSelectable.Reset();
}

InteractiveItemUISelectable* InteractiveItem::GetSelectable() const { return m_selectableItem.Get(); }

// Contracts

void InteractiveItem::RemoveContract(const InteractionContract& ic) {
    // Contracts are matched by address, and one that is not in the list is ignored. Erasing drops
    // the list's share of ownership, so a caller without its own pointer must not touch the
    // contract afterwards.
    auto it = std::find_if(m_currentContracts.begin(), m_currentContracts.end(),
                           [&](const ContractPtr& held) { return held.get() == &ic; });
    if (it != m_currentContracts.end()) m_currentContracts.erase(it);
}

void InteractiveItem::CancelContract(InteractionContract& ic) {
    // The character is reached through the contract, so this comes before the removal, which may
    // free it.
    if (InteractiveItemUser* character = ic.m_forCharacter.Get()) character->ClearActionProgress();
    RemoveContract(ic);
}

InteractiveItem::ContractPtr InteractiveItem::CreateContract(InteractiveItemUser* forCharacter,
                                                             const InteractionOption& io) {
    // An item that allows a single contract gives it to the newcomer: if A holds it and B is sent,
    // A's progress is cleared and A's contract leaves the list before B's is added.
    if (!m_currentContracts.empty() && !m_multiContractAllowed) {
        // Held by a local reference: the cancel step removes it from the list.
        ContractPtr displaced = m_currentContracts.front();
        CancelContract(*displaced);
    }
    auto contract = std::make_shared<InteractionContract>();
    // The contract keeps the address of the option, not a copy, so the option must outlive it. A
    // member such as the rack's m_storeItem meets this as long as the item exists.
    contract->m_io = &io;
    contract->m_forCharacter = forCharacter;
    contract->m_forItem = this;
    contract->m_navMeshArea = m_containerAreaOverride;
    contract->m_previousStation = forCharacter ? forCharacter->GetCurrentStation() : nullptr;
    m_currentContracts.push_back(contract);
    return contract;
}

bool InteractiveItem::StartContract(InteractionContract& ic, InteractionPosition* ip) {
    StartContractInternal(ic, ip);
    // True tells the caller that the use is over as soon as it starts. A contract without an
    // option counts as not instant.
    return ic.m_io && ic.m_io->m_isInstant;
}

void InteractiveItem::FinishContract(InteractionContract& ic, InteractionPosition* ip) {
    // The derived class does its finishing work while the contract is still listed, so
    // HasContractBeenCancelled is still false for it during that step.
    FinishContractInternal(ic, ip);
    RemoveContract(ic);
}

bool InteractiveItem::HasContractBeenCancelled(const InteractionContract& ic) const {
    // Absence from the list is the whole test, so a finished contract reports true here just like
    // a cancelled one.
    return std::none_of(m_currentContracts.begin(), m_currentContracts.end(),
                        [&](const ContractPtr& held) { return held.get() == &ic; });
}

// Touch target and icon

void InteractiveItem::ApplyInteractive(bool enabled) {
    if (InteractiveItemUISelectable* selectable = m_selectableItem.Get()) selectable->SetInteractionEnabled(enabled);
    if (m_useCollider)
        if (engine::Collider* collider = m_colliderEnable.Get()) collider->SetEnabled(enabled);
    // The animator is told about changes alone: m_hierarchyIsEnabled holds the last state sent, so
    // repeated calls with the same value leave the icon as it is.
    if (m_hasInteractionIcon3d && enabled != m_hierarchyIsEnabled) {
        if (engine::Animator* icon = m_interactionIcon3d.Get()) icon->SetBool("IsShowing", enabled);
        m_hierarchyIsEnabled = enabled;
    }
}

// The derived class decides through GetInteraction: a null option for this character switches the
// item off, so a full rack, for example, stops reacting to touch.
void InteractiveItem::SetInteractive(InteractiveItemUser* ca) { ApplyInteractive(GetInteraction(ca) != nullptr); }

void InteractiveItem::SetInteractive() { ApplyInteractive(true); }

void InteractiveItem::SetNotInteractive() {
    if (InteractiveItemUISelectable* selectable = m_selectableItem.Get()) selectable->SetInteractionEnabled(false);
    if (m_hasInteractionIcon3d && m_hierarchyIsEnabled) {
        if (engine::Animator* icon = m_interactionIcon3d.Get()) icon->SetBool("IsShowing", false);
        m_hierarchyIsEnabled = false;
    }
}

// Positions

InteractionPosition* InteractiveItem::GetInteractionStartPosition(const engine::Vector3& worldPosition) {
    // A destroyed position is never handed out. Counted in place: this runs for every line of
    // sight to a seated crew member, every frame.
    const auto& positions = GetAllInteractionStartPositions();
    InteractionPosition* only = nullptr;
    size_t live = 0;
    for (const auto& handle : positions)
        if (InteractionPosition* position = handle.Get()) {
            only = position;
            ++live;
        }
    // A single live position is returned at once, with no mesh check, and its offset stays as it
    // was.
    if (live == 1) return only;
    if (live == 0) {
        engine::Log::Error(c_noPositionError, this);
        return nullptr;
    }
    InteractionPosition* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& handle : positions) {
        InteractionPosition* candidate = handle.Get();
        if (!candidate) continue;
        const engine::Vector3 origin = candidate->GetTransform().GetPosition();
        engine::Vector3 point = origin;
        if (m_checkInteractionPositionsAgainstNavMesh) {
            // Meshes answer in the ship's frame.
            engine::NavMeshHit hit;
            // A candidate with no mesh within the snap distance drops out. If all of them do, the
            // result is null without a logged error, so callers need their own fallback.
            if (!engine::Navigation::SamplePosition(PositionConverter::WorldToNavMeshPoint(origin), hit,
                                                    c_navMeshSnapDistance, engine::Navigation::kAllAreas))
                continue;
            point = PositionConverter::NavMeshToWorldPoint(hit.position);
            // Stores the snap so that GetPosition returns the snapped point: an origin at x = 2
            // with a hit at x = 2.5 gets an offset of 0.5. Measuring from the bare origin keeps
            // repeated calls from adding up. Candidates that lose the distance comparison are
            // rewritten too.
            candidate->SetOffsetPosition(point - origin);
        }
        const float distance = engine::Vector3::Distance(point, worldPosition);
        // The strict comparison lets the earlier position win a tie: at distances 3, 2 and 2 the
        // second is chosen.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

InteractionPosition* InteractiveItem::GetInteractionStartPositionRandom() const {
    if (m_interactionStartPositions.empty()) {
        engine::Log::Error(c_noPositionError, this);
        return nullptr;
    }
    const int32_t count = static_cast<int32_t>(m_interactionStartPositions.size());
    // The list is not filtered for live positions here, so the result can be null even when the
    // list has entries.
    return m_interactionStartPositions[static_cast<size_t>(engine::SharedRandom::Range(0, count))].Get();
}

InteractionPosition* InteractiveItem::GetInteractionStartPosition() const {
    if (m_interactionStartPositions.empty()) {
        engine::Log::Error(c_noPositionError, this);
        return nullptr;
    }
    return m_interactionStartPositions.front().Get();
}

engine::Vector3 InteractiveItem::GetInteractionWorldPosition(InteractiveItemUser* avatar) {
    // With a character the nearest position is chosen, which may rewrite offsets; without one the
    // first in the list is used.
    InteractionPosition* position =
        avatar ? GetInteractionStartPosition(CharacterWorldPosition(*avatar)) : GetInteractionStartPosition();
    if (!position) {
        engine::Log::Warning("No interaction position: using the item's own position", this);
        return GetTransform().GetPosition();
    }
    return position->GetPosition();
}

NavMeshArea* InteractiveItem::GetInteractionNavMeshArea() const {
    NavMeshArea* area = m_containerAreaOverride.Get();
    if (!area) engine::Log::Warning("Interactive item without a walkable area", this);
    return area;
}

void InteractiveItem::TriggerClick() {
    if (!OnClick.Empty()) OnClick.Invoke(this);
}

// Click and path preview

bool InteractiveItem::PathPreviewPoints(InteractiveItemUser& character, engine::Vector3& standingPoint,
                                        engine::Vector3& cursor) {
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    if (!hub) return false;
    InteractionPosition* position = GetInteractionStartPosition(CharacterWorldPosition(character));
    const engine::Vector3 itemPosition = GetTransform().GetPosition();
    // Both points are converted from world space to the frame of the path. A missing position
    // falls back to the item itself, so false means that there is no hub, not that there is no
    // place to stand.
    standingPoint = ToPathFrame(*hub, position ? position->GetPosition() : itemPosition);
    cursor = ToPathFrame(*hub, itemPosition);
    // Flattened after the conversion, so zero is the height in the path's frame; aboard ship that
    // is the ship's own plane, not the world's.
    cursor.y = 0.0f;
    return true;
}

void InteractiveItem::OnSelectableClick() {
    if (OnClick.Empty()) return;
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    InteractiveItemUser* character = hub ? hub->GetRelevantInteractionCrewCharacter(*this) : nullptr;
    if (!character) return;
    // Drawing the path runs code outside this class. The handle shows afterwards whether the item
    // still exists, before its members are used again.
    engine::Handle<InteractiveItem> self(this);
    engine::Vector3 standingPoint, cursor;
    if (PathPreviewPoints(*character, standingPoint, cursor)) {
        hub->DoShowPath({standingPoint, m_containerAreaOverride.Get(), cursor, true,
                         m_isAllInteractType ? nullptr : character, m_isAllInteractType, m_isAttackCursorType,
                         m_isFollowType, &GetTransform()});
    }
    if (!self) return;
    if (m_hasInteractionIcon3d)
        if (engine::Animator* icon = m_interactionIcon3d.Get()) icon->SetTrigger("OnSelect");
    // Raised last, after the path and the icon, so nothing here touches the item once the
    // listeners have run.
    OnClick.Invoke(this);
}

void InteractiveItem::PreviewHoverPath() {
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    if (!hub) return;
    InteractiveItemUser* character = hub->GetRelevantInteractionCrewCharacter(*this);
    // With nobody to send, a path left from an earlier hover is removed.
    if (!character) {
        hub->HidePathPreview();
        return;
    }
    engine::Vector3 standingPoint, cursor;
    if (!PathPreviewPoints(*character, standingPoint, cursor)) return;
    hub->DoShowPath({standingPoint, m_containerAreaOverride.Get(), cursor, false,
                     m_isAllInteractType ? nullptr : character, m_isAllInteractType, m_isAttackCursorType,
                     m_isFollowType, &GetTransform()});
    // On a single-contract item aboard ship, sending this character would displace the current
    // holder, so the holder's path is shown as well. Contracts whose character is gone or is the
    // hovering one are passed over.
    if (!AwayTeamModeState::IsAwayTeamMode() && !m_multiContractAllowed) {
        for (const ContractPtr& contract : m_currentContracts) {
            InteractiveItemUser* other = contract->m_forCharacter.Get();
            if (!other || other == character) continue;
            // The other character's way to its own nearest position, without the offset.
            InteractionPosition* position = GetInteractionStartPosition(CharacterWorldPosition(*other));
            const engine::Vector3 target =
                ToPathFrame(*hub, position ? position->GetTransform().GetPosition() : GetTransform().GetPosition());
            hub->ShowSecondPath(*other, target, m_containerAreaOverride.Get(), cursor);
            return;
        }
    }
    // Reached when no other holder was found, or when second paths do not apply; it clears one
    // left by an earlier hover.
    hub->HideSecondPathPreview();
}
