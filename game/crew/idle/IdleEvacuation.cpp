/*
 * Turns an order to evacuate into one queued instruction, or withdraws the order when no pod can
 * be had.
 */
#include "game/crew/idle/IdleEvacuation.h"

#include <memory>

#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/idle/CharacterInstructionEvacuate.h"
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/stations/Station.h"

namespace IdleEvacuation {

bool Queue(CharacterAvatar& avatar, bool launchSeatedPod) {
    CharacterInMissionController* controller = avatar.GetInMissionController();
    InstructionRunner* runner = avatar.GetInstructionRunner();
    // May be null for a character that is not seated; the walk to a free pod then skips the
    // leaving.
    Station* seat = controller->GetCurrentStation();
    if (launchSeatedPod) {
        // The null return station means this launch carries no post to go back to.
        runner->QueueAction(MakeInstruction<CharacterInstructionLaunchEscapePod>(&avatar, seat, true, nullptr), true);
        return true;
    }
    if (Station* free = CharacterInstructionEvacuate::GetFreeEscapePod(&avatar)) {
        // Made while still seated, so its contract records the post a call-off sends it back to.
        auto evacuate = MakeInstruction<CharacterInstructionEvacuate>(&avatar, free);
        // The seat is given up only once a free pod is found, so a failed search leaves the
        // character where it sits.
        if (seat) controller->LeaveStation(seat, false, false);
        runner->QueueAction(std::move(evacuate), true);
        return true;
    }
    controller->SetShouldEvacuate(false);
    return false;
}

}  // namespace IdleEvacuation
