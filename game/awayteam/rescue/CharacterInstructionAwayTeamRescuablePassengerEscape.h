// A freed passenger makes for safety: after its release delay, standing still, it walks to a free
// escape pod of the level and leaves in it, or, when it may not take a pod, to its rescue position
// on the level, which counts as reaching the ship. With no free pod it waits where it stands.
// It cannot be cancelled.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class AwayTeamRescuablePassengerDefaultBehaviour;
class EscapePodStation;

class CharacterInstructionAwayTeamRescuablePassengerEscape : public CharacterInstructionBase {
public:
    static constexpr float c_arrival = 0.2f;

    CharacterInstructionAwayTeamRescuablePassengerEscape(CharacterAvatar* character,
                                                         AwayTeamRescuablePassengerDefaultBehaviour* behaviour,
                                                         bool doRescueSpeech, float delay, int index);

    bool CanCancel() override { return false; }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // The first pod of the level in its normal state that nobody uses; none when all are taken.
    static EscapePodStation* FindFreePod();

    CharacterMovementController::WalkPath m_walkPath;
    engine::Handle<AwayTeamRescuablePassengerDefaultBehaviour> m_behaviour;
    int m_index = 0;
    float m_delay = 0.0f;
    float m_t = 0.0f;
    engine::Handle<EscapePodStation> m_escapePod;
    bool m_doRescueSpeech = false;

private:
    InstructionBaseRunResult RunByPod(CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour);
    InstructionBaseRunResult RunByShip(CharacterAvatar& avatar, AwayTeamRescuablePassengerDefaultBehaviour& behaviour);
};
