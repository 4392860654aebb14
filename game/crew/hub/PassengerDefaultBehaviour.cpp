/*
 * Picks at most one errand per tick for an idle passenger, in a fixed order: evacuate, run from a
 * visible enemy, go to the medical bay, find a seat. Tick first checks that the passenger may
 * decide at all, and React then adds flight from fire or an alarm on top. Bay and seats both go
 * through TryUse, where a contract on a station is the claim that keeps two passengers from
 * heading for the same one.
 */
#include "game/crew/hub/PassengerDefaultBehaviour.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/idle/CharacterInstructionDoRunAwayFromAlarm.h"
#include "game/crew/idle/CharacterInstructionDoRunAwayFromEnemy.h"
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/idle/IdleEvacuation.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(PassengerDefaultBehaviour);

namespace {

using StationType = ShipStations::StationType;

ShipStations* CurrentStations() {
    ShipSystems* ship = PositionConverter::GetShipSystems();
    return ship ? ship->GetShipStations() : nullptr;
}

// A null station matches no type, so the current station of a standing passenger can be passed in
// unchecked.
bool IsType(const Station* station, StationType type) { return station && station->GetStationType() == type; }

// Queues a walk to `item` and its use when it offers the passenger something and nobody uses it.
bool TryUse(CharacterAvatar& avatar, Station* item) {
    const InteractiveItem::InteractionOption* option = item ? item->GetInteraction(&avatar) : nullptr;
    // A contract means someone has claimed the item, even if still walking there. With one bay and
    // two hurt passengers, the first one's contract turns the second away.
    if (!option || !item->GetCurrentContracts().empty()) return false;
    CharacterInMissionController* controller = avatar.GetInMissionController();
    // Leaves the present seat only once the new place is known to be available; doing it earlier
    // could make the passenger stand up for nothing.
    if (Station* seat = controller->GetCurrentStation()) controller->LeaveStation(seat, false, false);
    avatar.GetInstructionRunner()->QueueAction(
        MakeInstruction<CharacterInstructionInteractWithItem>(&avatar, item->CreateContract(&avatar, *option)), true);
    return true;
}

}  // namespace

void PassengerDefaultBehaviour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_animator", m_animator);
}

CharacterAvatar* PassengerDefaultBehaviour::Avatar() const {
    if (CharacterAvatar* a = m_avatar.Get()) return a;
    if (!m_ownAvatar) m_ownAvatar = GetComponent<CharacterAvatar>();
    return m_ownAvatar.Get();
}

void PassengerDefaultBehaviour::Start() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsPassenger", true);
}

bool PassengerDefaultBehaviour::Evacuate(CharacterAvatar& avatar) {
    // Unlike crew, a passenger in a pod launches it whatever state it is in.
    return IdleEvacuation::Queue(avatar,
                                 IsType(avatar.GetInMissionController()->GetCurrentStation(), StationType::EscapePod));
}

void PassengerDefaultBehaviour::Tick() {
    CharacterAvatar* avatar = Avatar();
    if (!avatar) return;
    CharacterInMissionController* controller = avatar->GetInMissionController();
    InstructionRunner* runner = avatar->GetInstructionRunner();
    CharacterMovementController* movement = avatar->GetMovementController();
    // The helpers use these three without checking again, so this return protects them too.
    // Finder, animation, health and fire controller may be missing and are tested where they are
    // used.
    if (!controller || !runner || !movement) return;

    Station* seat = controller->GetCurrentStation();
    if (seat) {
        // Comes before the idle check, so a seated passenger is marked as at its station even
        // while the runner is busy.
        if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetAtStation();
        if (IsType(seat, StationType::EscapePod)) return;
    }
    const auto mode = movement->GetCurrentMovementMode();
    if (!runner->IsIdle() || (mode != CharacterMovementController::MovementMode::DefaultOnboardShip &&
                              mode != CharacterMovementController::MovementMode::Locked))
        return;

    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    if (finder) finder->UpdateTarget();

    const bool evacuating = controller->GetShouldEvacuate() && Evacuate(*avatar);
    if (!evacuating) {
        bool queued = false;
        if (OnBoardTarget* enemy = finder ? finder->GetCurrentTarget() : nullptr) {
            runner->QueueAction(MakeInstruction<CharacterInstructionDoRunAwayFromEnemy>(avatar, enemy), false);
            queued = true;
        } else {
            queued = SeekHealing(*avatar);
        }
        if (!queued) FindSeat(*avatar);
    }
    // Reads the flag afresh: an evacuation that found no pod has cleared it, so the passenger can
    // react in this same tick. While the flag stands, fire and alarms add nothing to the queue.
    if (!controller->GetShouldEvacuate()) React(*avatar);
}

// True also when the passenger already sits at the bay and nothing is queued, because Tick uses
// the result to skip the seat search. Health of 50 seeks the bay, 80 does not, so a passenger
// healed to 80 leaves the bay for the first usable seat.
bool PassengerDefaultBehaviour::SeekHealing(CharacterAvatar& avatar) {
    const CharacterHealthState* health = avatar.GetHealthState();
    if (!health || health->GetCurrentHealthTotal() >= c_seekHealingBelow) return false;
    ShipStations* stations = CurrentStations();
    Station* bay = stations ? stations->GetMedicalBayStation() : nullptr;
    if (!bay) return false;
    // Already being healed there: stay, rather than leave for a passenger seat.
    if (avatar.GetInMissionController()->GetCurrentStation() == bay) return true;
    return TryUse(avatar, bay);
}

void PassengerDefaultBehaviour::FindSeat(CharacterAvatar& avatar) {
    if (IsType(avatar.GetInMissionController()->GetCurrentStation(), StationType::PassengerSeat)) return;
    ShipStations* stations = CurrentStations();
    if (!stations) return;
    // List order decides: a claimed or unusable seat is passed over and the first that accepts
    // ends the search. With none left the passenger stays where it is.
    for (const auto& handle : stations->GetPassengerSeatStations())
        if (TryUse(avatar, handle.Get())) return;
}

OnBoardFireManager* PassengerDefaultBehaviour::FireManager() {
    if (!m_fireManager) m_fireManager = OnBoardFireManager::FromShip(PositionConverter::GetShipSystems());
    return m_fireManager.Get();
}

void PassengerDefaultBehaviour::React(CharacterAvatar& avatar) {
    InstructionRunner* runner = avatar.GetInstructionRunner();
    const CharacterMovementController* movement = avatar.GetMovementController();
    ShipRoomArea* room = movement->GetRoomArea();
    const CharacterFireController* fire = avatar.GetFireController();
    // A corridor, or no known room, leaves this null, so fire around the passenger is ignored
    // there and only its own burning counts.
    const OnBoardFireManager* fires = room && !room->IsCorridor() ? FireManager() : nullptr;
    if ((fire && fire->IsOnFire()) || (fires && fires->IsRoomOnFire(room))) {
        if (!AwayTeamModeState::IsAwayTeamMode())
            runner->QueueAction(MakeInstruction<CharacterInstructionDoRunAwayFromFire>(&avatar), true);
        // Returns in away team mode too, where nothing was queued: fire hides the alarm either
        // way.
        return;
    }
    if (room && room->IsShowingAlert())
        runner->QueueAction(MakeInstruction<CharacterInstructionDoRunAwayFromAlarm>(&avatar), true);
}
