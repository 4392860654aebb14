/*
 * Decides what a crew member does when its instruction runner has nothing to do. A tick first
 * tries evacuation, then picks between staying seated, fighting, returning to a station and
 * standing clear, and last lets React add a response to fire or to being shot in a seat. Choices
 * are carried out by queueing instructions, so a member with one running is left alone until it
 * ends. The memory for those instructions is reserved while the component lives.
 */
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/crew/idle/CharacterInstructionDoIdleAvoid.h"
#include "game/crew/idle/CharacterInstructionDoIdleCentre.h"
#include "game/crew/fire/CharacterInstructionDoRunAwayFromFire.h"
#include "game/crew/idle/IdleEvacuation.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CrewmemberDefaultBehaviour);

namespace {

bool CarriesExtinguisher(const CharacterInMissionController& controller) {
    const CarryableItem* item = controller.GetCarriedItem();
    return item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::FireExtinguisher;
}

// Counts as not purging when the ship, its purge system or the movement controller is absent.
bool IsRoomBeingPurged(const CharacterAvatar& avatar) {
    const ShipSystems* ship = PositionConverter::GetShipSystems();
    const ShipPurgeAtmosphereSystem* purge = ship ? ship->GetPurgeSystem() : nullptr;
    const CharacterMovementController* movement = avatar.GetMovementController();
    return purge && movement && purge->IsPurgingRoom(movement->GetRoomArea(), true);
}

}  // namespace

void CrewmemberDefaultBehaviour::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_avatar", m_avatar); }

void CrewmemberDefaultBehaviour::Awake() {
    ReserveDecisionMemory(1);
    // Remembers that the room was taken, so OnDestroy gives back one share at most, and none if
    // Awake never ran.
    m_reservedDecisionMemory = true;
}

void CrewmemberDefaultBehaviour::OnDestroy() {
    if (m_reservedDecisionMemory) ReserveDecisionMemory(-1);
    m_reservedDecisionMemory = false;
}

// A fight makes every brain decide within moments, each decision new memory mid-fight unless the
// room was kept when the crew came aboard; a boarder attack also keeps its rifle burst.
void CrewmemberDefaultBehaviour::ReserveDecisionMemory(int count) {
    // One list serves both taking (1) and giving back (-1), so the two stay balanced. An
    // instruction newly queued by this class needs a line here, or making it may allocate in the
    // middle of a fight.
    InstructionMemory& memory = InstructionMemory::Get();
    memory.Reserve<CharacterInstructionAttackEnemyBoarder>(count);
    memory.Reserve<CharacterInstructionDoRifleAttack>(count);
    memory.Reserve<CharacterInstructionAwayTeamAttackEnemy>(count);
    memory.Reserve<CharacterInstructionDoIdleAvoid>(count);
    memory.Reserve<CharacterInstructionDoIdleCentre>(count);
    memory.Reserve<CharacterInstructionExtinguishFire>(count);
    memory.Reserve<CharacterInstructionDoRunAwayFromFire>(count);
}

// An assigned avatar wins. Otherwise the one on the same object is looked up once and kept in a
// handle, and looked up again if that handle goes empty. Null when there is neither.
CharacterAvatar* CrewmemberDefaultBehaviour::Avatar() const {
    if (CharacterAvatar* a = m_avatar.Get()) return a;
    if (!m_ownAvatar) m_ownAvatar = GetComponent<CharacterAvatar>();
    return m_ownAvatar.Get();
}

void CrewmemberDefaultBehaviour::Tick() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

bool CrewmemberDefaultBehaviour::Evacuate(CharacterAvatar& avatar) {
    // The cast gives null both for a member with no station and for one at another kind of
    // station, so the flag is true just for a pod in its Normal state.
    const auto* pod = dynamic_cast<const IEscapePod*>(avatar.GetInMissionController()->GetCurrentStation());
    return IdleEvacuation::Queue(avatar, pod && pod->GetState() == IEscapePod::State::Normal);
}

