/*
 * Turns orders, falls and revivals into instructions on the character's queue, and keeps the
 * records of its seat and carried item in step with them. An order first leaves the current
 * station and then queues its own instruction; a seat is taken or left either at once or through
 * animation instructions whose callbacks do the final bookkeeping. The current station is set
 * before the sit-down and cleared before the stand-up, so it runs ahead of what the station itself
 * reports. Those callbacks run later, so they hold handles and look their objects up again. Health
 * events are heard from Start until OnDestroy.
 */
#include "game/crew/hub/CharacterInMissionController.h"

#include <limits>
#include <memory>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "game/crew/health/CharacterInstructionDead.h"
#include "game/crew/health/CharacterInstructionIncapacitated.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/instructions/CharacterInstructionWaitForStationReady.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CharacterInMissionController);

void CharacterInMissionController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_instructions", m_instructions);
    engine::Field(v, "m_healthState", m_healthState);
    engine::Field(v, "m_tractorBeamGrabbable", m_tractorBeamGrabbable);
    engine::Field(v, "m_grabbableDistance", m_grabbableDistance);
    engine::Field(v, "m_characterShadow", m_characterShadow);
}

// The authored handle wins. The cached one goes empty when its avatar is destroyed, so the next
// call searches again and can find a replacement. While the object has no avatar at all, each call
// repeats the search.
CharacterAvatar* CharacterInMissionController::GetAvatar() const {
    if (CharacterAvatar* avatar = m_avatar.Get()) return avatar;
    if (!m_ownAvatar) m_ownAvatar = GetComponent<CharacterAvatar>();
    return m_ownAvatar.Get();
}

// Without an authored runner the avatar is asked on each call and nothing is cached, so a runner
// wired to the avatar later is picked up. Null when there is no avatar either, which callers must
// test for.
InstructionRunner* CharacterInMissionController::GetInstructionRunner() const {
    if (InstructionRunner* runner = m_instructions.Get()) return runner;
    const CharacterAvatar* avatar = GetAvatar();
    return avatar ? avatar->GetInstructionRunner() : nullptr;
}

CharacterHealthState* CharacterInMissionController::GetHealthState() const {
    if (CharacterHealthState* health = m_healthState.Get()) return health;
    const CharacterAvatar* avatar = GetAvatar();
    return avatar ? avatar->GetHealthState() : nullptr;
}

void CharacterInMissionController::Start() {
    // A character without a health state neither listens nor reserves, and OnDestroy then has
    // nothing to undo.
    CharacterHealthState* health = GetHealthState();
    if (!health) return;
    // Remembered apart from m_healthState, so that OnDestroy unsubscribes from the very object
    // subscribed to here even if GetHealthState would answer another one by then.
    m_subscribedHealth = health;
    m_incapacitatedSubscription =
        health->OnIncapacitated.Subscribe(this, &CharacterInMissionController::OnIncapacitated);
    m_deadSubscription = health->OnDead.Subscribe(this, &CharacterInMissionController::OnDead);
    // Room for what a fall queues, so falling mid-fight allocates nothing.
    InstructionMemory::Get().Reserve<CharacterInstructionIncapacitated>(1);
    InstructionMemory::Get().Reserve<CharacterInstructionDead>(1);
    // Lets OnDestroy give back exactly what was taken, also when Start never ran or returned
    // early.
    m_reservedFallInstructions = true;
    m_reviveSubscription = health->OnRevive.Subscribe(this, &CharacterInMissionController::OnRevive);
}

void CharacterInMissionController::OnDestroy() {
    if (m_reservedFallInstructions) {
        // The negative counts take back the one block of each kind asked for in Start.
        // InstructionMemory is shared, so giving back without having reserved would eat into the
        // room kept for other characters.
        InstructionMemory::Get().Reserve<CharacterInstructionIncapacitated>(-1);
        InstructionMemory::Get().Reserve<CharacterInstructionDead>(-1);
        m_reservedFallInstructions = false;
    }
    // The health state may have been destroyed first; the handle is then empty and there is
    // nothing left to unsubscribe from.
    if (CharacterHealthState* health = m_subscribedHealth.Get()) {
        health->OnIncapacitated.Unsubscribe(m_incapacitatedSubscription);
        health->OnDead.Unsubscribe(m_deadSubscription);
        health->OnRevive.Unsubscribe(m_reviveSubscription);
    }
    m_subscribedHealth.Reset();
}

