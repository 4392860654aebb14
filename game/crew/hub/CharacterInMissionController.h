// What a crew member is doing in a mission: it turns the player's orders into instructions and
// keeps the station it sits at (or is entering), the station to go back to after an interruption,
// the item it carries and the progress of its current action. It also answers the health state's
// fall, death and revival.
//
// Ordering a crew member to a station (or to any usable item):
//     if (const auto* option = station->GetInteraction(avatar))
//         avatar->GetInMissionController()->GiveInteractionOrder(station->CreateContract(avatar, *option));
// The crew member first leaves any station it sits at (wait for the station, exit animation), then
// walks to the station's nearest interaction position, through doors and airlocks, and runs the
// contract; a station's contract finishes at once and seats it with the sit-down animation.
// `station->GetOccupiedBy()` answers the crew member from the end of that animation on.
// A walk order: GiveWalkOrder(worldTarget, area).
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/interaction/InteractiveItem.h"

class CarryableItem;
class TractorBeamGrabbableObject;
class CharacterAvatar;
class CharacterHealthState;
class InstructionRunner;
class InteractionPosition;
class NavMeshArea;
class Station;
namespace engine {
class GameObject;
}

class CharacterInMissionController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Orders. Each cancels whatever cancellable instructions are queued; leaving a station runs
    // first and cannot be cancelled.
    void GiveInteractionOrder(InteractiveItem::ContractPtr contract);
    // `targetPosition` in world space. Refused at a station that cannot be left.
    void GiveWalkOrder(const engine::Vector3& targetPosition, NavMeshArea* targetNavMeshArea);
    // Away-team levels have no ship frame: the target is used as it is.
    void GiveAwayTeamWalkOrder(const engine::Vector3& targetPosition, NavMeshArea* targetNavMeshArea);
    // Orders the crew member back to its return-to station; false (and the station forgotten when
    // it offers nothing now) when there is none to go to.
    bool TryReturnToStation();

    // Takes the seat. At once: seated and scaled now. Otherwise the station is current and the
    // sit-down animation tells it the character is fully in when it ends.
    void EnterStation(Station* station, bool immediate, InteractionPosition* ip);
    // Nothing when the station keeps its occupant or the character is already leaving. Otherwise
    // the station is no longer current; at once the seat is free now, else after the station is
    // ready and the exit animation has played. `doReturnTo` remembers it as the return-to station.
    void LeaveStation(Station* station, bool immediate, bool doReturnTo);
    // The station it sits at or is entering; none while walking or leaving.
    Station* GetCurrentStation() const;
    // The current station only once the station says the character is fully in.
    Station* GetCurrentStationFullySeated() const;
    void SetCurrentStation(Station* station);
    Station* GetReturnToStation() const;
    bool IsLeavingStation() const { return m_isLeavingStation; }
    void SetLockedToStation(bool locked) { m_isLockedToStation = locked; }
    bool IsLockedToStation() const { return m_isLockedToStation; }
    bool EnteredWhileReravidsNearby() const { return m_enteredWhileReravidsNearby; }

    // The item in hand, or none.
    CarryableItem* GetCurrentCarriedItem() const;
    CarryableItem* GetCarriedItem() const { return GetCurrentCarriedItem(); }
    // Drops what it carries first.
    void PickUpItem(CarryableItem* item);
    // Lets the item fall where the character stands; nothing when it carries nothing.
    void DropItem();
    // Only records the item (the carryable has already done its part).
    void SetCarriedItem(CarryableItem* item);

    // No icon is none.
    void SetCurrentActionProgress(float progress, bool inProgress, std::optional<std::string> icon);
    float GetCurrentActionProgress() const { return m_currentProgress; }
    bool IsActionInProgress() const { return m_isActionInProgress; }
    const std::optional<std::string>& GetProgressActionIcon() const { return m_currentProgressIcon; }

    void MarkAsSpeaking(bool speaking);
    bool IsMarkedAsSpeaking() const { return m_markedAsSpeaking; }
    void SetShouldEvacuate(bool evacuate) { m_shouldEvacuate = evacuate; }
    bool GetShouldEvacuate() const { return m_shouldEvacuate; }
    // The field-of-view finders hear a character that has just attacked on board; scaled seconds
    // since then, the largest float when it never has.
    void NotifyDidAttackOnBoardTarget() { m_timeSinceLastAttackedOnBoardTarget = 0.0f; }
    float GetTimeSinceLastAttackedOnBoardTarget() const { return m_timeSinceLastAttackedOnBoardTarget; }

    // The per-frame step (Update runs it with the frame's scaled time).
    void Tick(float deltaTime);

    CharacterAvatar* GetAvatar() const;
    InstructionRunner* GetInstructionRunner() const;
    CharacterHealthState* GetHealthState() const;
    TractorBeamGrabbableObject* GetTractorBeamGrabbable() const;

    // Scene data; each falls back to the component of that type on the same object.
    engine::Handle<CharacterAvatar> m_avatar;
    // The avatar beside this one when none is authored: found on first use, not on every tick.
    mutable engine::Handle<CharacterAvatar> m_ownAvatar;
    engine::Handle<InstructionRunner> m_instructions;
    engine::Handle<CharacterHealthState> m_healthState;
    // What the tractor beam grabs while the character floats in space; the hub's when none.
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamGrabbable;
    // Nearer the ship than this a floating character cannot be grabbed.
    float m_grabbableDistance = 25.0f;
    engine::Handle<engine::GameObject> m_characterShadow;

    engine::Handle<Station> m_currentStation;
    engine::Handle<Station> m_returnToStation;
    engine::Handle<CarryableItem> m_currentlyCarriedItem;
    bool m_shouldEvacuate = false;
    // 0..1.
    float m_currentProgress = 0.0f;
    std::optional<std::string> m_currentProgressIcon;
    bool m_isActionInProgress = false;
    bool m_isLockedToStation = false;
    bool m_markedAsSpeaking = false;
    bool m_enteredWhileReravidsNearby = false;
    bool m_isLeavingStation = false;
    // The largest float until it first attacks.
    float m_timeSinceLastAttackedOnBoardTarget = std::numeric_limits<float>::max();

private:
    void OnIncapacitated(const DamageInformation* info);
    void OnDead(const DamageInformation* info);
    void OnRevive();
    void Queue(std::shared_ptr<class InstructionBase> instruction);
    void SetShadowVisible(bool visible);

    engine::Handle<CharacterHealthState> m_subscribedHealth;
    bool m_reservedFallInstructions = false;  // blocks kept for the instructions a fall queues
    engine::SubscriptionId m_incapacitatedSubscription = 0;
    engine::SubscriptionId m_deadSubscription = 0;
    engine::SubscriptionId m_reviveSubscription = 0;
};