void CrewmemberDefaultBehaviour::Tick(float deltaTime) {
    CharacterAvatar* avatar = Avatar();
    if (!avatar) return;
    CharacterInMissionController* controller = avatar->GetInMissionController();
    InstructionRunner* runner = avatar->GetInstructionRunner();
    CharacterMovementController* movement = avatar->GetMovementController();
    if (!controller || !runner || !movement) return;
    // Counted before the idle check, so the time also runs on while an instruction is being
    // carried out.
    avatar->UpdateTimeSinceOrderGiven(deltaTime);
    if (!runner->IsIdle()) return;

    // True only if something was really queued. A member who should evacuate but got no
    // instruction goes on to the ordinary choices below.
    const bool queuedEvacuation = controller->GetShouldEvacuate() && Evacuate(*avatar);
    const auto mode = movement->GetCurrentMovementMode();
    CharacterAnimation* animation = avatar->GetAnimation();
    if (mode == CharacterMovementController::MovementMode::DefaultOnboardShip ||
        mode == CharacterMovementController::MovementMode::Locked) {
        OnBoardTargetFinder* finder = avatar->GetTargetFinder();
        // Refreshed before the choice, which reads the current target. It also runs for seated and
        // evacuating members, so their target is up to date when they are free again.
        if (finder) finder->UpdateTarget(deltaTime);
        const bool away = AwayTeamModeState::IsAwayTeamMode();
        const CharacterFireController* fire = avatar->GetFireController();
        const bool burning = fire && fire->IsOnFire();
        if (!queuedEvacuation) {
            // Comes first, so a seated member neither fights nor wanders from here. React is what
            // gets it out of the seat when it is shot.
            if (controller->GetCurrentStation()) {
                if (animation) animation->SetAtStation();
            } else if (away && finder && finder->GetCurrentTarget() && finder->HasLineOfSight() && !burning) {
                // Out on a level there is no tactical grid: the member defends itself against
                // enemies it can see, near where it stands.
                runner->QueueAction(MakeInstruction<CharacterInstructionAwayTeamAttackEnemy>(avatar, true), true);
            } else if (!away && finder && finder->GetCurrentTarget()) {
                // Aboard, a target is enough: no line of sight is asked for and burning does not
                // matter. Out on a level a burning member, or one that cannot see its target,
                // drops to the last branch.
                runner->QueueAction(MakeInstruction<CharacterInstructionAttackEnemyBoarder>(avatar, true), true);
            } else {
                const bool returning = controller->TryReturnToStation();
                // Told whether a return is under way, so it does not also send the member to the
                // centre of its square.
                StandClear(*avatar, returning);
            }
        }
    } else if (mode == CharacterMovementController::MovementMode::EscapePod) {
        if (animation) animation->SetAtStation();
    }
    // Runs in each movement mode and after the choice above, so its instruction is queued behind
    // any already queued. Left out during evacuation, whether or not that could be queued.
    if (!controller->GetShouldEvacuate()) React(*avatar);
}

// Keeps idle crew from crowding a grid square. Needs both a grid and a square for the member's own
// target, and otherwise does nothing.
void CrewmemberDefaultBehaviour::StandClear(CharacterAvatar& avatar, bool returning) {
    OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const OnBoardTarget* self = avatar.GetSelfTarget();
    ShipGridSquare* square = self ? self->GetCurrentGridSquare() : nullptr;
    if (!grid || !square) return;
    InstructionRunner* runner = avatar.GetInstructionRunner();
    // Tested before returning is looked at, so even a member on its way back to a station gives
    // way in a full square with a double idle.
    if (grid->IsSquareFull(square, self) && grid->SquareHasDoubleIdle(square)) {
        runner->QueueAction(MakeInstruction<CharacterInstructionDoIdleAvoid>(&avatar, grid), true);
        return;
    }
    const PositionConverter* pc = avatar.GetPositionConverter();
    if (returning || !square->m_accessible || !pc) return;
    // Height is not the grid's business: only the floor distance to the centre counts.
    engine::Vector3 offset = pc->GetShipLocalPosition() - square->m_shipLocalCentrePosition;
    // An offset of (0.3, 2, 0.4) counts as 0.5, where the full length would be about 2.06.
    offset.y = 0.0f;
    // Within the distance nothing is queued. Without this margin a member already near the centre
    // would be sent there again each time its runner fell idle.
    if (offset.Magnitude() > c_centreDistance)
        runner->QueueAction(MakeInstruction<CharacterInstructionDoIdleCentre>(&avatar, grid), true);
}

// Fire comes before gunfire, and the first case that fits ends the method, so at most one
// instruction is queued.
void CrewmemberDefaultBehaviour::React(CharacterAvatar& avatar) {
    CharacterInMissionController* controller = avatar.GetInMissionController();
    InstructionRunner* runner = avatar.GetInstructionRunner();
    const CharacterFireController* fire = avatar.GetFireController();
    const bool extinguisher = CarriesExtinguisher(*controller);
    // Having touched fire lately is enough when an extinguisher is in hand, even if the member is
    // not burning. Without one, a touch alone brings no reaction.
    if (fire && fire->GetTimeSinceLastTouchedFire() < c_reactionWindow && extinguisher) {
        runner->QueueAction(MakeInstruction<CharacterInstructionExtinguishFire>(&avatar, true), true);
        return;
    }
    if (fire && fire->IsOnFire()) {
        // Burning for longer than the reaction window since the last touch still gets here, so the
        // extinguisher is checked a second time.
        if (extinguisher)
            runner->QueueAction(MakeInstruction<CharacterInstructionExtinguishFire>(&avatar, true), true);
        else
            runner->QueueAction(MakeInstruction<CharacterInstructionDoRunAwayFromFire>(&avatar), true);
        return;
    }
    const CharacterHealthState* health = avatar.GetHealthState();
    // Null for a member on its feet, who needs no help here since the next tick can pick a fight.
    // A member also keeps its seat while its room is being purged.
    Station* seat = controller->GetCurrentStation();
    // Shot while seated: stand up (remembering the seat) so the next ticks fight back and return.
    if (health && health->GetTimeSinceOnBoardAttack() < c_reactionWindow && seat &&
        !controller->EnteredWhileReravidsNearby() && !IsRoomBeingPurged(avatar))
        controller->LeaveStation(seat, false, true);
}