TractorBeamGrabbableObject* CharacterInMissionController::GetTractorBeamGrabbable() const {
    if (TractorBeamGrabbableObject* grabbable = m_tractorBeamGrabbable.Get()) return grabbable;
    const CharacterAvatar* avatar = GetAvatar();
    return avatar ? avatar->GetTractorBeamGrabbable() : nullptr;
}

void CharacterInMissionController::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void CharacterInMissionController::Tick(float deltaTime) {
    // The largest float means "never attacked" and is left exactly as it is. After an attack sets
    // it to 0 it counts up: three ticks of 0.1 give about 0.3. This comes before the avatar test,
    // so the time also runs while there is no avatar.
    if (m_timeSinceLastAttackedOnBoardTarget < std::numeric_limits<float>::max())
        m_timeSinceLastAttackedOnBoardTarget += deltaTime;
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    const CharacterMovementController* movement = avatar->GetMovementController();
    const bool loose =
        movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::ExternalLoose;
    // Repeated on every tick spent adrift, so an order given meanwhile is called off at the next
    // tick as well.
    if (loose)
        if (InstructionRunner* runner = GetInstructionRunner()) runner->CancelAll();
    // The beam may take a floating character only once it has drifted clear of the ship.
    if (TractorBeamGrabbableObject* grabbable = GetTractorBeamGrabbable()) {
        // Without a ship there is no distance to judge and the character is not grabbable. The
        // distance is taken to the ship's origin and must be greater than the limit: with 25, a
        // character at exactly 25 is still refused and one at 25.1 is allowed.
        const engine::Transform* ship = PositionConverter::GetCurrentShip();
        const bool clear =
            loose && ship &&
            (avatar->GetTransform().GetPosition() - ship->GetPosition()).Magnitude() > m_grabbableDistance;
        // Set on both outcomes, so a character that drifts near again or comes back aboard stops
        // being grabbable.
        grabbable->SetGrabbable(clear, false);
    }
    // A space suit carried is a space suit worn.
    const CarryableItem* carried = GetCurrentCarriedItem();
    // Derived from the item in hand on each tick rather than at pick-up or drop, so it follows
    // every way the item can change, SetCarriedItem and a destroyed item included.
    if (CharacterGraphics* graphics = avatar->GetGraphics())
        graphics->SetSpacesuit(carried &&
                               carried->GetItemCategory() == CarryableItem::CarryableItemCategory::SpaceSuit);
    if (const CarryableItem* item = carried)
        if (CharacterAnimation* animation = avatar->GetAnimation()) {
            // A character with a projectile weapon gets no rifle pose while a station is current,
            // which includes the whole sit-down. It then falls through to the extinguisher test,
            // which its category fails, so no holding pose is requested at all.
            if (item->GetItemCategory() == CarryableItem::CarryableItemCategory::ProjectileWeapon &&
                !GetCurrentStation())
                animation->SetIsHoldingRifle();
            else if (item->GetItemCategory() == CarryableItem::CarryableItemCategory::FireExtinguisher)
                animation->SetIsHoldingExtinguisher();
        }
}

// Orders

void CharacterInMissionController::Queue(std::shared_ptr<InstructionBase> instruction) {
    // `true` has the runner cancel what it can before adding this one. Without a runner the
    // instruction is simply dropped.
    if (InstructionRunner* runner = GetInstructionRunner()) runner->QueueAction(std::move(instruction), true);
}

void CharacterInMissionController::GiveInteractionOrder(InteractiveItem::ContractPtr contract) {
    if (!contract) return;
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    // A new order replaces the intention to go back. TryReturnToStation also ends here, so the
    // remembered station is spent as soon as the order towards it is given.
    m_returnToStation.Reset();
    // If the station cannot be left, LeaveStation returns without queueing anything; the
    // interaction is queued all the same and the character keeps its seat. A walk order is refused
    // in that case.
    if (Station* station = GetCurrentStation()) LeaveStation(station, false, false);
    Queue(MakeInstruction<CharacterInstructionInteractWithItem>(avatar, std::move(contract)));
}

void CharacterInMissionController::GiveWalkOrder(const engine::Vector3& targetPosition,
                                                 NavMeshArea* targetNavMeshArea) {
    // The conversion to nav-mesh space happens here and only here; GiveAwayTeamWalkOrder must be
    // given a point that needs none.
    GiveAwayTeamWalkOrder(PositionConverter::WorldToNavMeshPoint(targetPosition), targetNavMeshArea);
}

void CharacterInMissionController::GiveAwayTeamWalkOrder(const engine::Vector3& targetPosition,
                                                         NavMeshArea* targetNavMeshArea) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    if (Station* station = GetCurrentStation()) {
        // Asked before leaving because LeaveStation returns no result: without this test a refused
        // leave would go unnoticed and the walk would be queued for a character still in its seat.
        if (!station->CanLeaveStation()) return;
        LeaveStation(station, false, false);
    }
    // Unlike an interaction order, a walk leaves m_returnToStation alone, so TryReturnToStation
    // still works after it.
    Queue(MakeInstruction<CharacterInstructionWalkToLocation>(avatar, targetPosition, targetNavMeshArea, false));
}

bool CharacterInMissionController::TryReturnToStation() {
    Station* station = m_returnToStation.Get();
    CharacterAvatar* avatar = GetAvatar();
    if (!station || !avatar) return false;
    // Asked afresh, since another character may have taken the seat in the meantime.
    const InteractiveItem::InteractionOption* option = station->GetInteraction(avatar);
    if (!option) {
        m_returnToStation.Reset();
        return false;
    }
    GiveInteractionOrder(station->CreateContract(avatar, *option));
    return true;
}

// Stations

Station* CharacterInMissionController::GetCurrentStation() const { return m_currentStation.Get(); }

Station* CharacterInMissionController::GetCurrentStationFullySeated() const {
    Station* station = m_currentStation.Get();
    return station && station->IsFullyInStation(GetAvatar()) ? station : nullptr;
}

void CharacterInMissionController::SetCurrentStation(Station* station) { m_currentStation = station; }

Station* CharacterInMissionController::GetReturnToStation() const { return m_returnToStation.Get(); }

void CharacterInMissionController::SetShadowVisible(bool visible) {
    if (engine::GameObject* shadow = m_characterShadow.Get()) shadow->SetActive(visible);
}

namespace {
// A station may name another transform for its crew to hang on; that one is then passed for both
// arguments, while the station's own transform goes without a second.
void LockToStation(CharacterMovementController* movement, Station& station) {
    if (!movement) return;
    if (engine::Transform* parent = station.GetStationCrewParentOverrideTransform())
        movement->LockMovement(parent, parent);
    else
        movement->LockMovement(&station.GetTransform(), nullptr);
}

void SetUniformScale(engine::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }

// The result is compared with targets' world positions, so it has to be in world space too; the
// converter answers in that space, and the plain transform serves characters without one.
engine::Vector3 WorldPositionOf(const CharacterAvatar& character) {
    if (const PositionConverter* converter = character.GetPositionConverter()) return converter->GetWorldPosition();
    return character.GetTransform().GetPosition();
}

// Whether some target of the enemy team (a boarder, say) is that close to a point.
bool EnemyTargetWithin(const engine::Vector3& at, float distance) {
    // No manager counts as nobody near. The limit itself is included: with 7.5, a target at 7.5
    // counts and one at 8 does not. Entries whose target has been destroyed are skipped.
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return false;
    for (const engine::Handle<OnBoardTarget>& entry : manager->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (const OnBoardTarget* target = entry.Get();
            target && (target->GetWorldPosition() - at).Magnitude() <= distance)
            return true;
    return false;
}

constexpr float c_reravidsNearbyDistance = 7.5f;
constexpr float c_seatLerpTime = 0.25f;
constexpr float c_scaleLerpTime = 1.0f;
}  // namespace

void CharacterInMissionController::EnterStation(Station* station, bool immediate, InteractionPosition* ip) {
    CharacterAvatar* avatar = GetAvatar();
    if (!station || !avatar) return;
    SetShadowVisible(false);
    // Judged before the seat moves the character, and overwritten on each entry, so the answer of
    // an earlier sitting never lingers.
    m_enteredWhileReravidsNearby = EnemyTargetWithin(WorldPositionOf(*avatar), c_reravidsNearbyDistance);
    // Done before the new station becomes current, so a drop handler still sees the state from
    // before the entry. A standing station lets the character keep its item.
    if (!station->IsStandingStation()) DropItem();
    m_currentStation = station;
    const std::string trigger = station->GetEnterStationTrigger();
    if (immediate) {
        // The immediate path does in one go what the animated path spreads out: occupant, trigger,
        // lock and scale are all set before it returns, and nothing is queued.
        station->SetImmediateInStation(avatar);
        if (CharacterAnimation* animation = avatar->GetAnimation(); animation && !trigger.empty())
            animation->DoTrigger(trigger);
        LockToStation(avatar->GetMovementController(), *station);
        SetUniformScale(GetTransform(), station->GetCrewMemberRootScale());
        return;
    }
    // Sits down on the spot, blending onto the seat's standing point; only once the animation has
    // played is it on the seat and the station's occupant.
    const bool mirror = ip && ip->GetMirrorAnimations();
    // The standing point is chosen from where the character is now. It may be null, and the
    // animation then gets no transform to blend onto.
    InteractionPosition* seat = station->GetInteractionStartPosition(WorldPositionOf(*avatar));
    engine::Handle<Station> target(station);
    auto sitDown = MakeInstruction<CharacterInstructionAnimationNonInterruptable>(
        avatar,
        [target, avatar = engine::Handle<CharacterAvatar>(avatar)] {
            // Station or character may be destroyed while the animation plays; the seat is then
            // left untouched. The lock and scale come before SetFullyInStation, so whoever hears
            // of the new occupant finds it already in place.
            Station* s = target.Get();
            CharacterAvatar* a = avatar.Get();
            if (!s || !a) return;
            LockToStation(a->GetMovementController(), *s);
            SetUniformScale(a->GetTransform(), s->GetCrewMemberRootScale());
            s->SetFullyInStation(a);
        },
        [mirror](CharacterAvatar* a) {
            if (CharacterAnimation* animation = a->GetAnimation()) {
                if (mirror) animation->SetFlipped();
                animation->SetAtStation();
            }
        },
        nullptr,
        [trigger](CharacterAvatar* a) {
            // Locked to no parent while the animation plays; the callback at its end replaces this
            // with the lock to the station.
            if (CharacterMovementController* movement = a->GetMovementController())
                movement->LockMovement(nullptr, nullptr);
            if (CharacterAnimation* animation = a->GetAnimation(); animation && !trigger.empty())
                animation->DoTrigger(trigger);
        },
        trigger, seat ? &seat->GetTransform() : nullptr, c_seatLerpTime, station->GetCrewMemberRootScale(),
        c_scaleLerpTime);
    Queue(std::move(sitDown));
}

void CharacterInMissionController::LeaveStation(Station* station, bool immediate, bool doReturnTo) {
    CharacterAvatar* avatar = GetAvatar();
    // m_isLeavingStation stays set until the exit animation's end callback, so a second call
    // during the exit cannot queue the wait and the animation again.
    if (!station || !avatar || !station->CanLeaveStation() || m_isLeavingStation) return;
    // Takes m_currentStation, so it must run before the resets below. When `doReturnTo` is false
    // an already remembered station is kept.
    if (doReturnTo) m_returnToStation = m_currentStation;
    SetShadowVisible(true);
    if (immediate) {
        m_currentStation.Reset();
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->UnlockMovementToDefault(false);
        SetUniformScale(GetTransform(), 1.0f);
        // Told last, when the character is already unlocked, back at scale 1 and no longer has
        // this station as its current one.
        station->FinishLeavingStation(avatar);
        return;
    }
    m_isLeavingStation = true;
    m_currentStation.Reset();
    // Picks a standing point at random, so the exit need not be where the character came in; its
    // mirroring goes with the exit animation.
    InteractionPosition* exitAt = station->GetInteractionStartPositionRandom();
    const bool mirror = exitAt && exitAt->GetMirrorAnimations();
    const std::string trigger = station->GetExitStationTrigger();
    engine::Handle<Station> target(station);
    engine::Handle<CharacterInMissionController> self(this);
    engine::Handle<InteractionPosition> standAt(exitAt);
    // Neither can be cancelled, so queueing the second (cancelling others) keeps the first.
    Queue(MakeInstruction<CharacterInstructionWaitForStationReady>(avatar, station, [target, self] {
        Station* s = target.Get();
        CharacterInMissionController* c = self.Get();
        if (s && c) s->StartLeavingStation(c->GetAvatar());
    }));
    Queue(MakeInstruction<CharacterInstructionAnimationNonInterruptable>(
        avatar,
        [target, self, standAt] {
            CharacterInMissionController* c = self.Get();
            CharacterAvatar* a = c ? c->GetAvatar() : nullptr;
            if (!a) return;
            if (CharacterMovementController* movement = a->GetMovementController()) {
                // The warp comes before the unlock, so that the character is released at the exit
                // point and not in the seat. Without an exit point it is unlocked where it is.
                if (const InteractionPosition* at = standAt.Get())
                    movement->WarpToPosition(true,
                                             PositionConverter::WorldToNavMeshPoint(at->GetTransform().GetPosition()),
                                             at->GetTransform().GetRotation(), engine::Vector3::Up);
                movement->UnlockMovementToDefault(false);
            }
            SetUniformScale(c->GetTransform(), 1.0f);
            // Cleared before the station frees the seat, so code reacting to FinishLeavingStation
            // sees a character that has finished leaving and may enter a station again.
            c->m_isLeavingStation = false;
            if (Station* s = target.Get()) s->FinishLeavingStation(a);
        },
        [mirror](CharacterAvatar* a) {
            if (CharacterAnimation* animation = a->GetAnimation(); animation && mirror) animation->SetFlipped();
        },
        nullptr,
        [trigger, target](CharacterAvatar* a) {
            if (CharacterAnimation* animation = a->GetAnimation(); animation && !trigger.empty())
                animation->DoTrigger(trigger);
            if (Station* s = target.Get()) s->StartLeavingAnimation(a);
        },
        trigger, nullptr, 0.0f, 1.0f, c_scaleLerpTime));
}

// Carried item

CarryableItem* CharacterInMissionController::GetCurrentCarriedItem() const { return m_currentlyCarriedItem.Get(); }

void CharacterInMissionController::SetCarriedItem(CarryableItem* item) { m_currentlyCarriedItem = item; }

void CharacterInMissionController::PickUpItem(CarryableItem* item) {
    // Picking up the item already in hand must not drop it. Passing null empties the hand, the
    // same as DropItem.
    if (item != GetCurrentCarriedItem()) DropItem();
    m_currentlyCarriedItem = item;
}

namespace {
// The character's hands, whichever component is them: the drop lands where they can see.
CarryableItemCarrier* HandsOf(const CharacterAvatar* avatar) {
    if (!avatar) return nullptr;
    // The carrier is an interface and not a component type, so the components are tried one by one
    // and the first that implements it is taken. Null, when there are none, is passed on to Drop.
    for (const auto& component : avatar->GetGameObject().GetComponents())
        if (auto* hands = dynamic_cast<CarryableItemCarrier*>(component.get())) return hands;
    return nullptr;
}
}  // namespace

void CharacterInMissionController::DropItem() {
    CarryableItem* item = m_currentlyCarriedItem.Get();
    if (!item) return;
    // Forgotten first: a drop handler may destroy the item or hand over another.
    m_currentlyCarriedItem.Reset();
    item->Drop(HandsOf(GetAvatar()));
}

// Progress and flags

void CharacterInMissionController::SetCurrentActionProgress(float progress, bool inProgress,
                                                            std::optional<std::string> icon) {
    // The three are replaced together, so an icon from an earlier action does not outlive it. The
    // progress is stored as given, without clamping.
    m_currentProgress = progress;
    m_isActionInProgress = inProgress;
    m_currentProgressIcon = std::move(icon);
}

void CharacterInMissionController::MarkAsSpeaking(bool speaking) {
    if (m_markedAsSpeaking != speaking) m_markedAsSpeaking = speaking;
}

// Health

void CharacterInMissionController::OnIncapacitated(const DamageInformation*) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    // Remembers the seat for OnRevive. The exit instructions are queued first and cannot be
    // cancelled, so the fall queued below waits behind them: wait, exit animation, then
    // incapacitated.
    if (Station* station = GetCurrentStation()) LeaveStation(station, false, true);
    DropItem();
    Queue(MakeInstruction<CharacterInstructionIncapacitated>(avatar));
    if (SpeechPrioritiser* speech = SpeechPrioritiser::Instance())
        speech->RequestNewSpeechYelp(StaticSpeechSets::CrewmanIncapacitatedSelf, avatar);
}

void CharacterInMissionController::OnDead(const DamageInformation*) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    // The same sequence as a fall, but the seat is not remembered.
    if (Station* station = GetCurrentStation()) LeaveStation(station, false, false);
    DropItem();
    Queue(MakeInstruction<CharacterInstructionDead>(avatar));
}

void CharacterInMissionController::OnRevive() {
    // Emptied before the order back is given; cancelling afterwards would take that order away
    // again.
    if (InstructionRunner* runner = GetInstructionRunner()) runner->CancelAll();
    TryReturnToStation();
}
